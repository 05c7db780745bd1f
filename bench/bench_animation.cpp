// One tick of the page's object timer with 50 flying titles on a 1920x1080 page, beside
// one repaint of the whole page window. The Ratio case times the two alternately and
// reports tick / repaint as a counter (goal: 1.5 or less). The flights run on a clock
// turned by one tick interval per tick, so every tick moves every title.
#include "animation/AnimationClock.h"
#include "animation/cls_Fly.h"
#include "document/cls_IOExtData.h"
#include "document/cls_IOItem.h"
#include "page/frm_Page.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int Objects = 50;

class TurnedClock : public IAnimationClock {
public:
    qint64 milliseconds() const override { return now; }
    qint64 now = 0;
};

struct Sample {
    QTemporaryDir dir;
    QString folder = dir.path() + QLatin1Char('/');
    TurnedClock clock;
    std::unique_ptr<frm_Page> page = std::make_unique<frm_Page>();

    Sample() {
        cls_IOExtData extData;
        extData.of_Register(folder);
        const QString text = extData.of_SetData(QStringLiteral("Flying!"));
        QString file = QStringLiteral("[Page]\nProduct=QLO\nVersion=1.01\nText=Bench\nCount=%1\n")
                           .arg(Objects);
        for (int i = 0; i < Objects; ++i) {
            // Ten rows of five; each flies in and out at its own angle, for ever.
            const int left = 600 + (i % 5) * 5400, top = 600 + (i / 5) * 1500;
            file += QStringLiteral("[Control_%1]\nObjType=lbl_ObjTitle\nAction=-1`~0`~0`~0\n"
                                   "Object=%2`~%3`~2400`~600\nText=%4\n"
                                   "Fly=0`~10`~%5`~0`~20`~`~10`~%6`~0`~0\n")
                        .arg(i)
                        .arg(left)
                        .arg(top)
                        .arg(text)
                        .arg(i * 37 % 360)
                        .arg(i * 53 % 360);
        }
        QFile out(folder + QStringLiteral("$QLO$_PGbench.INI"));
        if (!out.open(QIODevice::WriteOnly) || out.write(file.toUtf8()) < 0) return;
        out.close();
        page->icls_Objects.setClock(clock);
        page->of_Load(out.fileName());
        page->resize(1920, 1080);
        page->show();
        page->of_Go(-1, 0, 0);
        QApplication::processEvents();
    }

    void tick() {
        clock.now += cls_Fly::DefaultTickInterval;
        page->tm_Timer_Timer();
        QApplication::processEvents(); // paints what the moves uncovered and covered
    }
    void repaint() { page->repaint(); }
};

// Made on first use and gone before the application object.
std::unique_ptr<Sample> g_sample;

Sample &sample() {
    if (!g_sample) g_sample = std::make_unique<Sample>();
    return *g_sample;
}

void BM_FlyTick(benchmark::State &state) {
    for (auto _ : state)
        sample().tick();
}
BENCHMARK(BM_FlyTick)->Unit(benchmark::kMillisecond);

void BM_FullRepaint(benchmark::State &state) {
    for (auto _ : state)
        sample().repaint();
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

void BM_TickToRepaintRatio(benchmark::State &state) {
    qint64 tick = 0, repaint = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        sample().tick();
        tick += timer.nsecsElapsed();
        timer.restart();
        sample().repaint();
        repaint += timer.nsecsElapsed();
    }
    state.counters["ratio"] = repaint > 0 ? double(tick) / double(repaint) : 0;
}
BENCHMARK(BM_TickToRepaintRatio)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_sample.reset();
    benchmark::Shutdown();
    return 0;
}
