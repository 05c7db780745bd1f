// Writing the Web pages of a page of 20 objects (titles, messages, pictures) beside
// writing its page description, as the page save does both in one pass. The Ratio case
// times the two alternately and reports html / description as a counter (goal: 1.0 or
// less).
#include "controls/lmLabel.h"
#include "document/cls_IOPage.h"
#include "html/PageHtmlOutput.h"
#include "page/frm_Page.h"
#include "page/MessageFrame.h"
#include "page/StillPageController.h"
#include "page/Twips.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// Built once through sample() and shared by all three benchmarks, so every save in the run
// rewrites the same page file in the same temporary folder. Members are initialized in declaration
// order, and that order is needed here: folder is built from dir, and controller is built from
// folder.
struct Sample {
    QTemporaryDir dir;
    QString folder = dir.path() + QLatin1Char('/');
    StillPageController controller{folder, false};
    std::unique_ptr<frm_Page> page = std::make_unique<frm_Page>();
    QString pageFile;
    PageHtmlOutput html;

    // The page gets its handler and size before any object is created on it. The picture file is
    // written before the loop because the picture objects read it by path.
    Sample() {
        page->of_SetPageHandler(&controller);
        page->resize(800, 600);
        QImage picture(120, 90, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        picture.save(folder + QStringLiteral("tree.png"));
        for (int i = 0; i < 20; ++i) {
            // Five columns step by 500 and rows step by 1500, both starting at 200. For example, i
            // = 7 gives x = 200 + 500 * 2 = 1200 and y = 200 + 1500 * 1 = 1700.
            const double x = 200 + 500 * (i % 5), y = 200 + 1500 * (i / 5);
            // i % 3 cycles title, message, picture. That gives 7 titles (i = 0, 3, …, 18), 7
            // messages (i = 1, 4, …, 19) and 6 pictures (i = 2, 5, …, 17).
            switch (i % 3) {
            case 0: {
                auto *title = qobject_cast<lmLabel *>(page->icls_DragDrop.of_CreateTitle(
                    QStringLiteral("Title %1~tsecond~tthird").arg(i), x, y, false));
                title->setFont3D(1);
                break;
            }
            case 1: {
                auto *message =
                    qobject_cast<MessageFrame *>(page->icls_DragDrop.of_CreateMessage(x, y, true));
                QTextCursor cursor(message->text()->document());
                QTextCharFormat bold;
                bold.setFontWeight(QFont::Bold);
                // Each message gets six paragraphs, each a bold run followed by a plain run, so
                // the saved output has to switch formats inside one line.
                for (int line = 0; line < 6; ++line) {
                    cursor.insertText(QStringLiteral("A line of the message, "), bold);
                    cursor.insertText(QStringLiteral("with plain words after it."),
                                      QTextCharFormat());
                    cursor.insertBlock();
                }
                break;
            }
            default:
                page->icls_DragDrop.of_CreatePicture(folder + QStringLiteral("tree.png"), x, y);
            }
        }
        // The page file is created once here, and every later save overwrites it.
        pageFile = cls_IOPage().of_Create(folder, QString());
    }

    // Page 2 of 3, so no static files are copied.
    int saveDescription() {
        // Clearing the HTML output makes this save write only the description. saveBoth sets the
        // output again, which lets the two calls alternate on one page without rebuilding it.
        page->of_SetHtmlOutput(nullptr);
        return page->of_Save(1, 2, pageFile);
    }
    int saveBoth() {
        page->of_SetHtmlOutput(&html);
        return page->of_Save(1, 2, pageFile);
    }
};

// The function-local static is built on first use and kept until the program exits.
Sample &sample() {
    static Sample s;
    return s;
}

void BM_PageDescription(benchmark::State &state) {
    for (auto _ : state)
        if (sample().saveDescription() != 0) state.SkipWithError("save failed");
}
BENCHMARK(BM_PageDescription)->Unit(benchmark::kMillisecond);

void BM_PageDescriptionAndHtml(benchmark::State &state) {
    for (auto _ : state)
        if (sample().saveBoth() != 0) state.SkipWithError("save failed");
}
BENCHMARK(BM_PageDescriptionAndHtml)->Unit(benchmark::kMillisecond);

// The HTML's own share: (both - description) / description.
void BM_HtmlToDescriptionRatio(benchmark::State &state) {
    // Nanosecond totals are summed over all iterations, and the ratio is taken once after the
    // loop. For example, totals of 10 ms for the description and 13 ms for both give a ratio of
    // 0.3.
    qint64 description = 0, both = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        sample().saveDescription();
        description += timer.nsecsElapsed();
        timer.restart();
        sample().saveBoth();
        both += timer.nsecsElapsed();
    }
    state.counters["ratio"] =
        description > 0 ? double(both - description) / double(description) : 0;
}
BENCHMARK(BM_HtmlToDescriptionRatio)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    // The offscreen platform lets widgets exist without a display. It must be set before
    // QApplication is constructed, because QApplication reads the variable at construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
