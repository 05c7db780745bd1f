#pragma once

#include "animation/AnimationClock.h"
#include "animation/IAnimationTarget.h"
#include "animation/RandomSource.h"

#include <memory>
#include <vector>

namespace animation_test {

// A clock the test moves by hand.
class ManualClock : public IAnimationClock {
public:
    qint64 milliseconds() const override { return now; }
    qint64 now = 1000;
};

// An object on a page, in twips, without a window.
class PlainTarget : public IAnimationTarget {
public:
    PlainTarget(QRectF start, QSizeF page) : rect(start), homePlace(start), page(page) {}
    QRectF place() const override { return rect; }
    void moveTo(double left, double top) override {
        rect.moveTo(left, top);
        ++moves;
    }
    void setVisible(bool value) override { visible = value; }
    QSizeF containerSize() const override { return page; }
    QRectF home() const override { return homePlace; }
    bool homeVisible() const override { return true; }

    QRectF rect;
    QRectF homePlace;
    QSizeF page;
    bool visible = true;
    int moves = 0;
};

// Draws the given numbers in turn, over and over.
inline RandomSource cycle(std::initializer_list<double> values) {
    auto list = std::make_shared<std::vector<double>>(values);
    auto next = std::make_shared<std::size_t>(0);
    return [list, next] { return (*list)[(*next)++ % list->size()]; };
}

} // namespace animation_test
