#include "AnimationFakes.h"

#include "animation/cls_Fly.h"
#include "animation/cls_Math.h"
#include "document/cls_IOItem.h"

#include <cmath>
#include <limits>
#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace animation_test;

namespace {

const QRectF Home(3000, 2000, 600, 400);
const QSizeF Page(9000, 6000);
constexpr int Tick = cls_Fly::DefaultTickInterval;

double flyDistance() {
    return std::hypot(300, 200) + std::hypot(4500, 3000);
}

// Where a flight puts the object: d on the angle from home.
QPointF expected(double angle, double d) {
    double x = 0, y = 0;
    cls_Math::of_GetAngleDistXY(Home.x(), Home.y(), angle, d, x, y);
    return {x, y};
}

struct Flight {
    ManualClock clock;
    PlainTarget target{Home, Page};
    cls_Fly fly{clock};

    Flight(int repeat, cls_Fly::Phase in, cls_Fly::Phase out) {
        fly.setRepeat(repeat);
        fly.setPhase(cls_Fly::In, in);
        fly.setPhase(cls_Fly::Out, out);
        fly.of_Register(&target);
    }
    void tick(int n = 1, int interval = Tick) {
        for (int i = 0; i < n; ++i) {
            fly.of_Fly();
            clock.now += interval;
        }
    }
    QPointF at() const { return target.rect.topLeft(); }
};

void expectNear(QPointF actual, QPointF want) {
    EXPECT_NEAR(actual.x(), want.x(), 1e-6);
    EXPECT_NEAR(actual.y(), want.y(), 1e-6);
}

// Positions at chosen ticks, against D * (steps - step) / steps (in) and D * step / steps
// (out) on the phase's angle.
struct TickCase {
    const char *name;
    int repeat;
    cls_Fly::Phase in, out;
    int ticks;       // ticks run before looking
    bool phaseIn;    // the phase then running
    double fraction; // d / D at that tick
    bool visible;
    int count;
};

void PrintTo(const TickCase &c, std::ostream *out) {
    *out << c.name;
}

class FlyTicks : public ::testing::TestWithParam<TickCase> {};

TEST_P(FlyTicks, PositionFollowsThePhaseFormula) {
    const TickCase &c = GetParam();
    Flight flight(c.repeat, c.in, c.out);
    flight.tick(c.ticks);
    const double angle = c.phaseIn ? c.in.angle : c.out.angle;
    expectNear(flight.at(), expected(angle, flyDistance() * c.fraction));
    EXPECT_EQ(flight.fly.phaseIn(), c.phaseIn);
    EXPECT_EQ(flight.target.visible, c.visible);
    EXPECT_EQ(flight.fly.count(), c.count);
}

const cls_Fly::Phase In100{100, 180, 0, 0}; // 10 ticks, from the left
const cls_Fly::Phase Out100{100, 90, 0, 0}; // 10 ticks, downwards
const cls_Fly::Phase Out50{50, -45, 0, 0};  // 20 ticks, up and right
const cls_Fly::Phase None{};

INSTANTIATE_TEST_SUITE_P(
    Phases, FlyTicks,
    ::testing::Values(TickCase{"FirstTickOfIn", 1, In100, None, 1, true, 0.9, true, 0},
                      TickCase{"MidIn", 1, In100, None, 5, true, 0.5, true, 0},
                      TickCase{"InEndsHome", 1, In100, None, 10, true, 0.0, true, 1},
                      TickCase{"InOnlyRepeat1StaysHome", 1, In100, None, 40, true, 0.0, true, 1},
                      // Out starts at the end of in; its first tick shows step 2.
                      TickCase{"OutSecondStep", 2, In100, Out100, 11, false, 0.2, true, 0},
                      TickCase{"LateOut", 2, In100, Out100, 18, false, 0.9, true, 0},
                      // The end of out counts the cycle and starts the next in outside the page.
                      TickCase{"OutEndStartsNextIn", 2, In100, Out100, 19, true, 1.0, true, 1},
                      TickCase{"SecondIn", 2, In100, Out100, 20, true, 0.8, true, 1},
                      TickCase{"Repeat2EndsOutside", 2, In100, Out100, 200, false, 1.0, true, 2},
                      TickCase{"OutOnly", 1, None, Out50, 4, false, 0.2, true, 0},
                      // Out only, repeat 0: home again with its own visibility, out again for ever.
                      TickCase{"OutOnlyForEver", 0, None, Out50, 20 + 5, false, 0.3, true, 1},
                      // Later cycles take 18 ticks: count 7 at tick 19 + 6 * 18 = 127.
                      TickCase{"Repeat0KeepsGoing", 0, In100, Out100, 143, false, 0.8, true, 7}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Fly, SlowSpeedTakesWholeStepsOfThePhase) {
    Flight flight(1, {3, 0, 0, 0}, None);
    flight.tick();
    EXPECT_EQ(flight.fly.steps(), 333); // Int(1000 / 3)
    flight.tick(331);
    EXPECT_FALSE(flight.fly.count());
    flight.tick();
    EXPECT_EQ(flight.fly.count(), 1);
    expectNear(flight.at(), Home.topLeft());
}

// A stored speed of any size gives a phase of whole steps: a tiny or negative one is bounded
// before it becomes a count, and the object starts where the phase says.
TEST(Fly, AnyStoredSpeedGivesABoundedStepCount) {
    const struct {
        float speed;
        int steps;
    } cases[] = {{1e-30f, std::numeric_limits<int>::max()},
                 {1e-9f, std::numeric_limits<int>::max()},
                 {0.5f, 2000},
                 {-1e-30f, 1},
                 {-3, 1},
                 {5000, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.speed);
        Flight flight(1, {c.speed, 180, 0, 0}, None);
        flight.tick();
        EXPECT_EQ(flight.fly.steps(), c.steps);
        EXPECT_EQ(flight.fly.step(), 1);
        expectNear(flight.at(), expected(180, flyDistance() * (c.steps - 1) / c.steps));
    }
}

// Ticks that come late skip steps instead of slowing the flight: after three ticks spread
// over the time of ten, the object is home.
TEST(Fly, LateTicksCatchUpFromElapsedTime) {
    Flight flight(1, In100, None);
    flight.tick(1, 4 * Tick);
    flight.tick(1, 5 * Tick);
    EXPECT_EQ(flight.fly.step(), 5);
    expectNear(flight.at(), expected(180, flyDistance() * 0.5));
    flight.tick();
    EXPECT_EQ(flight.fly.count(), 1);
    expectNear(flight.at(), Home.topLeft());
}

// On a clock paused for ten seconds a flight goes on from the step where it stood, and a
// second pause or resume changes nothing.
TEST(Fly, APausedClockResumesTheFlightWhereItStood) {
    ManualClock base;
    PausableAnimationClock clock(base);
    PlainTarget target{Home, Page};
    cls_Fly fly{clock};
    fly.setRepeat(1);
    fly.setPhase(cls_Fly::In, In100);
    fly.setPhase(cls_Fly::Out, None);
    fly.of_Register(&target);
    for (int i = 0; i < 5; ++i) {
        fly.of_Fly();
        base.now += Tick;
    }
    EXPECT_EQ(fly.step(), 5);
    clock.setPaused(true); // at the time of step 6
    base.now += 5000;
    clock.setPaused(true);
    base.now += 5000;
    fly.of_Fly();
    EXPECT_EQ(fly.step(), 6) << "the time stood still";
    clock.setPaused(false);
    clock.setPaused(false);
    fly.of_Fly();
    EXPECT_EQ(fly.step(), 6);
    base.now += Tick;
    fly.of_Fly();
    EXPECT_EQ(fly.step(), 7);
    expectNear(target.rect.topLeft(), expected(180, flyDistance() * 0.3));
}

// A slower page clock changes the pace of the phase without a jump.
TEST(Fly, ChangedTickIntervalKeepsTheStep) {
    Flight flight(1, In100, None);
    flight.tick(4);
    flight.fly.setTickInterval(2 * Tick);
    flight.tick(1, 2 * Tick);
    EXPECT_EQ(flight.fly.step(), 5);
    flight.tick(1, 2 * Tick);
    EXPECT_EQ(flight.fly.step(), 6);
}

TEST(Fly, StayHoldsAtHomeForItsSecondsEachCycle) {
    Flight flight(0, {100, 180, 3, 0}, Out100);
    flight.tick(10); // home at tick 10: the stay begins
    ASSERT_TRUE(flight.fly.staying());
    flight.clock.now += 2700;
    flight.tick();
    EXPECT_TRUE(flight.fly.staying());
    expectNear(flight.at(), Home.topLeft());
    flight.clock.now += 100;
    flight.tick(); // three seconds: phase out begins
    EXPECT_FALSE(flight.fly.staying());
    EXPECT_FALSE(flight.fly.phaseIn());
    // Next cycle stays again.
    flight.tick(9 + 9);
    EXPECT_TRUE(flight.fly.phaseIn());
    EXPECT_TRUE(flight.fly.staying());
}

TEST(Fly, ShakeJittersAcrossTheDirectionOfTravel) {
    struct Case {
        double angle;
        double rate;
        bool vertical; // the jitter is on y
        double amplitude;
    };
    // r1 = 0.5, r2 = 0.25 (add): amplitude = base / 2 * min(rate, 100) * 0.001 * 0.5.
    for (const Case &c :
         {Case{180, 100, true, 400 * 3 / 2.0 * 100 * 0.001 * 0.5},
          Case{180, 250, true, 400 * 3 / 2.0 * 100 * 0.001 * 0.5},
          Case{-30, 40, true, 400 * 3 / 2.0 * 40 * 0.001 * 0.5},
          Case{90, 100, false, 600 * 3 / 2.0 * 100 * 0.001 * 0.5}, Case{200, 0, true, 0}}) {
        SCOPED_TRACE(c.angle);
        Flight flight(1, {100, float(c.angle), 0, float(c.rate)}, None);
        flight.fly.setRandomSource(cycle({0.5, 0.25}));
        flight.tick(3);
        const QPointF plain = expected(c.angle, flyDistance() * 0.7);
        const QPointF shift = flight.at() - plain;
        EXPECT_NEAR(c.vertical ? shift.y() : shift.x(), c.amplitude, 1e-6);
        EXPECT_NEAR(c.vertical ? shift.x() : shift.y(), 0, 1e-6);
        // The last step lands exactly home, without jitter.
        flight.tick(7);
        expectNear(flight.at(), Home.topLeft());
    }
}

TEST(Fly, ResizeDuringFlightPutsHomeAndRestarts) {
    Flight flight(1, In100, None);
    flight.tick(4);
    flight.fly.of_Resize();
    flight.tick();
    expectNear(flight.at(), Home.topLeft());
    flight.tick();
    EXPECT_EQ(flight.fly.step(), 1);
    expectNear(flight.at(), expected(180, flyDistance() * 0.9));
}

TEST(Fly, ResetPutsHomeVisibleAndStartsAfresh) {
    Flight flight(1, None, Out100);
    flight.tick(30);
    ASSERT_EQ(flight.fly.count(), 1); // over, outside the page
    flight.target.visible = false;
    flight.fly.of_Reset();
    EXPECT_TRUE(flight.target.visible);
    expectNear(flight.at(), Home.topLeft());
    EXPECT_EQ(flight.fly.count(), 0);
    EXPECT_EQ(flight.fly.distance(), 0);
    flight.tick();
    expectNear(flight.at(), expected(90, flyDistance() * 0.1)); // flying again
}

TEST(Fly, NoPhaseMeansNoMotion) {
    Flight flight(1, {0, 45, 2, 0}, None);
    EXPECT_EQ(flight.fly.of_HasParm(), -1); // a stay alone still counts as a parameter
    flight.tick(5);
    EXPECT_EQ(flight.target.moves, 0);
    Flight empty(3, {0.4f, 0, 0, 0}, None);
    EXPECT_EQ(empty.fly.of_HasParm(), 0); // 0.4 rounds to 0
}

TEST(FlyKey, StoredTextRoundTripsAndReadsTheStoredForm) {
    ManualClock clock;
    cls_Fly fly(clock);
    const QString d = cls_IOItem::DELIMITOR;
    // One fly-in from the left that ends at home.
    fly.fromText(QStringList{"1", "100", "180", "0", "0", "", "0", "0", "0", "0"}.join(d));
    EXPECT_EQ(fly.Repeat(), 1);
    EXPECT_EQ(fly.phase(cls_Fly::In).speed, 100);
    EXPECT_EQ(fly.phase(cls_Fly::In).angle, 180);
    EXPECT_EQ(fly.phase(cls_Fly::Out).speed, 0);

    fly.setRepeat(3);
    fly.setPhase(cls_Fly::In, {2.5f, -30, 1.5f, 250});
    fly.setPhase(cls_Fly::Out, {33.3f, 270, 0, 7});
    EXPECT_EQ(fly.toText(),
              QStringList({"3", "2.5", "-30", "1.5", "250", "", "33.3", "270", "0", "7"}).join(d));

    QTemporaryDir dir;
    cls_IOItem items;
    ASSERT_EQ(items.of_Register(dir.filePath("page.ini")), 0);
    ASSERT_EQ(fly.of_Save(items, "Control_0"), 0);
    items.of_FlushCache();
    cls_Fly back(clock);
    ASSERT_EQ(back.of_Load(items, "Control_0"), 0);
    EXPECT_EQ(back.toText(), fly.toText());

    // Damaged or short texts read what they can; the rest is 0.
    back.fromText(QStringLiteral("x") + d + "50");
    EXPECT_EQ(back.Repeat(), 0);
    EXPECT_EQ(back.phase(cls_Fly::In).speed, 50);
    EXPECT_EQ(back.phase(cls_Fly::Out).shake, 0);
}

} // namespace
