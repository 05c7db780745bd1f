/*
 * Reads and writes list files. read checks the header's stamp and version before taking the tag
 * text and the non-empty rows. readOrTell turns each failure into a message for the user. write
 * builds the whole text and hands it to replaceFile, which writes it to a temporary file and swaps
 * it in through SafeReplace.
 */
#include "lists/ListFile.h"

#include "document/SafeReplace.h"
#include "platform/Messages.h"
#include "util/cls_Tag.h"
#include "util/PlainText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace listfile {

namespace {

const QString kTab = QStringLiteral("\t");

} // namespace

ReadResult read(const QString &path, Content &content, QString &foundVersion, QString &error) {
    // Cleared first, so on any failure the caller sees no rows from an earlier read.
    content = {};
    if (!QFileInfo(path).isFile()) return ReadResult::Missing;
    QStringList lines;
    if (!plaintext::readLines(path, lines, error)) return ReadResult::Unreadable;
    // An empty file has no header and counts as foreign, not as an empty list.
    if (lines.isEmpty()) return ReadResult::Foreign;
    const QStringList header = lines.first().split(kTab);
    if (header.value(0).trimmed() != QLatin1String(Stamp)) return ReadResult::Foreign;
    foundVersion = header.value(1).trimmed();
    // Any version other than Version, earlier ones too, is reported as LaterVersion, and content
    // stays empty.
    if (foundVersion != QLatin1String(Version)) return ReadResult::LaterVersion;
    // Everything after the version is kept with its TABs, so the tags other writers put there go
    // back out on the next write.
    content.tags = header.mid(2).join(kTab).trimmed();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString row = lines[i].trimmed();
        if (!row.isEmpty()) content.rows.append(row);
    }
    return ReadResult::Ok;
}

bool readOrTell(const QString &path, Content &content) {
    QString version, error;
    switch (read(path, content, version, error)) {
    case ReadResult::Ok:
    // A missing file reads as an empty list, so a new list can be started at that path.
    case ReadResult::Missing:
        return true;
    case ReadResult::Foreign:
        platform::showMessage(QStringLiteral("msg_InvalidFileFormat"), {path},
                              platform::MsgIcon::Critical);
        return false;
    case ReadResult::LaterVersion:
        platform::showMessage(QStringLiteral("msg_FileHasLaterVersion"),
                              {path, version, QLatin1String(Version)}, platform::MsgIcon::Critical);
        return false;
    case ReadResult::Unreadable:
        platform::showMessage(QStringLiteral("msg_FailedToOpenFile"), {path},
                              platform::MsgIcon::Critical);
        return false;
    }
    // Reached only for a value outside the enum.
    return false;
}

bool write(const QString &path, const Content &content, QString &error) {
    QString text = QLatin1String(Stamp) + kTab + QLatin1String(Version);
    // Without tags the header ends at the version, with no trailing TAB.
    if (!content.tags.isEmpty()) text += kTab + content.tags;
    text += QLatin1String("\r\n");
    for (const QString &row : content.rows)
        text += row + QLatin1String("\r\n");

    return replaceFile(path, text.toUtf8(), error);
}

bool replaceFile(const QString &path, const QByteArray &bytes, QString &error) {
    // The folder is made first, so a list can be saved to a path whose folders do not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    SafeReplace replace(path);
    if (!replace.begin()) {
        error = QStringLiteral("The folder cannot take a new file, or the file is read-only.");
        return false;
    }
    QFile out(replace.temporaryPath());
    // A short write or a failed flush returns before commit, so the target file is left as it was.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size() ||
        !out.flush()) {
        error = out.errorString();
        return false;
    }
    out.close();
    // Only commit touches the target file.
    if (!replace.commit()) {
        error = QStringLiteral("The file could not be replaced.");
        return false;
    }
    return true;
}

QString country(const QString &tags) {
    return cls_Tag::of_Get(tags, cls_Tag::Country()).trimmed();
}

} // namespace listfile
