/*
 * Creates, removes and inspects the per-user desktop autostart entry that runs the program at
 * session log-in with the start-up file's name as its argument. write builds the whole entry text
 * and replaces the file in one step, remove deletes it, and isOn reads it back to see whether the
 * desktop would still run it. Each function works on the path from entryFile and keeps no other
 * state.
 */
#include "tray/Autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace autostart {

namespace {

// One argument of the entry's Exec key: quoted, with the characters the key reserves
// escaped, a "%" doubled (a single one starts a field code), then escaped again as the
// entry's string values are.
QString execArgument(const QString &argument) {
    // Example: the argument a\b%c becomes a\\b%%c in this loop, then a\\\\b%%c after the second
    // pass, and is returned inside double quotes.
    QString quoted;
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += QLatin1Char('\\');
        if (c == u'%') quoted += QLatin1Char('%');
        quoted += c;
    }
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

QString entryFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/org.example.quillo.Quillo.desktop");
}

QString startUpFileName() {
    return QStringLiteral("$QLO$_StartUp.qlo");
}

bool write(const QString &program) {
    const QString file = entryFile();
    // The autostart folder may not exist yet; mkpath creates it and also succeeds when it is
    // already there.
    if (!QDir().mkpath(QFileInfo(file).path())) return false;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Quillo\n"
                                         "Comment=Reminds you of your special days\n"
                                         "Exec=%1 %2\n"
                                         "Icon=org.example.quillo.Quillo\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(execArgument(program), execArgument(startUpFileName()));
    out.write(entry.toUtf8());
    // QSaveFile writes to a temporary file and only commit replaces the entry, so a failed write
    // leaves any earlier entry as it was.
    return out.commit();
}

bool remove() {
    const QString file = entryFile();
    // A missing entry counts as removed, so calling this twice still returns true.
    return !QFileInfo::exists(file) || QFile::remove(file);
}

bool isOn() {
    QFile file(entryFile());
    // Without a readable entry there is no start at log-in.
    if (!file.open(QIODevice::ReadOnly)) return false;
    // An entry the desktop was told to skip starts nothing.
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QByteArray key = line.left(line.indexOf('=')).trimmed();
        const QByteArray value = line.mid(line.indexOf('=') + 1).trimmed();
        if ((key == "Hidden" && value == "true") ||
            (key == "X-GNOME-Autostart-enabled" && value == "false"))
            return false;
    }
    return true;
}

} // namespace autostart
