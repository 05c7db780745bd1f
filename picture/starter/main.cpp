// Makes the starter library the program ships for the user's folders: pictures (some
// animated), sounds, music, message texts and mail templates, every one drawn, composed or
// written here. Files whose bytes have not changed are left untouched.
//
//   quillo_starter_library <program folder>/Starter
#include "StarterFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

namespace {

bool writeIfChanged(const QString &path, const QByteArray &contents) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.readAll() == contents) return true;
    file.close();
    QDir().mkpath(QFileInfo(path).path());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(contents) == contents.size();
}

} // namespace

int main(int argc, char **argv) {
    // Fonts for the previews; no window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: quillo_starter_library <output folder>\n";
        return 1;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QLatin1Char('/');

    const StarterFiles pictures = starterPictures();
    const StarterFiles messages = starterMessages();
    const StarterFiles templates = starterTemplates(pictures, messages);
    if (templates.isEmpty()) {
        err << "quillo_starter_library: the mail templates could not be made\n";
        return 2;
    }
    const StarterFiles all = pictures + starterSounds() + starterMusic() + messages + templates;
    for (const StarterFile &file : all) {
        if (file.contents.isEmpty() || !writeIfChanged(folder + file.path, file.contents)) {
            err << "quillo_starter_library: cannot write " << folder + file.path << '\n';
            return 2;
        }
    }
    return 0;
}
