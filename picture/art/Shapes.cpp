/*
 * Builds a heart outline from four cubic curves, mirrored about the vertical line through the
 * centre.
 */
#include "picture/art/Shapes.h"

namespace shapes {

QPainterPath heart(QPointF centre, qreal size) {
    const qreal s = size / 2;
    // With s half the size, the path starts at the dip between the lobes. RowArt's heart has size
    // 24 at (16, 16), so s is 12: the dip is at (16, 10.6), the side points at (28, 13) and (4,
    // 13), and the bottom tip at (16, 28).
    QPainterPath path(centre + QPointF(0, -0.45 * s));
    path.cubicTo(centre + QPointF(0.15 * s, -1.05 * s), centre + QPointF(1.1 * s, -0.95 * s),
                 centre + QPointF(1.0 * s, -0.25 * s));
    path.cubicTo(centre + QPointF(0.95 * s, 0.25 * s), centre + QPointF(0.35 * s, 0.6 * s),
                 centre + QPointF(0, 1.0 * s));
    path.cubicTo(centre + QPointF(-0.35 * s, 0.6 * s), centre + QPointF(-0.95 * s, 0.25 * s),
                 centre + QPointF(-1.0 * s, -0.25 * s));
    path.cubicTo(centre + QPointF(-1.1 * s, -0.95 * s), centre + QPointF(-0.15 * s, -1.05 * s),
                 centre + QPointF(0, -0.45 * s));
    return path;
}

} // namespace shapes
