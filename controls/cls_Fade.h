#pragma once

#include "controls/ControlClock.h"

#include <QColor>
#include <QList>
#include <QPoint>

class lmLabel;

// Paints a label over cell by cell in one colour, one cell every 500 / FadeSpeed ms, in the
// order of the pattern. The setters refuse values outside their ranges (false) and keep the
// value they had.
class cls_Fade {
public:
    enum Pattern { Checkerboard = -2, Random = -1, Rows = 0, Columns = 1 };

    void of_Register(lmLabel *label) { m_label = label; }

    QColor FadeColor() const { return m_color; }
    void setFadeColor(const QColor &color) { m_color = color; }
    // -2 to 1; -1 picks one of the patterns afresh for each fade.
    int FadePattern() const { return m_pattern; }
    bool setFadePattern(int pattern);
    // 1 to 10.
    int FadeSpeed() const { return m_speed; }
    bool setFadeSpeed(int speed);
    // 0 to 100: the number of cell rows; 0 paints the whole label as one cell.
    int FadeStyle() const { return m_style; }
    bool setFadeStyle(int style);

    // Runs the fade over the registered label, waiting on the clock between cells; ends
    // early when the label goes away meanwhile. Returns at once when a fade is running.
    void of_Fade(controls::ControlClock &clock);

    // Cells (x = column, y = row) in the order a pattern paints them.
    static QList<QPoint> cellOrder(int pattern, int rows, int columns);

private:
    lmLabel *m_label = nullptr;
    QColor m_color;
    int m_pattern = Rows;
    int m_speed = 1;
    int m_style = 0;
    bool m_fading = false;
};
