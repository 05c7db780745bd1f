// The load measure of a big mail: `load_mail make FILE.qlo` writes a mail of 200 pages with
// 20 objects each, a 50 MB voice and 300 pictures; `load_mail run FILE.qlo` opens it in the
// program's main window, saves it, plays it in the player and closes it, printing the time
// and the peak memory after each step. bench/load.sh runs both and the Web export.
#include "app/frm_Quillo.h"
#include "app/mail/cls_Pages.h"
#include "app/ProgramParts.h"
#include "document/cls_IOExtData.h"
#include "document/cls_Zip.h"
#include "document/MailDescription.h"
#include "document/MailParameters.h"
#include "platform/MessageBox.h"
#include "platform/Services.h"
#include "player/frm_QLOPlayer.h"
#include "util/ScratchFolder.h"

#include <cmath>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <sys/resource.h>

namespace {

// 200 pages of 20 objects give 4000 objects in the mail.
constexpr int Pages = 200;
constexpr int ObjectsPerPage = 20;
constexpr int Pictures = 300;
constexpr qint64 VoiceBytes = 50 * 1000 * 1000;
const QString D = QStringLiteral("`~");

// Any open or short-write failure aborts the whole program through qFatal.
void write(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// 22.05 kHz 16-bit mono: a tone that wanders, about 19 minutes for 50 MB.
void writeVoice(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    // The 44 header bytes count toward VoiceBytes, so the file is exactly 50,000,000 bytes long
    // with 49,999,956 bytes of samples.
    const quint32 data = quint32(VoiceBytes - 44);
    QByteArray header("RIFF");
    auto put = [&](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            header.append(char(value >> 8 * i));
    };
    put(36 + data, 4);
    header.append("WAVEfmt ");
    // Header fields: fmt size 16, PCM, one channel, 22050 Hz, byte rate 44100 (22050 × 2), 2 bytes
    // per frame and 16 bits per sample.
    put(16, 4), put(1, 2), put(1, 2), put(22050, 4), put(44100, 4), put(2, 2), put(16, 2);
    header.append("data");
    put(data, 4);
    file.write(header);
    // A 1 MiB block is refilled on every pass, with the phase carried over between passes. 47 full
    // blocks make 49,283,072 bytes, and the last write is cut to the remaining 716,884.
    QByteArray block(1 << 20, Qt::Uninitialized);
    double phase = 0;
    for (qint64 left = data; left > 0; left -= block.size()) {
        for (qsizetype i = 0; i + 1 < block.size(); i += 2) {
            phase += 0.06 + 0.03 * std::sin(phase / 5000);
            const qint16 sample = qint16(9000 * std::sin(phase));
            // Samples are little-endian, low byte first.
            block[i] = char(sample & 0xff);
            block[i + 1] = char(sample >> 8);
        }
        file.write(block.constData(), qMin<qint64>(left, block.size()));
    }
}

// Each picture is a 320×240 gradient whose hues depend on its number, with 12 coloured squares on
// top, saved as JPEG at quality 80. Number 10, for example, starts at hue 370 % 360 = 10.
void writePicture(const QString &path, int number) {
    QImage image(320, 240, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 320, 240);
    gradient.setColorAt(0, QColor::fromHsv(number * 37 % 360, 200, 230));
    gradient.setColorAt(1, QColor::fromHsv(number * 91 % 360, 120, 90));
    painter.fillRect(image.rect(), gradient);
    for (int i = 0; i < 12; ++i)
        painter.fillRect((number * 13 + i * 29) % 300, i * 20, 20, 20, QColor(i * 20, 80, 200));
    painter.end();
    if (!image.save(path, "JPG", 80)) qFatal("cannot write %s", qPrintable(path));
}

// A small RTF document with one font and one colour, in which "happy birthday" is red and bold.
QString rtf(int page, int object) {
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                          "{\\colortbl;\\red200\\green0\\blue0;}\\f0\\fs24 Page %1, "
                          "message %2: \\cf1\\b happy birthday\\b0\\cf0  and many more.\\par}")
        .arg(page)
        .arg(object);
}

// Objects sit on a grid of 5 columns 1800 apart and 4 rows 1200 apart; object 7 lands at left 3800
// and top 1400. object % 3 selects picture, title or message. A picture index is (page·7 + object)
// % 300, so page 3, object 6 uses pic27.jpg, and odd objects get -1 in the Action field. Title and
// message texts are stored through extData, and the string it returns follows "Text=".
QString objectSection(int page, int object, cls_IOExtData &extData) {
    const int left = 200 + (object % 5) * 1800, top = 200 + (object / 5) * 1200;
    QStringList lines;
    switch (object % 3) {
    case 0: {
        const int picture = (page * 7 + object) % Pictures;
        lines << QStringLiteral("ObjType=pic_ObjPicture")
              << QStringLiteral("Object=%1`~%2`~1500`~1100`~`~0`~0`~0`~0").arg(left).arg(top)
              << QStringLiteral("Picture=pic%1.jpg").arg(picture)
              << QStringLiteral("ImageDisplay=0`~0")
              << QStringLiteral("Action=0`~%1`~0`~0").arg(object % 2 ? -1 : 0);
        break;
    }
    case 1:
        lines << QStringLiteral("ObjType=lbl_ObjTitle")
              << QStringLiteral("Object=%1`~%2`~1700`~500`~16777215`~0`~0`~0`~0").arg(left).arg(top)
              << QStringLiteral("Text=") +
                     extData.of_SetData(QStringLiteral("Title %1.%2").arg(page).arg(object))
              << QStringLiteral("Font=Arial`~-1`~0`~18`~0`~0`~700")
              << QStringLiteral("Group1=255`~2`~1");
        break;
    default:
        lines << QStringLiteral("ObjType=pic_ObjMessage")
              << QStringLiteral("Object=%1`~%2`~1700`~1100`~16777215`~`~1`~`~").arg(left).arg(top)
              << QStringLiteral("Text=") + extData.of_SetData(rtf(page, object))
              << QStringLiteral("Font=Arial`~0`~0`~12`~0`~0`~400")
              << QStringLiteral("Group1=16777215");
    }
    // Each section starts with its [Control_N] header and ends with a newline, so sections can
    // simply be appended.
    return QStringLiteral("[Control_%1]\n").arg(object) + lines.join(QLatin1Char('\n')) +
           QLatin1Char('\n');
}

int make(const QString &mailFile) {
    // Returns 1 when no scratch folder could be had; the folder is not used until after this
    // check.
    const ScratchFolder work;
    const QString folder = work.path();
    if (folder.isEmpty()) return 1;
    writeVoice(folder + QStringLiteral("voice.wav"));
    for (int i = 0; i < Pictures; ++i)
        writePicture(folder + QStringLiteral("pic%1.jpg").arg(i), i);
    cls_IOExtData extData;
    // Registered before any objectSection call, because every title and message text goes through
    // of_SetData.
    extData.of_Register(folder);
    QStringList pageFiles;
    for (int page = 0; page < Pages; ++page) {
        // Count matches the number of sections appended below. The Object line's sixth field is a
        // number that differs for each page.
        QString text = QStringLiteral("[Page]\nProduct=QLO\nVersion=1.01\nText=Page %1\n"
                                      "Object=300`~300`~10500`~7500`~0`~%2`~0\nCount=%3\n")
                           .arg(page + 1)
                           .arg(0xF0E0C0 + page)
                           .arg(ObjectsPerPage);
        // Only the first page carries the voice.
        if (page == 0) text += QStringLiteral("Sound=voice.wav\n");
        for (int object = 0; object < ObjectsPerPage; ++object)
            text += objectSection(page, object, extData);
        // Names run from $QLO$_PG000.INI to $QLO$_PG199.INI, zero-padded to three digits.
        const QString name = QStringLiteral("$QLO$_PG%1.INI").arg(page, 3, 10, QLatin1Char('0'));
        write(folder + name, text.toUtf8());
        pageFiles << name;
    }
    MailParameters parameters;
    parameters.Subject = QStringLiteral("A big mail");
    // The description lists the page files, then every file in the folder is zipped into mailFile.
    // A failure in either returns 1.
    if (MailDescription::write(folder, parameters, pageFiles) != 0 ||
        cls_Zip().of_Zip(folder + QStringLiteral("*.*"), mailFile, true) != 0)
        return 1;
    return 0;
}

// Prints each message box text to stderr and returns its default answer at once, so no dialog
// stops the run.
class SilentBoxes : public platform::IMessageBox {
public:
    int show(const platform::MessageBoxRequest &request) override {
        QTextStream(stderr) << "box: " << request.text << Qt::endl;
        return platform::defaultAnswer(request.buttons, request.defaultButton);
    }
};

// Runs events at least once, even for 0 ms, and keeps running them in slices of up to 50 ms until
// the time is up.
void settle(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    while (timer.elapsed() < milliseconds);
}

// The time printed is that since the previous step, because the timer restarts at the end.
// ru_maxrss is in kilobytes on Linux, so dividing by 1024 gives MB.
void step(const char *name, QElapsedTimer &timer, bool ok) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    QTextStream(stdout) << name << ": " << (ok ? "ok" : "FAILED") << ", " << timer.elapsed()
                        << " ms, peak memory " << usage.ru_maxrss / 1024 << " MB" << Qt::endl;
    timer.restart();
}

int run(const QString &mailFile) {
    SilentBoxes boxes;
    // Installed before the window is built, so any box raised from then on goes to stderr.
    platform::setMessageBox(&boxes);
    ProgramParts parts;
    cls_Pages pages(parts);
    parts.setPlayerMail(&pages);
    frm_Quillo window(pages, parts, frm_Quillo::StartFacts{});
    window.Form_Load();
    window.show();
    // Lets the window finish showing before the timer starts, so startup is not counted as part of
    // opening.
    settle(200);

    QElapsedTimer timer;
    timer.start();
    const bool opened = pages.of_MailOpen(mailFile, QString()) == 0;
    // Pending events after the open run once and count toward its time.
    settle(0);
    step("open", timer, opened);
    const bool saved = pages.of_MailSave(false) == 0;
    step("save (descriptions and HTML of every page, package)", timer, saved);
    // The play step counts as started only if the command ran and a player now exists.
    const bool started = window.runCommand(QStringLiteral("mn_File_Run_Click")) && parts.player();
    settle(3000);
    step("play (player started, 3 s of playing)", timer, started);
    // The player is deleted before the mail closes.
    delete parts.player();
    const bool closed = pages.of_MailClose(true, true) == 0;
    step("close", timer, closed);
    // Exits with 0 only when all four steps succeeded.
    return opened && saved && started && closed ? 0 : 1;
}

} // namespace

// Any other command line prints the usage and exits with 2.
int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("make")) return make(arguments[2]);
    if (arguments.size() == 3 && arguments[1] == QLatin1String("run")) return run(arguments[2]);
    QTextStream(stderr) << "usage: load_mail make|run FILE.qlo" << Qt::endl;
    return 2;
}
