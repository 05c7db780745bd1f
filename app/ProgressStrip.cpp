#include "app/ProgressStrip.h"

#include <algorithm>
#include <QPainter>

ProgressStrip::ProgressStrip(QWidget *parent) : QWidget(parent) {}

void ProgressStrip::setProgress(int numerator, int denominator) {
    m_fraction = denominator > 0 ? std::clamp(double(numerator) / denominator, 0.0, 1.0) : 0.0;
    // Long work runs in the window thread, so the strip is drawn at once.
    repaint();
}

void ProgressStrip::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window).darker(108));
    painter.fillRect(QRectF(0, 0, width() * m_fraction, height()), BarColor);
}
