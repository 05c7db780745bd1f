#pragma once

#include "animation/RandomSource.h"

#include <QSizeF>

// A sideways jitter laid over a straight motion: across the direction of travel, up to
// one and a half times the object's size at rate 100.
class cls_Shake {
public:
    cls_Shake();
    void setRandomSource(RandomSource random) { m_random = std::move(random); }

    // Rates above 100 count as 100; 0 or less does nothing.
    void of_Shake(const QSizeF &object, double angle, double rate, double &x, double &y);

private:
    RandomSource m_random;
};
