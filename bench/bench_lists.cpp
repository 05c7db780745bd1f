// Importing a 5 000-contact vCard file into an address book that already holds 1 000
// rows, as the list editor does: the rows go into its display of seven picture rows.
// The goal is under two seconds a run; times are wall-clock.
#include "lists/AddressCards.h"
#include "lists/cls_List.h"
#include "lists/cls_PicList.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Contacts = 5000;
constexpr int Existing = 1000;
constexpr int VisibleRows = 7;

QByteArray cards() {
    QByteArray text;
    // FN takes i * 7919 % 5000. Because 7919 shares no factor with 5000, every number from 0 to
    // 4999 appears exactly once, but out of order. For example, i = 1 gives Contact 2919.
    for (int i = 0; i < Contacts; ++i)
        text += "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Contact " +
                QByteArray::number(i * 7919 % Contacts) + "\r\nN:Contact;" + QByteArray::number(i) +
                ";;;\r\nEMAIL;TYPE=INTERNET:c" + QByteArray::number(i) +
                "@example.org\r\nTEL:+1 555 " + QByteArray::number(i) +
                "\r\nNOTE:Met at the fair\\, table " + QByteArray::number(i) + "\r\nEND:VCARD\r\n";
    return text;
}

// The vCard file is written once, before the loop. Each iteration builds a fresh display and list
// with timing paused, so only importFile is measured.
void importContacts(benchmark::State &state) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("contacts.vcf"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(cards()) < 0) {
        state.SkipWithError("cannot write the vCard file");
        return;
    }
    out.close();
    QWidget window;
    for (auto _ : state) {
        state.PauseTiming();
        cls_PicList display;
        // The labels are parented to window, which lets them be found and deleted through window's
        // children at the end of each iteration.
        for (int v = 0; v < VisibleRows; ++v)
            display.AddRowControls(new QLabel(&window), new QLabel(&window));
        display.AddTitle(QStringLiteral("Name"));
        cls_List list;
        list.of_Register(&display);
        QStringList rows;
        for (int i = 0; i < Existing; ++i)
            rows << QStringLiteral("Known %1\tk%1@example.org\t\t").arg(i);
        list.of_AddRows(rows);
        state.ResumeTiming();
        const auto result = addresscards::importFile(file, list);
        // The import counts as failed if it gives no result, or if it reports any number other
        // than all 5000 added. The 1000 existing rows are not part of that count.
        if (!result || result->added != Contacts) state.SkipWithError("contacts were left out");
        state.PauseTiming();
        // The labels are deleted with timing paused, so window does not pile up seven more labels
        // each iteration.
        qDeleteAll(window.findChildren<QLabel *>());
        state.ResumeTiming();
    }
}
// Three iterations are timed by the wall clock.
BENCHMARK(importContacts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
