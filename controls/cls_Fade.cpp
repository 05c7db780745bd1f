/*
 * Runs a cell-by-cell colour fade over a registered lmLabel. The setters validate pattern, speed
 * and style; of_Fade resolves the pattern, splits the label into cells, asks cellOrder for their
 * order and calls the label's own of_Fade for each cell, waiting on the host's clock between
 * cells.
 */
#include "controls/cls_Fade.h"

#include "controls/lmLabel.h"

#include <QPointer>
#include <QRandomGenerator>

#include <algorithm>

bool cls_Fade::setFadePattern(int pattern) {
    if (pattern < Checkerboard || pattern > Columns) return false;
    m_pattern = pattern;
    return true;
}

bool cls_Fade::setFadeSpeed(int speed) {
    if (speed < 1 || speed > 10) return false;
    m_speed = speed;
    return true;
}

bool cls_Fade::setFadeStyle(int style) {
    if (style < 0 || style > 100) return false;
    m_style = style;
    return true;
}

QList<QPoint> cls_Fade::cellOrder(int pattern, int rows, int columns) {
    QList<QPoint> order;
    order.reserve(rows * columns);
    switch (pattern) {
    case Columns:
        for (int column = 0; column < columns; ++column)
            for (int step = 0; step < rows; ++step)
                order.append({column, column % 2 ? rows - 1 - step : step});
        break;
    case Checkerboard:
        for (int pass = 0; pass < 2; ++pass)
            for (int row = 0; row < rows; ++row)
                for (int column = 0; column < columns; ++column)
                    if ((row + column) % 2 == pass) order.append({column, row});
        break;
    case Random:
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                order.append({column, row});
        std::shuffle(order.begin(), order.end(), *QRandomGenerator::global());
        break;
    default: // Rows
        for (int row = 0; row < rows; ++row)
            for (int step = 0; step < columns; ++step)
                order.append({row % 2 ? columns - 1 - step : step, row});
        break;
    }
    return order;
}

void cls_Fade::of_Fade(controls::ControlClock &clock) {
    // m_fading turns away a nested call made while the clock runs events during a fade.
    if (m_fading || !m_label) return;
    m_fading = true;
    // Everything the loop needs is copied: the label (and this object with it) may be
    // destroyed while the clock lets events run.
    QPointer<lmLabel> label = m_label;
    const QColor color = m_color;
    // Example: FadeSpeed 3 waits 166 ms between cells.
    const int waitMs = 500 / m_speed;
    int pattern = m_pattern;
    if (pattern == Random) {
        // bounded(4) gives 0 to 3, so the result is -3 to 0, and -3 becomes Columns. Columns,
        // Checkerboard, Random and Rows each have one chance in four, and Random then means a
        // shuffled order.
        pattern = QRandomGenerator::global()->bounded(4) - 3;
        if (pattern == -3) pattern = Columns;
    }
    const double width = label->width();
    const double height = label->height();
    const int rows = qMax(1, m_style);
    const double cellHeight = height / rows;
    // The column count makes cells about square. Example: a label 300 by 100 with FadeStyle 4
    // gives cells 25 high and 12 columns 25 wide.
    const int columns = m_style == 0 || cellHeight <= 0 ? 1 : qMax(1, qRound(width / cellHeight));
    const double cellWidth = width / columns;

    const QList<QPoint> order = cellOrder(pattern, rows, columns);
    for (qsizetype i = 0; i < order.size(); ++i) {
        const QPoint cell = order[i];
        // Both edges of a cell are rounded from its index, so neighbouring cells meet without gaps
        // or overlap.
        const int left = qRound(cell.x() * cellWidth);
        const int top = qRound(cell.y() * cellHeight);
        label->of_Fade(left, top, qRound((cell.x() + 1) * cellWidth) - left,
                       qRound((cell.y() + 1) * cellHeight) - top, color);
        // No wait follows the last cell.
        if (i + 1 == order.size()) break;
        clock.wait(waitMs);
        if (!label) return;
    }
    m_fading = false;
}
