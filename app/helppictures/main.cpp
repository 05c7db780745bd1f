// Draws the picture of every window the help describes, in both languages, from the real
// windows on the offscreen platform, and writes the help's "Contacting us" pages with the
// program's contact addresses. Arguments: the source's resources folder and the program
// folder of the build.
#include "app/helppictures/HelpWindows.h"

#include "document/cls_ProductInfo.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "platform/AppFolder.h"
#include "platform/MessageBox.h"
#include "platform/Services.h"

#include <chrono>
#include <cstdlib>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

namespace {

const char *const kLanguages[] = {"en", "ja"};

// Writes data unless the file holds it already, so an unchanged picture keeps its time.
bool writeIfChanged(const QString &path, const QByteArray &data) {
    QFile old(path);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == data) return true;
    old.close();
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A program folder of its own, so that making the windows leaves the build's untouched: the
// shipped data, the interface pictures the build drew, and settings that keep the splash
// and the wizard away.
bool prepareHome(const QString &home, const QString &resources, const QString &program) {
    if (!platform::seedFolder(resources, home)) return false;
    const QStringList pictures = {"*.bmp", "*.gif", "*.ico", "*.cur", "*.png"};
    for (const QFileInfo &picture : QDir(program).entryInfoList(pictures, QDir::Files))
        QFile::copy(picture.filePath(), home + QLatin1Char('/') + picture.fileName());
    QDir().mkpath(home + QStringLiteral("/User"));
    QFile settings(home + QStringLiteral("/User/User.INI"));
    if (!settings.open(QIODevice::WriteOnly)) return false;
    settings.write("[Startup]\nHideSplash=1\nHideWizard=1\n");
    qputenv("QUILLO_HOME", QFile::encodeName(home));
    platform::resetAppFolder();
    return true;
}

// A few people and days of the user's own, in the language of the pictures, so that the
// address book and the special days show rows as a user's do; the special days show all of
// the user's own days, as when they are edited.
bool writeSamples(const QString &home, int language) {
    const bool japanese = language == 1;
    const QString people =
        japanese ? QStringLiteral("QLO\t1.01\r\n"
                                  "山田 花子\thanako@example.org\t03-1234-5678\t大学の友だち\r\n"
                                  "鈴木 一郎\tichiro@example.org\r\n")
                 : QStringLiteral("QLO\t1.01\r\n"
                                  "Anna Miller\tanna@example.org\t555 0134\tfrom college\r\n"
                                  "Tom Baker\ttom@example.org\r\n");
    const QString days = japanese ? QStringLiteral("QLO\t1.01\r\n"
                                                   "花子の誕生日\t8888/05/20\r\n"
                                                   "結婚記念日\t8888/09/12\r\n")
                                  : QStringLiteral("QLO\t1.01\r\n"
                                                   "Anna's birthday\t8888/05/20\r\n"
                                                   "Wedding anniversary\t8888/09/12\r\n");
    const QByteArray settings = "[Special Days]\r\nBefore=1\r\nAfter=7\r\nDisplayAll=1\r\n"
                                "File_0=Private\r\n";
    const QString folder = home + QStringLiteral("/_file/");
    QDir().mkpath(folder);
    bool written = true;
    for (const auto &[name, content] : {std::pair{QStringLiteral("private.nad"), people.toUtf8()},
                                        std::pair{QStringLiteral("Private.day"), days.toUtf8()},
                                        std::pair{QStringLiteral("private.ini"), settings}}) {
        QFile file(folder + name);
        written =
            file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && written;
    }
    return written;
}

// A window that speaks up while it is made or shown (no sound device on the build machine,
// for one) would stop the build on a modal box: its message is printed instead and
// answered with the default.
class PrintedMessages final : public platform::IMessageBox {
public:
    int show(const platform::MessageBoxRequest &request) override {
        QTextStream(stderr) << "quillo_help_pictures: a window said: " << request.text << '\n';
        return platform::defaultAnswer(request.buttons, request.defaultButton);
    }
};

QByteArray pictureOf(QWidget &window) {
    window.show();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    window.grab().save(&buffer, "PNG");
    window.hide();
    return png;
}

// The contact page's source holds @HOME@, @REPORT@ and @MAIL@ where the addresses go.
bool writeContactPage(const QString &resources, const QString &program, const char *language) {
    const QString page =
        QStringLiteral("/help/%1/frm_TechSupport.htm").arg(QLatin1String(language));
    QFile source(resources + page + QStringLiteral(".in"));
    if (!source.open(QIODevice::ReadOnly)) return false;
    QString text = QString::fromUtf8(source.readAll());
    text.replace(QStringLiteral("@HOME@"), cls_ProductInfo::HomeAddress)
        .replace(QStringLiteral("@REPORT@"), cls_ProductInfo::ReportAddress)
        .replace(QStringLiteral("@MAIL@"), cls_ProductInfo::ContactMail);
    return writeIfChanged(program + page, text.toUtf8());
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The windows as on a computer with sound, whatever the build machine has.
    qputenv("QUILLO_AUDIO", "null");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillo"));
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3) {
        QTextStream(stderr) << "usage: quillo_help_pictures RESOURCES PROGRAM-FOLDER\n";
        return 1;
    }
    const QString resources = arguments.at(1);
    const QString program = arguments.at(2);
    QTemporaryDir home;
    if (!home.isValid() || !prepareHome(home.path(), resources, program) ||
        !localization::installMessageCatalogue()) {
        QTextStream(stderr) << "quillo_help_pictures: no program folder to work in\n";
        return 2;
    }
    // A window that waits for an answer would hold up the build for good: give up instead.
    QTimer::singleShot(std::chrono::minutes(3), [] {
        QTextStream(stderr) << "quillo_help_pictures: a window did not finish; giving up\n";
        std::_Exit(3);
    });
    PrintedMessages messages;
    platform::setMessageBox(&messages);
    int failed = 0;
    for (int language = 0; language < 2; ++language) {
        localization::localeMaster().setLocaleIndex(language);
        if (!writeSamples(home.path(), language)) ++failed;
        if (!writeContactPage(resources, program, kLanguages[language])) ++failed;
        for (const helppictures::HelpWindow &each : helppictures::helpWindows()) {
            const helppictures::HelpWindow::Made made = each.make();
            const QString path = QStringLiteral("%1/help/%2/pictures/%3.png")
                                     .arg(program, QLatin1String(kLanguages[language]), each.form);
            if (!made.window || !writeIfChanged(path, pictureOf(*made.window))) {
                QTextStream(stderr) << "quillo_help_pictures: cannot write " << path << '\n';
                ++failed;
            }
        }
    }
    return failed == 0 ? 0 : 2;
}
