// The picture control playing GIFs on a page window (offscreen platform):
//  - Blit: one QPainter::drawImage of an opaque picture, the yardstick for the others;
//  - PicRepaint: repainting a picture control whose frame is ready, on a 1920x1080 page;
//  - PicStep: one animation step (the reader paints the frame onto the canvas, the control
//    composes it and repaints), opaque and with a see-through background;
//  - Playback: a 200-frame GIF played in real time by a host timer at the default speed,
//    counting frames shown, frames skipped and how late each one came.
// Sizes: 1920x1080 (the picture fills the page) and 320x240 (a picture on the page).
#include "controls/lmPic.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int PageWidth = 1920, PageHeight = 1080;

// Colour fields that move from frame to frame, with index 0 (the transparent one where
// asked) around a moving disc, so frames compress as ordinary animations do.
GifPixelType pixelAt(int x, int y, int frame, bool withHoles) {
    const int dx = x - (40 + frame * 7) % 600, dy = y - 120;
    if (withHoles && dx * dx + dy * dy > 90 * 90 && ((x / 16 + y / 16) & 1)) return 0;
    const double v = 128 + 60 * std::sin(x * 0.013 + frame * 0.2) + 50 * std::cos(y * 0.021);
    return GifPixelType(std::clamp(int(v), 1, 255));
}

// delay in hundredths of a second; transparent: index 0 is see-through and frames are
// cleared to the background (disposal 2) before the next.
bool writeGif(const QString &path, int width, int height, int frames, int delay, bool transparent) {
    int error = 0;
    GifFileType *gif = EGifOpenFileName(path.toLocal8Bit().constData(), false, &error);
    if (!gif) return false;
    ColorMapObject *map = GifMakeMapObject(256, nullptr);
    for (int c = 0; c < 256; ++c)
        map->Colors[c] = {GifByteType(c), GifByteType((c * 3) & 0xFF), GifByteType(255 - c)};
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, width, height, 8, 0, map);
    std::vector<GifPixelType> row(size_t(width), 0);
    for (int f = 0; f < frames; ++f) {
        GraphicsControlBlock control{transparent ? DISPOSE_BACKGROUND : DISPOSAL_UNSPECIFIED, false,
                                     delay, transparent ? 0 : NO_TRANSPARENT_COLOR};
        GifByteType bytes[4];
        EGifGCBToExtension(&control, bytes);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, bytes);
        EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                row[size_t(x)] = pixelAt(x, y, f, transparent);
            EGifPutLine(gif, row.data(), width);
        }
    }
    GifFreeMapObject(map);
    return EGifCloseFile(gif, &error) == GIF_OK;
}

// The pictures, written once per run into a folder removed at the end.
class Pictures {
public:
    static Pictures &get() {
        static Pictures pictures;
        return pictures;
    }
    // An 8-frame GIF of the given size; opaque, or see-through with disposal 2.
    QString animation(int width, int height, bool transparent) {
        const QString path = m_dir.filePath(QStringLiteral("anim-%1x%2-%3.gif")
                                                .arg(width)
                                                .arg(height)
                                                .arg(transparent ? "holes" : "solid"));
        if (!QFile::exists(path) && !writeGif(path, width, height, 8, 4, transparent))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return path;
    }
    // 200 frames of 640x480 at the given delay.
    QString longAnimation(int delay) {
        const QString path = m_dir.filePath(QStringLiteral("long-%1.gif").arg(delay));
        if (!QFile::exists(path) && !writeGif(path, 640, 480, 200, delay, false))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return path;
    }

private:
    QTemporaryDir m_dir;
};

// A shown 1920x1080 page with a picture control on it, at the top-left corner.
struct Page {
    Page(int width, int height, const QString &file, bool seeThrough) {
        page.resize(PageWidth, PageHeight);
        page.setAutoFillBackground(true);
        picture = new lmPic(&page);
        picture->setGeometry(0, 0, width, height);
        picture->setBackStyle(seeThrough ? 0 : 1);
        picture->setPictureFile(file);
        page.show();
        QApplication::processEvents();
    }
    QWidget page;
    lmPic *picture = nullptr;
};

void reportArea(benchmark::State &state, int width, int height) {
    state.SetItemsProcessed(int64_t(state.iterations()) * width * height);
    state.SetLabel(QStringLiteral("%1x%2").arg(width).arg(height).toStdString());
}

// Argument pairs: width, height.
void Blit(benchmark::State &state) {
    const int width = int(state.range(0)), height = int(state.range(1));
    QImage frame(width, height, QImage::Format_RGB32);
    frame.fill(QColor(10, 120, 200));
    QImage page(PageWidth, PageHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&page);
        painter.drawImage(0, 0, frame);
        painter.end();
        benchmark::DoNotOptimize(page.constBits());
    }
    reportArea(state, width, height);
}

void PicRepaint(benchmark::State &state) {
    const int width = int(state.range(0)), height = int(state.range(1));
    Page page(width, height, Pictures::get().animation(width, height, false), false);
    for (auto _ : state)
        page.picture->repaint();
    reportArea(state, width, height);
}

// Third argument: 1 for the see-through GIF on a see-through control.
void PicStep(benchmark::State &state) {
    const int width = int(state.range(0)), height = int(state.range(1));
    const bool seeThrough = state.range(2) != 0;
    Page page(width, height, Pictures::get().animation(width, height, seeThrough), seeThrough);
    page.picture->setSpeed(200); // every Play draws the next frame
    int failures = 0;
    for (auto _ : state) {
        failures += page.picture->Play() != 0;
        page.picture->repaint();
    }
    if (failures) state.SkipWithError("Play failed");
    reportArea(state, width, height);
    state.counters["frames_per_s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// Arguments: the frames' delay in hundredths of a second, and the host's tick in ms. The
// host calls Play at Speed 100 on every tick and repaints on the event loop, as a page
// does; a page at its default speed ticks every 120 ms, the 1 ms tick shows the control's
// own cost.
void Playback(benchmark::State &state) {
    const int delay = int(state.range(0)), tickMs = int(state.range(1));
    Page page(640, 480, Pictures::get().longAnimation(delay), false);
    lmPic &picture = *page.picture;
    const int frames = picture.Frames();
    for (auto _ : state) {
        picture.Reset();
        QElapsedTimer clock;
        std::vector<double> shownAt; // seconds from the start, per frame change
        int lastFrame = picture.Frame();
        int skipped = 0;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        QEventLoop loop;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            picture.Play();
            if (picture.Frame() != lastFrame) {
                skipped += (picture.Frame() - lastFrame + frames) % frames - 1;
                lastFrame = picture.Frame();
                shownAt.push_back(clock.nsecsElapsed() / 1e9);
                if (int(shownAt.size()) == frames) loop.quit();
            }
        });
        clock.start();
        tick.start(tickMs);
        loop.exec();
        tick.stop();

        double worstLate = 0;
        for (size_t i = 0; i < shownAt.size(); ++i)
            worstLate = std::max(worstLate, shownAt[i] - double(i + 1) * delay / 100.0);
        const double total = shownAt.back();
        const double nominal = frames * delay / 100.0;
        state.SetIterationTime(total);
        state.counters["frames"] = double(shownAt.size());
        state.counters["skipped"] = skipped;
        state.counters["nominal_s"] = nominal;
        state.counters["played_s"] = total;
        state.counters["slower_%"] = 100 * (total / nominal - 1);
        state.counters["mean_frame_ms"] = 1000 * total / double(shownAt.size());
        state.counters["worst_late_ms"] = 1000 * worstLate;
    }
}

BENCHMARK(Blit)->Args({1920, 1080})->Args({320, 240})->Unit(benchmark::kMicrosecond);
BENCHMARK(PicRepaint)->Args({1920, 1080})->Args({320, 240})->Unit(benchmark::kMicrosecond);
BENCHMARK(PicStep)
    ->Args({1920, 1080, 0})
    ->Args({320, 240, 0})
    ->Args({1920, 1080, 1})
    ->Args({320, 240, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Playback)->Args({2, 1})->Args({15, 120})->Iterations(1)->UseManualTime()->Unit(
    benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
