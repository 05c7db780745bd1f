#pragma once

#include <QWidget>

// A thin strip that shows how far a long piece of work has come: a bar filled from the
// left to numerator / denominator of its width.
class ProgressStrip : public QWidget {
    Q_OBJECT

public:
    static inline const QColor BarColor{0, 0, 128};

    explicit ProgressStrip(QWidget *parent = nullptr);

    void setProgress(int numerator, int denominator);
    // The filled share, 0 to 1.
    double fraction() const { return m_fraction; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_fraction = 0;
};
