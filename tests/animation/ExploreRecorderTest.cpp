#include "animation/ExploreRecorder.h"
#include "RecordingMessageBox.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

struct Stage {
    QWidget page;
    QLabel *target = new QLabel(&page);
    QPushButton *other = new QPushButton(&page);
    ExploreRecorder recorder{&page};

    explicit Stage(QRect place) {
        page.resize(400, 300);
        target->setGeometry(place);
        page.show();
    }
    QRect tracer() const { return recorder.pic_ExploreTracer->geometry(); }
};

TEST(ExploreTracer, SitsOverTheTargetInsideThePage) {
    struct Case {
        QRect target;
        QPoint tracer; // top left, for a 32 x 32 tracer
    };
    for (const Case &c : {Case{{100, 100, 20, 20}, {68, 68}},    // small: up and left of it
                          Case{{100, 100, 100, 60}, {134, 114}}, // else centred on it
                          Case{{5, 5, 10, 10}, {0, 0}},          // kept inside the page
                          Case{{380, 280, 60, 60}, {368, 268}}}) {
        Stage stage(c.target);
        ASSERT_EQ(stage.tracer().size(), QSize(32, 32));
        stage.recorder.start(stage.target, 50, [] { return 1; });
        EXPECT_EQ(stage.tracer().topLeft(), c.tracer) << c.target.x();
        EXPECT_TRUE(stage.recorder.pic_ExploreTracer->isVisible());
        EXPECT_FALSE(stage.other->isEnabled());
        EXPECT_TRUE(stage.target->isEnabled());
    }
}

// Dragging moves the target with the tracer and samples until the path is full: then the
// tracer goes, the target is back home, the page works again and the user is told.
TEST(ExploreTracer, FullPathStopsRecordingWithAMessage) {
    testing_support::RecordingMessageBox boxes;
    Stage stage({100, 100, 100, 60});
    int samples = 0;
    stage.recorder.start(stage.target, 10, [&samples] { return ++samples < 4 ? samples : -1; });
    QWidget *tracer = stage.recorder.pic_ExploreTracer;
    QTest::mousePress(tracer, Qt::LeftButton, {}, QPoint(4, 4));
    QMouseEvent move(QEvent::MouseMove, QPointF(24, 14), tracer->mapToGlobal(QPointF(24, 14)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tracer, &move);
    EXPECT_EQ(stage.target->pos(), QPoint(120, 110)) << "the target keeps its offset";
    EXPECT_TRUE(stage.recorder.tm_ExploreTracer->isActive());
    ASSERT_TRUE(QTest::qWaitFor([&boxes] { return !boxes.shown().isEmpty(); }, 2000));
    EXPECT_EQ(samples, 4);
    EXPECT_EQ(boxes.keys(), QStringList{"msg_TimeOutRecording"});
    EXPECT_EQ(boxes.shown()[0].icon, platform::MsgIcon::Information);
    EXPECT_FALSE(tracer->isVisible());
    EXPECT_FALSE(stage.recorder.tm_ExploreTracer->isActive());
    EXPECT_EQ(stage.target->pos(), QPoint(100, 100));
    EXPECT_TRUE(stage.other->isEnabled());
    // A release after the end changes nothing more.
    QTest::mouseRelease(tracer, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(samples, 4);
}

} // namespace
