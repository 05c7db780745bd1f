/*
 * Moves a registered target about a rectangle in random straight legs. of_Register stores the
 * target, the speed as the step magnitude, and the area. Each later of_Move may pick new signs and
 * steps, adds the steps to the target's place and clamps the result to the area. Reaching an edge,
 * or not moving at all, flags a new leg for the next call.
 */
#include "animation/cls_RandomMove.h"

#include "animation/IAnimationTarget.h"

#include <algorithm>

cls_RandomMove::cls_RandomMove() : m_random(makeRandomSource()) {}

void cls_RandomMove::of_Register(IAnimationTarget *target, double speed, double x, double y,
                                 double width, double height, const QSizeF &outer) {
    m_target = target;
    m_magnitude = speed;
    m_newLeg = true;
    of_Resize(x, y, width, height, outer);
    m_random();
}

void cls_RandomMove::of_Resize(double x, double y, double width, double height,
                               const QSizeF &outer) {
    m_x0 = x;
    m_y0 = y;
    m_x1 = x + width;
    m_y1 = y + height;
    m_outer = outer.isValid() ? outer : QSizeF(width, height);
}

double cls_RandomMove::axisStep(double outer) {
    const double m = m_magnitude;
    // Half the time a non-zero magnitude is the step itself. Otherwise the magnitude is rescaled
    // by the outer size and the step is a random multiple of it: magnitude 50 with outer width
    // 10000 gives magnitude 100.
    if (m != 0 && m_random() < 0.5) return m;
    m_magnitude = outer * m / 5000;
    return m_random() * m_magnitude;
}

void cls_RandomMove::of_Move() {
    // A call made while a move is under way, such as one from inside moveTo, returns at once.
    if (m_busy || !m_target) return;
    m_busy = true;
    // A rescale in axisStep can leave the magnitude outside 30..100, which also starts a new leg
    // here.
    if (m_magnitude < 30 || m_magnitude > 100 || m_newLeg) {
        m_signX = m_random() < 0.5 ? -1 : 1;
        m_signY = m_random() < 0.5 ? -1 : 1;
        m_newLeg = false;
        m_magnitude = std::clamp(m_magnitude, 30.0, 100.0);
        // Each axis takes a new step only half the time; otherwise it keeps its previous m_dx or
        // m_dy, old sign included.
        if (m_random() < 0.5) m_dx = m_signX * axisStep(m_outer.width());
        if (m_random() < 0.5) m_dy = m_signY * axisStep(m_outer.height());
    }
    const QRectF place = m_target->place();
    double x = place.x() + m_dx;
    double y = place.y() + m_dy;
    // An object larger than the area keeps its left or top edge on the page.
    if (x < m_x0) {
        x = m_x0;
        m_newLeg = true;
    } else if (x >= m_x1 - place.width()) {
        x = std::max(m_x0, m_x1 - place.width());
        m_newLeg = true;
    }
    if (y < m_y0) {
        y = m_y0;
        m_newLeg = true;
    } else if (y >= m_y1 - place.height()) {
        y = std::max(m_y0, m_y1 - place.height());
        m_newLeg = true;
    }
    // A target that stays put, with both steps zero or pinned in a corner, gets a new leg instead
    // of a moveTo.
    if (x == place.x() && y == place.y())
        m_newLeg = true;
    else
        m_target->moveTo(x, y);
    m_busy = false;
}
