/*
 * Places the bookmark's mark widget along a base line from a position in milliseconds and the
 * sound's length; registering resets the position to 0 and draws the mark at the line's start.
 */
#include "sound/cls_SoundBookmark.h"

#include <algorithm>
#include <cmath>

void cls_SoundBookmark::of_Register(QWidget *mark, const QLine &baseLine) {
    m_mark = mark;
    m_baseLine = baseLine;
    m_position = 0;
    of_Show(0, 0);
}

void cls_SoundBookmark::of_Set(float position, int length) {
    // Negative positions are stored as 0.
    m_position = std::max(0.0f, position);
    of_Show(m_position, length);
}

int cls_SoundBookmark::markLeft(const QLine &baseLine, int markWidth, float position, int length) {
    const int x1 = baseLine.x1();
    const int x2 = baseLine.x2();
    double centre = x1;
    if (length > 0 && position > 0)
        centre = x1 + std::min(double(position), double(length)) / length * (x2 - x1);
    return int(std::lround(centre - markWidth / 2.0));
}

void cls_SoundBookmark::of_Show(float position, int length) {
    if (!m_mark) return;
    const int left = markLeft(m_baseLine, m_mark->width(), position, length);
    // Moved only when it changes, so the timer's redraw does not flicker.
    if (left != m_mark->x()) m_mark->move(left, m_baseLine.y1());
    // Also catches a base line that moved up or down while the left edge stayed.
    if (m_mark->y() != m_baseLine.y1()) m_mark->move(left, m_baseLine.y1());
}
