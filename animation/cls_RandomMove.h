#pragma once

#include "animation/RandomSource.h"

#include <QRectF>
#include <QSizeF>

class IAnimationTarget;

// Roam: the object wanders about the page in short straight legs of random direction and
// length, bouncing off the edges. One call of of_Move per tick of the page's object timer.
class cls_RandomMove {
public:
    static constexpr int PageSpeed = 50; // the page always roams at this speed

    cls_RandomMove();

    // The area is in twips; the page's outer size sets the length of long steps (the
    // area's size when not given).
    void of_Register(IAnimationTarget *target, double speed, double x, double y, double width,
                     double height, const QSizeF &outer = QSizeF());
    void of_Resize(double x, double y, double width, double height, const QSizeF &outer = QSizeF());
    void of_Move();
    void of_UnRegister() { m_target = nullptr; }
    void setRandomSource(RandomSource random) { m_random = std::move(random); }

    double magnitude() const { return m_magnitude; }
    double dx() const { return m_dx; }
    double dy() const { return m_dy; }
    bool newLeg() const { return m_newLeg; }
    QRectF bounds() const { return QRectF(m_x0, m_y0, m_x1 - m_x0, m_y1 - m_y0); }

private:
    double axisStep(double outer);

    IAnimationTarget *m_target = nullptr;
    RandomSource m_random;
    double m_x0 = 0, m_y0 = 0, m_x1 = 0, m_y1 = 0;
    QSizeF m_outer;
    double m_magnitude = 0;
    double m_dx = 0, m_dy = 0;
    int m_signX = 1, m_signY = 1;
    bool m_newLeg = true;
    bool m_busy = false;
};
