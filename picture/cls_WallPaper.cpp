/*
 * Sets the desktop background by running the gsettings program on the GNOME background schema. It
 * checks that the file exists, that gsettings is on the path and that the picture key is writable.
 * Only then does it set the key to the file's URI, and the dark-style key as well when present.
 * Each failure on the main key throws InvalidPropertyValue, while the dark key is set on a
 * best-effort basis.
 */
#include "picture/cls_WallPaper.h"

#include "util/InvalidPropertyValue.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

const QString kSchema = QStringLiteral("org.gnome.desktop.background");
constexpr int kTimeoutMs = 10000;

// Runs gsettings with the arguments as given (no shell); true when it exits with 0.
bool gsettings(const QString &program, const QStringList &arguments, QString *output = nullptr) {
    QProcess process;
    process.start(program, arguments);
    // A gsettings process that hangs past 10 seconds is killed. The wait after the kill lets it
    // end before QProcess goes out of scope.
    if (!process.waitForFinished(kTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    if (output) *output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    // A crash counts as a failure even when the exit code reads 0.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool writable(const QString &program, const QString &key) {
    QString answer;
    // gsettings prints "true" or "false" followed by a line break. The trimming in gsettings()
    // removes that break, so the comparison can match.
    return gsettings(program, {QStringLiteral("writable"), kSchema, key}, &answer) &&
           answer == QLatin1String("true");
}

} // namespace

void cls_WallPaper::setWallPaper(const QString &file) const {
    const QFileInfo info(file);
    if (!info.isFile()) throw InvalidPropertyValue(QStringLiteral("no picture file: ") + file);
    const QString program = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    const QString key = QStringLiteral("picture-uri");
    if (program.isEmpty() || !writable(program, key))
        throw InvalidPropertyValue(QStringLiteral("the desktop has no wallpaper setting"));

    const QString uri = QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded);
    if (!gsettings(program, {QStringLiteral("set"), kSchema, key, uri}))
        throw InvalidPropertyValue(QStringLiteral("the desktop refused the wallpaper"));
    // Desktops with a dark style keep a second picture; older ones lack the key.
    const QString darkKey = QStringLiteral("picture-uri-dark");
    if (writable(program, darkKey))
        gsettings(program, {QStringLiteral("set"), kSchema, darkKey, uri});
}
