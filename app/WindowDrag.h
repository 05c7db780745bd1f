#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

// Moves a window without title bar when the left button drags one of the parts
// registered for it: the window follows the mouse movement since the button went down.
class WindowDrag : public QObject {
    Q_OBJECT

public:
    explicit WindowDrag(QWidget *window);

    void of_Register(QWidget *part);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    bool m_dragging = false;
    QPoint m_pressedAt; // global mouse position at the press
    QPoint m_windowAt;  // window position at the press
};
