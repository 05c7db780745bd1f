#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

// An up and a down arrow laid over the right edge of a number label, which keeps that
// edge free for them. Holding an arrow repeats it; the mouse wheel over the label steps
// too. They are enabled and shown with the label.
class SpinArrows : public QWidget {
    Q_OBJECT

public:
    static constexpr int ArrowWidth = 12;

    explicit SpinArrows(QLabel *label);

signals:
    void stepped(bool up);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    QLabel *m_label;
    QToolButton *m_up;
    QToolButton *m_down;
};
