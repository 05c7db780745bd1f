#include "ClickActionTest.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

// A page deleted while one of its own walks lets window events run: the walk ends without
// touching the page, its objects or their actions (run these under valgrind to see it).
namespace page_test {
namespace {

class PageLifetimeTest : public ClickActionTestBase {
protected:
    // A page of titles, each with a click action playing ding.wav five times; run and
    // ticked once, so that a click plays at once. The test owns it only through watch.
    frm_Page *runningPage(int titles) {
        wave(QStringLiteral("ding.wav"), 100);
        QString objects = QStringLiteral("Count=%1\n").arg(titles);
        for (int i = 0; i < titles; ++i)
            objects += QStringLiteral("[Control_%1]\nObjType=lbl_ObjTitle\nAction=0`~0`~0`~-1\n"
                                      "Object=%2`~300`~1500`~600\n"
                                      "[Control_%1_ClickAction]\nSound=ding.wav\nGroup1=5`~0`~0\n")
                           .arg(i)
                           .arg(300 + 1600 * i);
        frm_Page *page = newPage().release();
        watch = page;
        EXPECT_EQ(page->of_Load(writeTestPage(objects)), 0);
        page->show();
        page->of_Go(-1, 0, 0);
        return page;
    }

    // Lets the deferred deletion happen, as the main loop would.
    bool pageGone() {
        for (int round = 0; round < 50 && watch; ++round)
            QCoreApplication::processEvents();
        return watch.isNull();
    }

    QPointer<frm_Page> watch;
};

TEST_F(PageLifetimeTest, DeletingAPageDuringItsFirstTickEndsTheWalk) {
    frm_Page *page = runningPage(4);
    // Each object's first step lets events run; the deletion comes in the first of them.
    QTimer::singleShot(0, page, [page] { page->of_Delete(); });
    page->tm_Timer_Timer();
    EXPECT_TRUE(pageGone());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(PageLifetimeTest, DeletingAPageDuringAClickSoundWaitEndsTheWait) {
    const QString voice = wave(QStringLiteral("page voice.wav"), 1000);
    ASSERT_EQ(sound.of_Open(voice, false, true, 0, 0), 0);
    frm_Page *page = runningPage(2);
    page->tm_Timer_Timer();
    QWidget *title = objectsFrontToBack(*page).value(0);
    ASSERT_TRUE(title);
    keepClockMoving([this] {
        // Gone without being stopped first, as when its window is destroyed.
        if (plays() == 2 && watch) watch->deleteLater();
    });
    media.clear();
    QTest::mousePress(title, Qt::LeftButton, {}, QPoint(5, 5));
    stopClock();
    EXPECT_TRUE(pageGone());
    EXPECT_EQ(plays(), 2) << "the remaining repeats are not played";
    EXPECT_EQ(sound.SoundFile(), voice) << "the page voice is back";
}

} // namespace
} // namespace page_test
