#pragma once

#include "controls/ControlClock.h"

#include <QColor>
#include <QImage>
#include <QList>

struct GifLibrary;

// Plays the GIF of one lmGIF reader object onto a canvas (a QImage::Format_RGB32 image of
// the GIF's logical screen size): frame timing by the frames' delays and the speed, the
// disposal of the last drawn frame, and transparent frames drawn over what is there.
// Results: 0 or a frame index, -1 on failure.
class cls_lmGIF {
public:
    static constexpr int MinSpeed = 5;
    static constexpr int MaxSpeed = 500;

    cls_lmGIF(const GifLibrary &gif, controls::ControlClock &clock);
    ~cls_lmGIF();
    cls_lmGIF(const cls_lmGIF &) = delete;
    cls_lmGIF &operator=(const cls_lmGIF &) = delete;

    // Reads the file into a fresh reader object. On success it replaces the GIF held so far,
    // the canvas takes the logical screen size and shows frame 0. On failure (-1) the GIF
    // held so far and the canvas stay as they were; a logical screen too large for a canvas
    // (beyond the image reader's allocation limit) fails too.
    int of_ReadGIFFile(QImage &canvas, const QString &file);
    // Frame 0 onto the canvas; it becomes the next frame to play.
    int of_Reset(QImage &canvas);
    // Disposes of the last drawn frame, then draws frame n.
    int of_GetFrame(QImage &canvas, int frame);
    // Draws the next frame once the shown one has stayed its delay, counted from when it was
    // due; the next frame's index.
    int of_Play(QImage &canvas);
    // 100 = the GIF's own timing, 200 = no waiting; -1 outside MinSpeed..MaxSpeed.
    int of_SetSpeed(int speed);
    int of_GetFrameCount() const;
    bool of_IsGIFTransparent() const { return m_isTransparent; }
    void of_SetBackColor(const QColor &color) { m_backColor = color; }
    void setClock(controls::ControlClock &clock) { m_clock = &clock; }

private:
    struct FrameInfo {
        int left = 0, top = 0, width = 0, height = 0;
        int delay = 0;             // hundredths of a second
        int transparentIndex = -1; // -1: none
        int disposal = 0;
    };
    struct FrameEntry {
        quint32 keyColor = 0; // 0x00BBGGRR of the frame's transparent palette entry
        bool drawTransparent = false;
    };

    static QImage makeCanvas(int width, int height);
    bool readFrameInfo(int frame, FrameInfo &info) const;
    void buildFrameTable();

    const GifLibrary &m_gif;
    controls::ControlClock *m_clock;
    void *m_handle = nullptr;
    float m_speedFactor = 0;
    QColor m_backColor;
    FrameInfo m_last;
    bool m_isTransparent = false;
    int m_nextFrame = -1;
    double m_lastTime = 0;
    QList<FrameEntry> m_frames;
};
