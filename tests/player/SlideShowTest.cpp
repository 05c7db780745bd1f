/*
 * Tests for cls_SlideShow covering four behaviours. of_Set takes an interval and a random flag,
 * and the stored interval is held between 0 and 120. tick counts the interval down and reports
 * when a page is due. nextPage picks the following page, either in order or, in random mode, from
 * a shuffled round that depends on the constructor's seed.
 */
#include "player/cls_SlideShow.h"

#include <gtest/gtest.h>
#include <QSet>

TEST(SlideShowTest, CountdownRestartsWhenThePageIsDue) {
    cls_SlideShow show;
    show.of_Set(3, false);
    EXPECT_EQ(show.countdown(), 3);
    EXPECT_FALSE(show.tick());
    EXPECT_FALSE(show.tick());
    // With interval 3, the third tick is the one that fires, and the countdown goes back to the
    // full interval for the next page.
    EXPECT_TRUE(show.tick());
    EXPECT_EQ(show.countdown(), 3);

    // An interval of 0 switches the show off, so tick does not fire.
    show.of_Set(0, false);
    EXPECT_FALSE(show.isOn());
    EXPECT_FALSE(show.tick());
}

// The interval may come from a received mail: it keeps to the slideshow dialog's range.
TEST(SlideShowTest, TheIntervalKeepsToTheDialogsRange) {
    const struct {
        int stored;
        int interval;
    } cases[] = {{-7, 0}, {0, 0}, {1, 1}, {120, 120}, {121, 120}, {2147483647, 120}};
    for (const auto &c : cases) {
        cls_SlideShow show;
        show.of_Set(c.stored, false);
        EXPECT_EQ(show.interval(), c.interval) << c.stored;
        EXPECT_EQ(show.countdown(), c.interval) << c.stored;
    }
}

TEST(SlideShowTest, InOrderWrapsToTheFirstPageOfTheSameMail) {
    cls_SlideShow show;
    show.of_Set(5, false);
    EXPECT_EQ(show.nextPage(0, 3), 1);
    EXPECT_EQ(show.nextPage(1, 3), 2);
    EXPECT_EQ(show.nextPage(2, 3), 0);
    // With one page, the in-order step wraps onto that same page.
    EXPECT_EQ(show.nextPage(0, 1), 0);
}

// Every page once per round, the page shown at the start counting for the first round, and
// no page ever follows itself; for several seeds and page counts.
TEST(SlideShowTest, RandomShowsEveryPageOncePerRound) {
    for (const int count : {2, 3, 5, 8}) {
        for (quint32 seed = 1; seed <= 20; ++seed) {
            cls_SlideShow show(seed);
            show.of_Set(5, true);
            int current = 0;
            // The page shown at the start belongs to the first round.
            QSet<int> round{current};
            // Six rounds' worth of steps, so several round boundaries are crossed.
            for (int step = 1; step < count * 6; ++step) {
                const int next = show.nextPage(current, count);
                ASSERT_NE(next, current) << "count " << count << " seed " << seed;
                ASSERT_TRUE(next >= 0 && next < count);
                ASSERT_FALSE(round.contains(next))
                    << "page " << next << " twice in a round, count " << count;
                round.insert(next);
                // Once all count pages have been seen, a new round starts. With count 3, the start
                // page and two draws fill the round. The draw after that must differ only from the
                // current page.
                if (round.size() == count) round.clear();
                current = next;
            }
        }
    }
}

TEST(SlideShowTest, RandomOrderDiffersBetweenSeeds) {
    QSet<QList<int>> orders;
    for (quint32 seed = 1; seed <= 10; ++seed) {
        cls_SlideShow show(seed);
        show.of_Set(5, true);
        QList<int> order;
        int current = 0;
        for (int step = 0; step < 5; ++step)
            order << (current = show.nextPage(current, 6));
        orders.insert(order);
    }
    // Ten seeds drawing five steps over six pages must give at least two different orders.
    EXPECT_GT(orders.size(), 1);
}
