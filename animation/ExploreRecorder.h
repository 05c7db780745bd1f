#pragma once

#include "animation/cls_ExploreTracer.h"

#include <functional>
#include <QObject>

class QLabel;
class QTimer;

// Records an explore path on a page: shows the tracer over the object, samples while the
// left button drags it, and ends at the release (or when the path is full, with a
// message). The flash box beside the tracer blinks while sampling.
class ExploreRecorder : public QObject {
    Q_OBJECT

public:
    // Returns the path's new count, or -1 when it is full.
    using Sample = std::function<int()>;

    explicit ExploreRecorder(QWidget *page);
    ~ExploreRecorder() override;

    // interval: milliseconds between samples (the page's tick at relative speed 50).
    void start(QWidget *target, int interval, Sample sample);
    bool recording() const { return m_tracer.target() != nullptr; }

    QLabel *pic_ExploreTracer = nullptr;
    QLabel *pic_ExploreTracerFlash = nullptr;
    QTimer *tm_ExploreTracer = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tick();
    void finish();

    cls_ExploreTracer m_tracer;
    Sample m_sample;
    QPoint m_grab;
    int m_flash = 0;
};
