/*
 * Ties a draggable tracer label, a flash dot and a sampling timer together. start shows the tracer
 * over a target, and a left press on the tracer starts the timer. Dragging moves the tracer and
 * the target with it, and the left release ends it all. Each tick blinks the dot and takes a
 * sample; a negative sample ends the recording with a message.
 */
#include "animation/ExploreRecorder.h"

#include "platform/MessageBox.h"
#include "platform/Messages.h"
#include "util/cls_LoadPic.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

ExploreRecorder::ExploreRecorder(QWidget *page) : QObject(page) {
    pic_ExploreTracer = new QLabel(page);
    pic_ExploreTracer->setObjectName(QStringLiteral("pic_ExploreTracer"));
    pic_ExploreTracer->setToolTip(
        QStringLiteral("Click then drag the binocular to move the Object"));
    pic_ExploreTracer->setCursor(Qt::SizeAllCursor);
    pic_ExploreTracer->setFrameShape(QFrame::Box);
    pic_ExploreTracer->setAlignment(Qt::AlignCenter);
    pic_ExploreTracer->setAutoFillBackground(true);
    cls_LoadPic().explore_record_small(*pic_ExploreTracer);
    pic_ExploreTracer->resize(pic_ExploreTracer->sizeHint().expandedTo(QSize(32, 32)));
    pic_ExploreTracer->installEventFilter(this);

    pic_ExploreTracerFlash = new QLabel(pic_ExploreTracer);
    pic_ExploreTracerFlash->setObjectName(QStringLiteral("pic_ExploreTracerFlash"));
    pic_ExploreTracerFlash->setGeometry(2, 2, 8, 8);
    pic_ExploreTracerFlash->setStyleSheet(
        QStringLiteral("background: #d03030; border-radius: 4px;"));

    tm_ExploreTracer = new QTimer(this);
    tm_ExploreTracer->setObjectName(QStringLiteral("tm_ExploreTracer"));
    connect(tm_ExploreTracer, &QTimer::timeout, this, [this] { tick(); });
    m_tracer.of_Register(pic_ExploreTracer);
}

ExploreRecorder::~ExploreRecorder() = default;

void ExploreRecorder::start(QWidget *target, int interval, Sample sample) {
    m_sample = std::move(sample);
    tm_ExploreTracer->setInterval(interval);
    pic_ExploreTracerFlash->show();
    // Without the tracer or a parent page nothing shows and recording() stays false; the timer
    // starts only at the left press.
    m_tracer.of_Show(target);
    pic_ExploreTracer->setFocus();
}

bool ExploreRecorder::eventFilter(QObject *watched, QEvent *event) {
    // Events are consumed only for the tracer while recording; all others pass on.
    if (watched != pic_ExploreTracer || !recording()) return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton) return false;
        // Where inside the tracer the press landed, so the drag keeps that point under the cursor.
        m_grab = mouse->position().toPoint();
        m_flash = 0;
        tm_ExploreTracer->start();
        return true;
    case QEvent::MouseMove:
        if (!(mouse->buttons() & Qt::LeftButton)) return false;
        // The cursor in page pixels less the grab point: a grab at (10, 5) and a cursor at (110,
        // 55) put the tracer at (100, 50).
        pic_ExploreTracer->move(pic_ExploreTracer->mapToParent(mouse->position().toPoint()) -
                                m_grab);
        m_tracer.of_Move();
        return true;
    case QEvent::MouseButtonRelease:
        if (mouse->button() != Qt::LeftButton) return false;
        finish();
        return true;
    default:
        return false;
    }
}

void ExploreRecorder::tick() {
    if (!recording() || !pic_ExploreTracer->isVisible()) return;
    // The flash shows for the second half of every ten ticks.
    m_flash = m_flash >= 10 ? 0 : m_flash + 1;
    pic_ExploreTracerFlash->setVisible(m_flash > 5);
    // A negative count means the path is full, so recording stops and then the message shows.
    if (m_sample && m_sample() < 0) {
        finish();
        platform::showMessage(QStringLiteral("msg_TimeOutRecording"), {},
                              platform::MsgIcon::Information);
    }
}

void ExploreRecorder::finish() {
    tm_ExploreTracer->stop();
    pic_ExploreTracerFlash->show();
    // Hiding the tracer puts the target back where it stood and re-enables the page, and clearing
    // the target ends recording().
    m_tracer.of_Hide();
    m_sample = nullptr;
}
