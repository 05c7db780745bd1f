#pragma once

#include <QLine>
#include <QPointer>
#include <QWidget>

// The audio pad's bookmark: a position (milliseconds) and its mark, which moves along a
// base line under the position slider.
class cls_SoundBookmark {
public:
    void of_Register(QWidget *mark, const QLine &baseLine);
    // Stores the position and draws the mark for it.
    void of_Set(float position, int length);
    // Draws the mark for the position without storing it.
    void of_Show(float position, int length);
    float of_Get() const { return m_position; }

    // The mark's left edge for position of length: centred on its place along the line,
    // centred on the line's start with no length or a position of 0.
    static int markLeft(const QLine &baseLine, int markWidth, float position, int length);

private:
    QPointer<QWidget> m_mark;
    QLine m_baseLine;
    float m_position = 0;
};
