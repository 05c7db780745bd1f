// The package as it leaves: a mail of ten 30-second voices compressed on a temporary copy
// and wrapped into the runner file, and the runner file started as a recipient starts it,
// timed from the start to the moment it asks the browser (a recording xdg-open first on
// PATH notes the time) to open the mail. Counters give the sizes of what is sent.
#include "document/cls_Zip.h"
#include "send/OutgoingPackage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// qFatal ends the whole program, because every benchmark here depends on these files.
void write(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// 8 kHz 8-bit mono, the recorder's format; the codec's speed does not depend on the sound.
QByteArray voice(int seconds, quint32 seed) {
    // 30 seconds at 8000 one-byte samples per second gives 240000 sample bytes.
    const quint32 samples = quint32(seconds) * 8000;
    QByteArray wave("RIFF");
    auto put32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            wave.append(char(v >> 8 * i));
    };
    // The RIFF size is the whole file minus its first 8 bytes. That is 36 header bytes plus the
    // samples, so 240036 for 30 seconds.
    put32(36 + samples);
    wave.append("WAVEfmt ");
    put32(16);
    wave.append("\x01\x00\x01\x00", 4);
    put32(8000);
    put32(8000);
    wave.append("\x01\x00\x08\x00", 4);
    wave.append("data");
    put32(samples);
    quint32 state = seed;
    for (quint32 i = 0; i < samples; ++i) {
        // A linear congruential step. Its top six bits give 0 to 63, so every sample falls between
        // 96 and 159.
        state = state * 1664525u + 1013904223u;
        wave.append(char(96 + (state >> 26)));
    }
    return wave;
}

struct Sample {
    QTemporaryDir dir;
    QString package;

    Sample() : package(dir.path() + "/Outbox/Mail.qlo") {
        const QString mail = dir.path() + "/mail/";
        QDir().mkpath(mail);
        QDir().mkpath(dir.path() + "/Outbox");
        // The mail description lists all ten pages, for example Page_0=$QLO$_PG0.INI. It is
        // written after the loop so that it holds every page name.
        QByteArray pages = "[Page]\nCount=10\n";
        for (int n = 0; n < 10; ++n) {
            const QByteArray page = "$QLO$_PG" + QByteArray::number(n) + ".INI";
            pages += "Page_" + QByteArray::number(n) + "=" + page + "\n";
            write(mail + page, "[Page]\nProduct=QLO\nVersion=1.01\nSound=snd" +
                                   QByteArray::number(n) + ".wav\n");
            // Each page's seed, 7 + n, gives each voice different bytes.
            write(mail + "snd" + QString::number(n) + ".wav", voice(30, 7 + n));
        }
        write(mail + "$QLO$_Mail.ini",
              "[Mail]\nProduct=QLO\nVersion=1.04\nCompressAudio=1\n" + pages);
        write(mail + "$QLO$_Index.htm", "<html><body>mail</body></html>\n");
        if (cls_Zip().of_Zip(mail + "*.*", package, true) != 0) qFatal("cannot pack the mail");
        // These folders give the runner its own PATH, HOME, TMPDIR and XDG folders.
        for (const char *folder : {"bin", "tmp", "data", "config", "home", "out"})
            QDir(dir.path()).mkpath(folder);
        // The recording xdg-open writes the nanoseconds since the epoch to a file named after
        // itself, bin/xdg-open.time.
        write(dir.path() + "/bin/xdg-open", "#!/bin/sh\ndate +%s%N > \"$0.time\"\n");
        write(dir.path() + "/bin/xdg-mime", "#!/bin/sh\nexit 0\n");
        // Owner read, write and execute permissions let the runner start both scripts.
        for (const char *tool : {"/bin/xdg-open", "/bin/xdg-mime"})
            QFile::setPermissions(dir.path() + tool, QFileDevice::ReadOwner |
                                                         QFileDevice::WriteOwner |
                                                         QFileDevice::ExeOwner);
    }
};

Sample &sample() {
    static Sample made;
    return made;
}

// of_Build fills files. The counters after the loop read the files left by the last iteration.
void Outgoing_CompressAndRunner(benchmark::State &state) {
    OutgoingPackage::Files files;
    const QString out = sample().dir.path() + "/out";
    for (auto _ : state)
        if (OutgoingPackage::of_Build(sample().package, out, true, files) != 0)
            state.SkipWithError("the outgoing package failed");
    // package_KB is the packed mail as given, sent_KB is the package that of_Build produced, and
    // runner_KB is the runner file.
    state.counters["package_KB"] = double(QFileInfo(sample().package).size()) / 1e3;
    state.counters["sent_KB"] = double(QFileInfo(files.package).size()) / 1e3;
    state.counters["runner_KB"] = double(QFileInfo(files.runner).size()) / 1e3;
}

void Runner_StartToBrowser(benchmark::State &state) {
    OutgoingPackage::Files files;
    const QString root = sample().dir.path();
    // The package is built once before the loop, so only the runner's run is timed.
    if (OutgoingPackage::of_Build(sample().package, root + "/out", true, files) != 0)
        return state.SkipWithError("the outgoing package failed");
    // An empty QProcessEnvironment passes only these variables to the runner. With the fake bin
    // first on PATH, xdg-open resolves to the recording script.
    QProcessEnvironment environment;
    environment.insert("PATH", root + "/bin:/usr/bin:/bin");
    environment.insert("HOME", root + "/home");
    environment.insert("TMPDIR", root + "/tmp");
    environment.insert("XDG_DATA_HOME", root + "/data");
    environment.insert("XDG_CONFIG_HOME", root + "/config");
    for (auto _ : state) {
        // The old stamp is removed, so a missing stamp afterwards means this run never asked for
        // the browser.
        QFile::remove(root + "/bin/xdg-open.time");
        QProcess runner;
        runner.setProcessEnvironment(environment);
        // Milliseconds times 1000000 give nanoseconds since the epoch, the same scale as date's
        // %s%N, so the two can be subtracted.
        const qint64 start = QDateTime::currentMSecsSinceEpoch() * 1000000;
        QElapsedTimer clock;
        clock.start();
        runner.start(files.runner, {});
        runner.waitForFinished(-1);
        QFile stamp(root + "/bin/xdg-open.time");
        if (!stamp.open(QIODevice::ReadOnly)) {
            state.SkipWithError("the browser was never asked");
            break;
        }
        const qint64 asked = stamp.readAll().trimmed().toLongLong();
        // The iteration time is the stamp minus the start. For example, a stamp 250000000 ns after
        // start records 0.25 s.
        state.SetIterationTime(double(asked - start) / 1e9);
        // The folder is removed so each run finds nothing left there by the previous one.
        QDir(root + "/tmp/Quillo").removeRecursively();
    }
    state.counters["runner_KB"] = double(QFileInfo(files.runner).size()) / 1e3;
}

} // namespace

BENCHMARK(Outgoing_CompressAndRunner)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
// UseManualTime reports the SetIterationTime values instead of the loop's own timing.
BENCHMARK(Runner_StartToBrowser)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
