#include "AnimationFakes.h"

#include "animation/cls_Math.h"
#include "animation/cls_RandomMove.h"

#include <gtest/gtest.h>
#include <random>

using namespace animation_test;

namespace {

const QSizeF Page(9000, 6000);

struct Roam {
    PlainTarget target;
    cls_RandomMove roam;

    Roam(QRectF start, RandomSource random) : target(start, Page) {
        roam.setRandomSource(std::move(random));
        roam.of_Register(&target, cls_RandomMove::PageSpeed, 0, 0, Page.width(), Page.height());
    }
};

// Signs from the first two draws, then per axis: keep-or-change, and short-or-long step.
// Draws: register, sign x, sign y, change x?, short x?, change y?, short y?
TEST(Roam, ALegStepsByTheMagnitudeWithTheDrawnSigns) {
    Roam r({3000, 3000, 600, 400}, cycle({0.9, 0.7, 0.2, 0.1, 0.1, 0.3, 0.2}));
    r.roam.of_Move();
    EXPECT_EQ(r.roam.dx(), 50);  // x: sign +1 (0.7), changed (0.1), short step (0.1): m
    EXPECT_EQ(r.roam.dy(), -50); // y: sign -1 (0.2), changed (0.3), short step (0.2): m
    EXPECT_EQ(r.target.rect.topLeft(), QPointF(3050, 2950));
    r.roam.of_Move(); // the leg goes on: magnitude is within 30 to 100
    EXPECT_EQ(r.target.rect.topLeft(), QPointF(3100, 2900));
}

// A long step: magnitude = outer size * m / 5000, step = r * that.
TEST(Roam, LongStepScalesWithThePage) {
    Roam r({3000, 3000, 600, 400}, cycle({0.0, 0.7, 0.7, 0.1, 0.6, 0.5, 0.6, 0.9}));
    r.roam.of_Move();
    EXPECT_DOUBLE_EQ(r.roam.magnitude(), 9000 * 50 / 5000.0);
    EXPECT_DOUBLE_EQ(r.roam.dx(), 0.5 * 90);
    EXPECT_EQ(r.roam.dy(), 0); // y kept its old (zero) step: 0.6 is not below 0.5
}

TEST(Roam, EdgesClampAndStartANewLeg) {
    // On the right edge moving right: clamped to x1 - width, new leg next tick.
    Roam right({9000 - 600 - 10, 3000, 600, 400}, cycle({0.9, 0.7, 0.7, 0.1, 0.1, 0.9}));
    right.roam.of_Move();
    EXPECT_EQ(right.target.rect.x(), 9000 - 600);
    EXPECT_TRUE(right.roam.newLeg());
    // As wide as the page: pinned to x0, a new leg every tick.
    Roam wide({0, 3000, 9000, 400}, cycle({0.9, 0.7, 0.7, 0.1, 0.1, 0.9}));
    for (int i = 0; i < 3; ++i) {
        wide.roam.of_Move();
        EXPECT_EQ(wide.target.rect.x(), 0);
        EXPECT_TRUE(wide.roam.newLeg());
    }
}

TEST(Roam, NoStepMeansNoMoveAndANewChoice) {
    // Both axes keep their old zero steps.
    Roam r({3000, 3000, 600, 400}, cycle({0.9, 0.7, 0.7, 0.9, 0.9}));
    r.roam.of_Move();
    EXPECT_EQ(r.target.moves, 0);
    EXPECT_TRUE(r.roam.newLeg());
}

TEST(Roam, ResizedPageAppliesFromTheNextTick) {
    Roam r({3000, 3000, 600, 400}, cycle({0.9, 0.7, 0.7, 0.1, 0.1, 0.9}));
    r.roam.of_Resize(0, 0, 3500, 6000);
    r.roam.of_Move();
    EXPECT_EQ(r.target.rect.x(), 3500 - 600);
}

// Thousands of ticks with a real generator, from every start: never off the page.
TEST(Roam, NeverLeavesThePage) {
    std::mt19937 engine(7);
    auto random = [&engine] { return std::uniform_real_distribution<double>(0, 1)(engine); };
    for (const QRectF start :
         {QRectF(0, 0, 600, 400), QRectF(8400, 5600, 600, 400), QRectF(4000, 3000, 2500, 50)}) {
        Roam r(start, random);
        for (int i = 0; i < 5000; ++i) {
            r.roam.of_Move();
            const QRectF at = r.target.rect;
            ASSERT_GE(at.left(), 0);
            ASSERT_GE(at.top(), 0);
            ASSERT_LE(at.right(), Page.width());
            ASSERT_LE(at.bottom(), Page.height());
        }
        EXPECT_GT(r.target.moves, 2500); // and it does wander
    }
}

TEST(MathHelpers, DistanceAndAngles) {
    EXPECT_DOUBLE_EQ(cls_Math::of_GetDistance(1, 2, 4, 6), 5);
    double x = 0, y = 0;
    cls_Math::of_GetAngleDistXY(10, 10, 90, 5, x, y); // 90 degrees: down the screen
    EXPECT_NEAR(x, 10, 1e-9);
    EXPECT_NEAR(y, 15, 1e-9);
}

} // namespace
