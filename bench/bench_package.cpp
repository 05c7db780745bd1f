// Packing and unpacking a generated 50-page mail of about 40 MB of mixed media with the
// program's package classes, side by side with Debian's `zip -r -q` and `unzip -q` on the
// same folder; saving and opening it as a mail, timed against the tools in the same run. The Policy
// cases pack the same folder with libzip alone under three compression choices, to show what
// storing already-compressed media gains. Every case reports the archive size as a counter; times
// are wall-clock (the tools run as child processes).
#include "document/cls_IOMail.h"
#include "document/cls_Unzip.h"
#include "document/cls_Zip.h"
#include "document/MailParameters.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cmath>
#include <zip.h>

namespace {

// The seed is mixed first so that nearby seeds start far apart. Each byte is the top byte of a
// linear congruential state, which gives bytes that deflate can hardly shrink.
QByteArray noise(qsizetype size, quint32 seed) {
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = seed * 2654435761u + 1;
    for (qsizetype i = 0; i < size; ++i) {
        state = state * 1664525u + 1013904223u;
        bytes[i] = char(state >> 24);
    }
    return bytes;
}

// 8 kHz 8-bit mono: a wandering tone with a little noise, as a recorded voice gives.
QByteArray voice(int seconds, quint32 seed) {
    const int samples = seconds * 8000;
    QByteArray wave("RIFF");
    auto put32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            wave.append(char(v >> 8 * i));
    };
    put32(36 + samples);
    wave.append("WAVEfmt ");
    put32(16);
    wave.append("\x01\x00\x01\x00", 4);
    put32(8000);
    put32(8000);
    wave.append("\x01\x00\x08\x00", 4);
    wave.append("data");
    put32(samples);
    const QByteArray hiss = noise(samples, seed);
    double phase = 0;
    // The phase step wanders between 0.01 and 0.09, so the tone's pitch drifts. Samples stay
    // around 128 ± 60, plus a small hiss.
    for (int i = 0; i < samples; ++i) {
        phase += 0.05 + 0.04 * std::sin(i / 4000.0 + seed);
        wave.append(char(128 + 60 * std::sin(phase) + (hiss[i] % 8)));
    }
    return wave;
}

// A bitmap-like picture: smooth gradients with light noise.
QByteArray bitmap(qsizetype size, quint32 seed) {
    // i / 3 % 256 climbs by one every three bytes and wraps every 768 bytes, with 0 to 3 of noise
    // added. For example, i = 300 gives 100 to 103. The "BM" prefix makes the result two bytes
    // longer than size.
    QByteArray bytes = noise(size, seed);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i / 3 % 256) + (bytes[i] & 3));
    return "BM" + bytes;
}

// The loop stops at the first size of 15000 bytes or more, so each script is a little over 15000.
QByteArray script(int page) {
    QByteArray text;
    while (text.size() < 15000)
        text += "function of_Fly" + QByteArray::number(page) +
                "(obj, x, y) {\n"
                "  if (document.getElementById) { obj.style.left = x + 'px'; "
                "obj.style.top = y + 'px'; }\n  setTimeout('of_Next()', 40);\n}\n";
    return text;
}

void write(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

struct MailFolder {
    QTemporaryDir dir;
    QString path;
    // bytes is the sum of every file written, used by the folder_MB counter and by the throughput
    // figure.
    qint64 bytes = 0;

    MailFolder() : path(dir.path() + "/mail/") {
        QDir().mkpath(path);
        auto add = [&](const QString &name, const QByteArray &content) {
            write(path + name, content);
            bytes += content.size();
        };
        add("$QLO$_Mail.ini", "[Mail]\nProduct=QLO\nVersion=1.04\n");
        add("$QLO$_ExtData.dat", script(0).repeated(6));
        for (int page = 0; page < 50; ++page) {
            const QString n = QString::number(page);
            // Each page names its media, as saving keeps only the files pages name.
            const QByteArray m = QByteArray::number(page % 10), p = QByteArray::number(page % 5);
            add("$QLO$_PG" + n + ".INI",
                "[Page]\nProduct=QLO\nVersion=1.01\nText=Page " + n.toUtf8() + "\nSound=snd" +
                    n.toUtf8() + ".wav\nPicture=pic" + n.toUtf8() + ".jpg\nMusicFile=music" + m +
                    ".mp3\n[Control_0]\nPicture=photo" + p + ".bmp\n[Control_1]\nPicture=anim" +
                    QByteArray::number(page % 20) + ".gif\n" + QByteArray(800, 'c'));
            add("$QLO$_" + n + ".js", script(page));
            add("$QLO$_ie" + n + ".htm", script(page).left(8000));
            add("$QLO$_nc" + n + ".htm", script(page).left(6000));
            add("snd" + n + ".wav", voice(30, page));
            add("pic" + n + ".jpg", noise(200 * 1024, 1000 + page));
        }
        // The shared media are 10 MiB of mp3, 5 MiB of bmp and 1000 KiB of gif. Together with 50 ×
        // 200 KiB of jpg and 50 voices of 240044 bytes, the folder comes to about 40 MB.
        for (int i = 0; i < 10; ++i)
            add("music" + QString::number(i) + ".mp3", noise(1 << 20, 2000 + i));
        for (int i = 0; i < 5; ++i)
            add("photo" + QString::number(i) + ".bmp", bitmap(1 << 20, 3000 + i));
        for (int i = 0; i < 20; ++i)
            add("anim" + QString::number(i) + ".gif", noise(50 * 1024, 4000 + i));
    }
};

MailFolder &mail() {
    static MailFolder folder;
    return folder;
}

// Scratch files sit beside the mail/ folder, not inside it, so they are never packed with the
// mail.
QString scratch(const QString &name) {
    return mail().dir.path() + '/' + name;
}

void report(benchmark::State &state, const QString &archive) {
    state.counters["archive_MB"] = double(QFileInfo(archive).size()) / 1e6;
    state.counters["folder_MB"] = double(mail().bytes) / 1e6;
    // Bytes processed are iterations times the folder size, which Google Benchmark reports as
    // throughput.
    state.SetBytesProcessed(state.iterations() * mail().bytes);
}

// The working directory makes "." mean the folder. A crash returns -1 instead of an exit code.
int runTool(const QString &program, const QStringList &arguments, const QString &folder) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    process.waitForFinished(-1);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void Pack_Quillo(benchmark::State &state) {
    const QString archive = scratch("quillo.qlo");
    for (auto _ : state)
        if (cls_Zip().of_Zip(mail().path + "*.*", archive, true) != 0)
            state.SkipWithError("packing failed");
    report(state, archive);
}

void Pack_ZipTool(benchmark::State &state) {
    const QString archive = scratch("tool.zip");
    for (auto _ : state) {
        // The old archive is removed untimed, because zip updates an existing archive instead of
        // replacing it.
        state.PauseTiming();
        QFile::remove(archive);
        state.ResumeTiming();
        if (runTool("zip", {"-r", "-q", archive, "."}, mail().path) != 0)
            state.SkipWithError("zip failed");
    }
    report(state, archive);
}

void Unpack_Quillo(benchmark::State &state) {
    const QString archive = scratch("quillo.qlo");
    // The archive is packed once, untimed, before the loop.
    cls_Zip().of_Zip(mail().path + "*.*", archive, true);
    const QString out = scratch("out-quillo");
    for (auto _ : state) {
        state.PauseTiming();
        // The output is cleared untimed, so every unpack writes into an empty folder.
        QDir(out).removeRecursively();
        QDir().mkpath(out);
        state.ResumeTiming();
        if (cls_Unzip().of_Unzip(archive, out) != 0) state.SkipWithError("unpacking failed");
    }
    report(state, archive);
}

void Unpack_UnzipTool(benchmark::State &state) {
    const QString archive = scratch("tool.zip");
    QFile::remove(archive);
    // The tool archive is rebuilt here, so this case works even when Pack_ZipTool was not run.
    runTool("zip", {"-r", "-q", archive, "."}, mail().path);
    const QString out = scratch("out-tool");
    for (auto _ : state) {
        state.PauseTiming();
        QDir(out).removeRecursively();
        QDir().mkpath(out);
        state.ResumeTiming();
        if (runTool("unzip", {"-q", archive, "-d", out}, mail().path) != 0)
            state.SkipWithError("unzip failed");
    }
    report(state, archive);
}

// The generated mail as an open mail's work folder, as the program keeps it.
struct OpenMail {
    // The work folder comes from of_Create. An empty result ends the program in the constructor.
    cls_IOMail io;
    QString folder = io.of_Create();
    QStringList pages;

    OpenMail() {
        if (folder.isEmpty()) qFatal("no work folder");
        for (const QString &name : QDir(mail().path).entryList(QDir::Files)) {
            // The file is removed first because QFile::copy does not overwrite an existing file.
            QFile::remove(folder + name);
            if (!QFile::copy(mail().path + name, folder + name))
                qFatal("cannot copy %s", qPrintable(name));
            if (name.startsWith("$QLO$_PG")) pages.append(name);
        }
    }
    // The destructor closes the work folder that of_Create opened.
    ~OpenMail() { io.of_Close(folder); }
};

double seconds(const QElapsedTimer &timer) {
    return double(timer.nsecsElapsed()) / 1e9;
}

// Saving the mail (its description written, unnamed files removed, the folder packed)
// against `zip -r` of the same work folder; ratio_to_zip is the goal's measure.
void SaveMail_AgainstZip(benchmark::State &state) {
    OpenMail open;
    QString mailFile = scratch("saved.qlo");
    const QString archive = scratch("saved-tool.zip");
    double save = 0, zip = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // Only the save goes into SetIterationTime. The zip run is timed afterwards into its own
        // total.
        if (open.io.of_Save(open.folder, mailFile, MailParameters{}, open.pages) != 0)
            state.SkipWithError("saving failed");
        const double took = seconds(timer);
        state.SetIterationTime(took);
        save += took;
        QFile::remove(archive);
        timer.restart();
        if (runTool("zip", {"-r", "-q", archive, "."}, open.folder) != 0)
            state.SkipWithError("zip failed");
        zip += seconds(timer);
    }
    // For example, 3 s of saving against 2 s of zip gives 1.5.
    state.counters["ratio_to_zip"] = save / zip;
    report(state, mailFile);
}

// Opening the saved mail (unpacked into a fresh work folder, its description checked and
// read) against `unzip` of the same package; ratio_to_unzip is the goal's measure.
void OpenMail_AgainstUnzip(benchmark::State &state) {
    QString mailFile = scratch("opened.qlo");
    {
        OpenMail open;
        if (open.io.of_Save(open.folder, mailFile, MailParameters{}, open.pages) != 0)
            qFatal("cannot save the mail");
    }
    const QString out = scratch("out-opened");
    double opening = 0, unzip = 0;
    for (auto _ : state) {
        cls_IOMail io;
        MailParameters parameters;
        bool compressed = false;
        QElapsedTimer timer;
        timer.start();
        // Only of_Open is timed. Closing and the unzip run fall outside the manual time.
        const QString folder = io.of_Open(mailFile, parameters, false, compressed);
        const double took = seconds(timer);
        if (folder.isEmpty()) state.SkipWithError("opening failed");
        state.SetIterationTime(took);
        opening += took;
        io.of_Close(folder);
        QDir(out).removeRecursively();
        QDir().mkpath(out);
        timer.restart();
        if (runTool("unzip", {"-q", mailFile, "-d", out}, mail().path) != 0)
            state.SkipWithError("unzip failed");
        unzip += seconds(timer);
    }
    state.counters["ratio_to_unzip"] = opening / unzip;
    report(state, mailFile);
}

// Compression choices for already-compressed media (jpg, gif, mp3); everything else is
// deflated at level 6 in every case.
enum Policy { StoreCompressedMedia = 0, DeflateAllLevel6 = 1, DeflateMediaLevel1 = 2 };

void Policy_LibzipOnly(benchmark::State &state) {
    const auto policy = Policy(state.range(0));
    const QString archive = scratch("policy.zip");
    const QStringList names = QDir(mail().path).entryList(QDir::Files);
    for (auto _ : state) {
        int error = 0;
        zip_t *out =
            zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        for (const QString &name : names) {
            zip_source_t *source =
                zip_source_file(out, QFile::encodeName(mail().path + name).constData(), 0, -1);
            const zip_int64_t index =
                zip_file_add(out, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
            // Media is chosen by file extension. wav, bmp, js, htm, INI and dat files are deflated
            // at level 6 under every policy.
            const bool media =
                name.endsWith(".jpg") || name.endsWith(".gif") || name.endsWith(".mp3");
            if (media && policy == StoreCompressedMedia)
                zip_set_file_compression(out, index, ZIP_CM_STORE, 0);
            else
                zip_set_file_compression(out, index, ZIP_CM_DEFLATE,
                                         media && policy == DeflateMediaLevel1 ? 1 : 6);
        }
        // libzip reads and compresses the added files during zip_close, so most of the timed work
        // happens here.
        if (zip_close(out) != 0) state.SkipWithError("libzip failed");
    }
    report(state, archive);
}

} // namespace

BENCHMARK(Pack_Quillo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(Pack_ZipTool)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(Unpack_Quillo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(Unpack_UnzipTool)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(SaveMail_AgainstZip)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(OpenMail_AgainstUnzip)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
// Each Arg runs as a separate case with its own counters.
BENCHMARK(Policy_LibzipOnly)
    ->Arg(StoreCompressedMedia)
    ->Arg(DeflateAllLevel6)
    ->Arg(DeflateMediaLevel1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    mail(); // generated once, outside every timing
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
