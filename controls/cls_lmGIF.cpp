/*
 * Plays a GIF through the lmGIF routines onto a host-owned RGB32 canvas. of_ReadGIFFile opens a
 * file under a fresh library handle, sizes the canvas to the logical screen, draws frame 0 and
 * builds a per-frame table of key colours. of_Play is then called on each host tick and draws the
 * next frame once its delay, scaled by the speed, has passed. m_last holds the info of the frame
 * drawn last, and its disposal decides what of_GetFrame erases before the next one.
 */
#include "controls/cls_lmGIF.h"

#include "controls/GifLibrary.h"
#include "controls/OleColor.h"

#include <QImageReader>
#include <QPainter>

#include <cmath>

cls_lmGIF::cls_lmGIF(const GifLibrary &gif, controls::ControlClock &clock)
    : m_gif(gif), m_clock(&clock) {}

cls_lmGIF::~cls_lmGIF() {
    if (m_handle) m_gif.UnRegisterGIFClass(m_handle);
}

QImage cls_lmGIF::makeCanvas(int width, int height) {
    // The reader keeps the decoded frames within its own memory ceiling, but a small frame
    // may sit on a huge logical screen; the canvas is held to the limit still pictures get.
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    // Example: 1000 by 1000 pixels needs 4,000,000 bytes. A limit of zero or less disables the
    // check, and the null image returned makes of_ReadGIFFile fail.
    if (limit > 0 && qint64(width) * height * 4 > limit) return {};
    return QImage(width, height, QImage::Format_RGB32);
}

int cls_lmGIF::of_ReadGIFFile(QImage &canvas, const QString &file) {
    // The file is opened under a new handle, so a file that cannot be read leaves the current
    // animation and the canvas untouched.
    void *fresh = m_gif.RegisterGIFClass(nullptr);
    if (!fresh) return -1;
    QImage screen;
    if (m_gif.ReadGIFFile(fresh, file.toUtf8().constData()) && m_gif.FrameCount(fresh) > 0)
        screen = makeCanvas(qMax(1, int(m_gif.GetLogicalScreenWidth(fresh))),
                            qMax(1, int(m_gif.GetLogicalScreenHeight(fresh))));
    if (screen.isNull()) {
        m_gif.UnRegisterGIFClass(fresh);
        return -1;
    }
    if (m_handle) m_gif.UnRegisterGIFClass(m_handle);
    m_handle = fresh;

    canvas = screen;
    canvas.fill(m_backColor);
    m_last = {};
    m_nextFrame = -1;
    if (of_Reset(canvas) < 0) return -1;
    buildFrameTable();
    return 0;
}

void cls_lmGIF::buildFrameTable() {
    m_frames.clear();
    m_isTransparent = false;
    const int count = of_GetFrameCount();
    for (int i = 0; i < count; ++i) {
        FrameInfo info;
        // Reading stops at the first frame whose info fails, so the table can be shorter than the
        // frame count; frames past its end are drawn opaque.
        if (!readFrameInfo(i, info)) break;
        if (i == 0) m_isTransparent = info.transparentIndex != -1;
        FrameEntry entry;
        quint8 red = 0, green = 0, blue = 0, flag = 0;
        // A transparent index outside the palette names no pixel: the frame is drawn opaque.
        if (info.transparentIndex != -1 &&
            m_gif.GetFramePalette(m_handle, qint16(i), qint16(info.transparentIndex), &red, &green,
                                  &blue, &flag)) {
            entry.keyColor = controls::oleFromColor(QColor(red, green, blue));
            // A frame with disposal 2 keeps its key colour but is drawn without the transparency
            // flag.
            entry.drawTransparent = info.disposal != 2;
        }
        m_frames.append(entry);
    }
}

int cls_lmGIF::of_Reset(QImage &canvas) {
    m_nextFrame = 0;
    return of_GetFrame(canvas, 0);
}

int cls_lmGIF::of_GetFrame(QImage &canvas, int frame) {
    if (!m_handle || canvas.format() != QImage::Format_RGB32) return -1;
    // Disposal 2 on the frame drawn last means restore to background: its rectangle is filled with
    // the back colour before drawing, or the whole canvas when the animation wraps to frame 0.
    if (m_nextFrame >= 0 && m_last.disposal == 2) {
        const QRect box = frame == 0 ? canvas.rect()
                                     : QRect(m_last.left, m_last.top, m_last.width, m_last.height);
        QPainter(&canvas).fillRect(box, m_backColor);
    }
    // Frame 0 and frames outside the table are never drawn transparent; they get the back colour
    // and flag 0.
    const bool transparent =
        frame > 0 && frame < m_frames.size() && m_frames[frame].drawTransparent;
    const quint32 color =
        transparent ? m_frames[frame].keyColor : controls::oleFromColor(m_backColor);
    // The library writes 32-bit pixels straight into the canvas's buffer, so only RGB32 canvases
    // are accepted; bits() detaches a shared canvas first.
    lmGIF_DC dc{reinterpret_cast<uint32_t *>(canvas.bits()), canvas.width(), canvas.height(),
                int32_t(canvas.bytesPerLine())};
    if (!m_gif.GetFrame(m_handle, &dc, qint16(frame), color, transparent ? 1 : 0)) return -1;
    m_nextFrame = frame;
    m_lastTime = m_clock->seconds();
    readFrameInfo(frame, m_last);
    return 0;
}

int cls_lmGIF::of_Play(QImage &canvas) {
    // Delays are in hundredths of a second, like elapsed below. Example: speed 150 makes the
    // factor 0.5, so a delay of 10 waits 5.
    float wait = m_last.delay;
    if (wait != 0) wait *= 1 - m_speedFactor;
    const double elapsed = std::fabs(m_clock->seconds() - m_lastTime) * 100;
    if (elapsed < wait) return m_nextFrame;
    const double due = m_lastTime + wait / 100;
    if (of_GetFrame(canvas, m_nextFrame) < 0) return -1;
    // The next frame is timed from when this one was due, so host ticks that miss the frame
    // times do not slow the animation down. A host more than a frame late starts afresh
    // instead of racing to catch up.
    if (elapsed < 2 * wait) m_lastTime = due;
    // Wraps to frame 0, whose drawing erases the whole canvas when the last frame had disposal 2.
    if (++m_nextFrame >= of_GetFrameCount()) m_nextFrame = 0;
    return m_nextFrame;
}

int cls_lmGIF::of_SetSpeed(int speed) {
    if (speed < MinSpeed || speed > MaxSpeed) return -1;
    m_speedFactor = (speed - 100) / 100.0f;
    return 0;
}

int cls_lmGIF::of_GetFrameCount() const {
    return m_handle ? m_gif.FrameCount(m_handle) : 0;
}

bool cls_lmGIF::readFrameInfo(int frame, FrameInfo &info) const {
    quint16 left, top, width, height, delay, transparent, disposal;
    if (!m_gif.GetFrameInfo(m_handle, qint16(frame), &left, &top, &width, &height, &delay,
                            &transparent, &disposal))
        return false;
    // The library's no-transparency marker becomes -1, the value buildFrameTable tests for.
    const int transparentIndex = transparent == LMGIF_NO_TRANSPARENCY ? -1 : transparent;
    info = {left, top, width, height, delay, transparentIndex, disposal};
    return true;
}
