/*
 * Checks the explore animation, which replays a path stored as page fractions on a fake target, in
 * an order set by pattern, repeat and after-repeat. It also covers recording the target's place up
 * to a cap, saving the path as an item key plus extra data and reading it back, and turning it
 * into pixel lists. Replay wires one target and one explore in a fixed order, then ticks with
 * of_Play and maps each position back to a point index.
 */
#include "AnimationFakes.h"

#include "animation/cls_Explore.h"
#include "document/cls_IOExtData.h"
#include "document/cls_IOItem.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace animation_test;

namespace {

// Twips. A point's place is its fraction times this size, so point 0 (0.1, 0.2) lies at (1000,
// 1000), where the target also starts.
const QSizeF Page(10000, 5000);

// Three points across the page.
const QList<QPointF> Path{{0.1, 0.2}, {0.3, 0.4}, {0.5, 0.6}};

struct Replay {
    PlainTarget target{QRectF(1000, 1000, 500, 500), Page};
    cls_Explore explore;

    // Register comes before the points and parameters, and rewind comes last, so the first tick
    // shows point 0.
    Replay(int pattern, int repeat, int after) {
        explore.of_Register(&target);
        explore.setPoints(Path);
        explore.of_Apply(pattern, repeat, after, false);
        explore.of_Rewind();
    }
    // The point index the object shows after each tick; -1 when hidden.
    QList<int> run(int ticks) {
        QList<int> shown;
        for (int i = 0; i < ticks; ++i) {
            explore.of_Play();
            // -2 marks a place on none of the points, which keeps it apart from -1 for hidden.
            int at = -2;
            for (int p = 0; p < Path.size(); ++p)
                if (target.rect.topLeft() ==
                    QPointF(Path[p].x() * Page.width(), Path[p].y() * Page.height()))
                    at = p;
            shown << (target.visible ? at : -1);
        }
        return shown;
    }
};

struct PatternCase {
    const char *name;
    int pattern, repeat, after;
    QList<int> shown;
};

// Lets gtest name a failing case by its name field instead of dumping its bytes.
void PrintTo(const PatternCase &c, std::ostream *out) {
    *out << c.name;
}

class ExplorePatterns : public ::testing::TestWithParam<PatternCase> {};

TEST_P(ExplorePatterns, ReplaysPointsInPatternOrder) {
    const PatternCase &c = GetParam();
    Replay replay(c.pattern, c.repeat, c.after);
    EXPECT_EQ(replay.run(int(c.shown.size())), c.shown);
}

// Patterns 0 to 3 stay, hide, loop or swing; after 0 stays, 1 hides and -1 gives no choice. The
// shown lists hold each end point for one extra tick, and each turning point of a swing for three.
INSTANTIATE_TEST_SUITE_P(
    Patterns, ExplorePatterns,
    ::testing::Values(
        PatternCase{"ComeAndStay", 0, 0, -1, {0, 1, 2, 2, 2, 2}},
        PatternCase{"ComeThenLeave", 1, 0, -1, {0, 1, 2, -1, -1}},
        // Repeat 0: from the last point back to point 0 for ever.
        PatternCase{"KeepComingForEver", 2, 0, -1, {0, 1, 2, 2, 0, 1, 2, 2, 0, 1}},
        PatternCase{"KeepComing3ThenStay", 2, 3, 0, {0, 1, 2, 2, 0, 1, 2, 2, 0, 1, 2, 2, 2, 2}},
        PatternCase{"KeepComing3ThenLeave", 2, 3, 1, {0, 1, 2, 2, 0, 1, 2, 2, 0, 1, 2, -1, -1}},
        // Forward, back, forward, back, then stays at point 0 (or hides).
        PatternCase{"Swing2ThenStay", 3, 2, 0, {0, 1, 2, 2, 2, 1, 0, 0, 0, 1, 2, 2, 2, 1, 0, 0, 0}},
        PatternCase{"Swing2ThenLeave", 3, 2, 1, {0, 1, 2, 2, 2, 1, 0, 0, 0, 1, 2, 2, 2, 1, 0, -1}},
        PatternCase{"SwingForEver", 3, 0, -1, {0, 1, 2, 2, 2, 1, 0, 0, 0, 1, 2, 2, 2, 1, 0, 0, 0}}),
    [](const auto &info) { return std::string(info.param.name); });

// A repeat of 1 with after -1 ends its one round with the after-repeat turned into ThenStay, and
// the object stays visible.
TEST(Explore, FinishedRepeatWithNoChoiceBecomesThenStay) {
    Replay replay(2, 1, -1);
    replay.run(5);
    EXPECT_EQ(replay.explore.AfterRepeat(), cls_Explore::ThenStay);
    EXPECT_TRUE(replay.target.visible);
}

TEST(Explore, RewindShowsPointZeroAndStartsOver) {
    Replay replay(1, 0, -1);
    replay.run(5);
    ASSERT_FALSE(replay.target.visible);
    replay.explore.of_Rewind();
    EXPECT_TRUE(replay.target.visible);
    EXPECT_EQ(replay.target.rect.topLeft(), QPointF(1000, 1000));
    EXPECT_EQ(replay.run(2), QList<int>({0, 1}));
}

// The page is widened after apply and the last point still lands at 0.5 × 20000, so places come
// from the container size at each tick.
TEST(Explore, ResizedPageScalesThePath) {
    Replay replay(0, 0, -1);
    replay.target.page = QSizeF(20000, 5000);
    replay.run(3);
    EXPECT_EQ(replay.target.rect.topLeft(), QPointF(0.5 * 20000, 0.6 * 5000));
}

// Registering takes the target's top left as the only point: 2500 / 10000 = 0.25 and 1000 / 5000 =
// 0.2. of_HasParm gives 0 before apply, -1 after it, and 0 again after remove.
TEST(Explore, NewObjectHasItsPlaceAndNoParameters) {
    PlainTarget target(QRectF(2500, 1000, 500, 500), Page);
    cls_Explore explore;
    explore.of_Register(&target);
    EXPECT_EQ(explore.count(), 1);
    EXPECT_EQ(explore.points()[0], QPointF(0.25, 0.2));
    EXPECT_EQ(explore.of_HasParm(), 0);
    explore.of_Apply(0, 0, -1, false);
    EXPECT_EQ(explore.of_HasParm(), -1);
    explore.of_Remove();
    EXPECT_EQ(explore.of_HasParm(), 0);
    EXPECT_EQ(explore.count(), 0);
}

// Each of_Record appends the target's place and returns the new count, up to MaxPoints (201), and
// then returns -1. The last point stored is 2010 / 10000 and 1005 / 5000.
TEST(Explore, RecordingStopsAt201Points) {
    PlainTarget target(QRectF(0, 0, 500, 500), Page);
    cls_Explore explore;
    explore.of_Register(&target);
    explore.of_Apply(2, 0, -1, true); // one point only: nothing to drop
    ASSERT_EQ(explore.count(), 1);
    for (int i = 2; i <= 201; ++i) {
        target.rect.moveTo(i * 10, i * 5);
        ASSERT_EQ(explore.of_Record(), i);
    }
    EXPECT_EQ(explore.of_Record(), -1);
    EXPECT_EQ(explore.count(), cls_Explore::MaxPoints);
    EXPECT_EQ(explore.points().last(), QPointF(2010 / 10000.0, 1005 / 5000.0));
    // A new recording drops the old path.
    explore.of_Apply(2, 0, -1, true);
    EXPECT_EQ(explore.count(), 0);
}

// The key holds the count, the name of the extra data, the pattern, the repeat, a 0 and the
// after-repeat. The points are written with three decimals (0.0005 gives "0.001") and end with an
// empty field.
TEST(ExploreKey, RoundTripsThroughTheItemAndExtraData) {
    QTemporaryDir dir;
    cls_IOItem items;
    ASSERT_EQ(items.of_Register(dir.filePath("page.ini")), 0);
    cls_IOExtData extData;
    extData.of_Register(dir.path() + "/");

    cls_Explore explore;
    explore.setPoints({{0.1234, 0.5}, {1, 0.0005}});
    explore.of_Apply(3, 7, 1, false);
    ASSERT_EQ(explore.of_Save(items, "Control_2", extData), 0);
    items.of_FlushCache();

    const QStringList fields = items.Explore("Control_2").split(cls_IOItem::DELIMITOR);
    ASSERT_EQ(fields.size(), 6);
    EXPECT_EQ(fields[0], "2");
    EXPECT_EQ(fields.mid(2), QStringList({"3", "7", "0", "1"}));
    EXPECT_EQ(extData.of_GetData(fields[1]),
              QStringList({"0.123", "0.500", "1.000", "0.001", ""}).join(cls_IOItem::DELIMITOR));

    cls_Explore back;
    ASSERT_EQ(back.of_Load(items, "Control_2", extData), 0);
    EXPECT_EQ(back.count(), 2);
    EXPECT_EQ(back.Pattern(), 3);
    EXPECT_EQ(back.Repeat(), 7);
    EXPECT_EQ(back.AfterRepeat(), 1);
    // The path comes back at the stored precision, so 0.1234 reads as 0.123.
    EXPECT_EQ(back.points()[0], QPointF(0.123, 0.5));
}

// Missing numbers read as 0 and extra pairs are ignored. A count above MaxPoints is capped, and a
// negative count gives no points.
TEST(ExploreKey, LoadReadsExactlyCountPairsAndCapsThePath) {
    const QString d = cls_IOItem::DELIMITOR;
    // Missing numbers read as 0; extra pairs are ignored.
    EXPECT_EQ(cls_Explore::readPoints("0.5" + d + "0.25" + d + "0.75" + d, 3),
              QList<QPointF>({{0.5, 0.25}, {0.75, 0}, {0, 0}}));
    EXPECT_EQ(cls_Explore::readPoints("0.5" + d + "0.25" + d + "0.75" + d + "1" + d, 1),
              QList<QPointF>({{0.5, 0.25}}));
    EXPECT_EQ(cls_Explore::readPoints(QString(), 100000).size(), cls_Explore::MaxPoints);
    EXPECT_TRUE(cls_Explore::readPoints(QString(), -4).isEmpty());
}

// Each x (true) or y (false) is multiplied by the size and rounded: 0.333 × 600 = 199.8 gives 200.
TEST(ExploreHtml, PixelListsAreRoundedAndJoined) {
    const QList<QPointF> points{{0.1, 0.5}, {0.333, 0.0}};
    EXPECT_EQ(cls_Explore::pixelList(points, true, 600), "60, 200");
    EXPECT_EQ(cls_Explore::pixelList(points, false, 400), "200, 0");
}

} // namespace
