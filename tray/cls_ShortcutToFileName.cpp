/*
 * Resolves a shortcut file to the existing local file it points at. of_GetFileName picks the
 * reader from the file's extension, in any case. desktopTarget parses the [Desktop Entry] group
 * into a key table, while windowsLinkTarget scans the raw bytes of a .lnk file for drive paths.
 * Both return an empty string unless the result is an existing regular file.
 */
#include "tray/cls_ShortcutToFileName.h"

#include "document/WorkFolderName.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QTextStream>
#include <QUrl>

namespace {

// The keys of the "[Desktop Entry]" group; values as written (no locale variants).
QHash<QString, QString> desktopEntry(const QString &file) {
    // When a key repeats, the later value replaces the earlier one; lines starting with '#' and
    // keys outside the group are skipped.
    QHash<QString, QString> keys;
    QFile entry(file);
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text)) return keys;
    QTextStream in(&entry);
    bool inGroup = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inGroup && equals > 0 && !line.startsWith(QLatin1Char('#')))
            keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return keys;
}

// A shortcut of the other system is small; anything larger is no shortcut.
constexpr qint64 kMaxLinkSize = 1 << 20;

} // namespace

QString cls_ShortcutToFileName::of_GetFileName(const QString &shortcutFile) const {
    const QString suffix = QFileInfo(shortcutFile).suffix().toLower();
    if (suffix == QLatin1String("desktop")) return desktopTarget(shortcutFile);
    if (suffix == QLatin1String("lnk")) return windowsLinkTarget(shortcutFile);
    return {};
}

QString cls_ShortcutToFileName::desktopTarget(const QString &file) {
    const QHash<QString, QString> entry = desktopEntry(file);
    QString target;
    const QString type = entry.value(QStringLiteral("Type"));
    if (type == QLatin1String("Link")) {
        const QUrl url(entry.value(QStringLiteral("URL")));
        if (url.isLocalFile()) target = url.toLocalFile();
    } else if (type == QLatin1String("Application")) {
        // Only the first space-separated word of Exec is taken; a bare program name is looked up
        // on the executable search path.
        const QString program = entry.value(QStringLiteral("Exec")).section(QLatin1Char(' '), 0, 0);
        target = program.startsWith(QLatin1Char('/')) ? program
                                                      : QStandardPaths::findExecutable(program);
    }
    // An empty target also fails this check, so entries of any other type give an empty result.
    return QFileInfo(target).isFile() ? target : QString();
}

QString cls_ShortcutToFileName::windowsLinkTarget(const QString &file) {
    QFile in(file);
    // Files over 1 MiB are refused before being read whole into memory.
    if (!in.open(QIODevice::ReadOnly) || in.size() > kMaxLinkSize) return {};
    // Latin-1 maps each byte to one character, so character positions equal byte offsets.
    const QString bytes = QString::fromLatin1(in.readAll());
    const QString folder = QFileInfo(file).absolutePath();
    // Each drive path the file holds ("X:\...", ended by two zero characters) is a
    // candidate; the first whose file lies beside the shortcut is the target.
    for (qsizetype at = bytes.indexOf(QLatin1String(":\\")); at > 0;
         at = bytes.indexOf(QLatin1String(":\\"), at + 2)) {
        // Example: for C:\Docs\a.txt followed by two zero bytes, at is the colon's position and
        // the candidate runs from C to the final t, so name becomes a.txt. The loop's at > 0 keeps
        // at - 1 from going below zero.
        const qsizetype end = bytes.indexOf(QLatin1String("\0\0", 2), at);
        const QString candidate = bytes.mid(at - 1, end < 0 ? -1 : end - at + 1);
        const QString name = candidate.section(QLatin1Char('\\'), -1).section(QChar(0), 0, 0);
        const auto found = WorkFolderName::resolve(folder, name);
        if (found && QFileInfo(*found).isFile()) return *found;
    }
    return {};
}
