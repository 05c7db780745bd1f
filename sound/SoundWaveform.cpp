/*
 * Draws a recording as vertical level bars over a centre line, with a dashed bookmark line and a
 * red position line on top. It repaints only when the levels or positions change.
 */
#include "sound/SoundWaveform.h"

#include <algorithm>
#include <QPainter>

SoundWaveform::SoundWaveform(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pic_Waveform"));
    // paintEvent fills the whole rectangle itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SoundWaveform::setLevels(const QList<float> &levels) {
    if (levels == m_levels) return;
    m_levels = levels;
    update();
}

void SoundWaveform::setPositions(int position, int bookmark, int length) {
    if (position == m_position && bookmark == m_bookmark && length == m_length) return;
    m_position = position;
    m_bookmark = bookmark;
    m_length = length;
    update();
}

// Clamps ms into 0..length and scales it to 0..width-1; with length 1000 and width 201, 500 ms
// gives x 100. An unknown length gives 0.
int SoundWaveform::xFor(int ms) const {
    if (m_length <= 0) return 0;
    return int(double(std::clamp(ms, 0, m_length)) / m_length * (width() - 1));
}

void SoundWaveform::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const int middle = height() / 2;
    painter.setPen(palette().mid().color());
    painter.drawLine(0, middle, width(), middle);
    if (!m_levels.isEmpty()) {
        painter.setPen(palette().highlight().color());
        // Each level gets an equal slice of the width; with 400 pixels and 200 levels a bar is
        // drawn every 2 pixels.
        const double step = double(width()) / m_levels.size();
        for (int i = 0; i < m_levels.size(); ++i) {
            // A level of 1 stops one pixel short of the full half-height; with middle 50, a level
            // of 0.5 gives int(24.5) = 24.
            const int half = std::max(0, int(m_levels[i] * (middle - 1)));
            const int x = int(i * step);
            painter.drawLine(x, middle - half, x, middle + half);
        }
    }
    if (m_length > 0) {
        painter.setPen(QPen(QColor(30, 90, 200), 1, Qt::DashLine));
        // The bookmark is drawn before the position, so the position line lies over it where they
        // meet.
        painter.drawLine(xFor(m_bookmark), 0, xFor(m_bookmark), height());
        painter.setPen(QPen(QColor(200, 30, 30), 2));
        painter.drawLine(xFor(m_position), 0, xFor(m_position), height());
    }
    painter.setPen(palette().dark().color());
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
