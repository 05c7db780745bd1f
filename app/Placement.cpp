/*
 * Computes where the main window goes and the random offsets of further instances.
 */
#include "app/Placement.h"

#include <QRandomGenerator>

namespace placement {

QPoint mainWindowPosition(const QRect &screen, const QSize &window, const QPoint &offset) {
    // For example, a screen at 0,0 that is 1920 wide, a window 476 wide and offset 0,0 give x =
    // 1920 − 476 − 0 − 1 = 1443 and y = 1.
    return {screen.x() + screen.width() - window.width() - offset.x() - 1,
            screen.y() + offset.y() + 1};
}

QPoint instanceOffset(int windowHeight, QRandomGenerator &random) {
    const auto share = [&random] {
        double r = 0;
        // Draws again until the value is at least 0.5, so each share lies in [0.5, 1); a height of
        // 300 gives coordinates from 50 to 99.
        while (r < 0.5)
            r = random.generateDouble();
        return r;
    };
    const double third = windowHeight / 3.0;
    const int x = int(third * share());
    const int y = int(third * share());
    return {x, y};
}

} // namespace placement
