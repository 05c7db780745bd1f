/*
 * Reads a mail package as a zip archive without unpacking it. The description member and, when
 * present, the extra-data member are read into memory under a size bound and written into a
 * scratch folder under their usual names. That folder is then read with MailDescription::read as
 * if it were a work folder. The subject, the To and Cc addresses and the sent time are each cut to
 * one bounded line.
 */
#include "document/MailSummary.h"

#include "document/cls_IOExtData.h"
#include "document/MailDescription.h"

#include <memory>
#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

namespace {

// zip_discard closes the archive, which was opened read-only, without writing anything back.
struct ArchiveCloser {
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

// The member of that name (any letter case), when it is no larger than the bound.
std::optional<QByteArray> member(zip_t *archive, const QString &name) {
    const zip_int64_t index =
        zip_name_locate(archive, name.toUtf8().constData(), ZIP_FL_NOCASE | ZIP_FL_NODIR);
    zip_stat_t stat;
    // A member is refused when it is missing, when its size is unknown or when it is above
    // MaxMemberBytes, so the buffer below is never sized from an unchecked value.
    if (index < 0 || zip_stat_index(archive, zip_uint64_t(index), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE) || stat.size > zip_uint64_t(MailSummary::MaxMemberBytes))
        return std::nullopt;
    zip_file_t *file = zip_fopen_index(archive, zip_uint64_t(index), 0);
    if (!file) return std::nullopt;
    QByteArray bytes(qsizetype(stat.size), '\0');
    const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    // A short read counts as damage rather than yielding a truncated description.
    if (read != zip_int64_t(stat.size)) return std::nullopt;
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString oneLine(const QString &text) {
    QString line;
    for (const QChar c : text) {
        // The cut comes before simplified(), so a text of 200 printable characters first becomes
        // 120 and may shrink further as runs of spaces collapse.
        if (line.size() >= MailSummary::MaxTextLength) break;
        line += c.isPrint() ? c : QChar(QLatin1Char(' '));
    }
    return line.simplified();
}

} // namespace

std::optional<MailSummary> MailSummary::read(const QString &package) {
    int error = 0;
    const Archive archive(zip_open(QFile::encodeName(package).constData(), ZIP_RDONLY, &error));
    if (!archive) return std::nullopt;
    const std::optional<QByteArray> description = member(archive.get(), MailDescription::FileName);
    if (!description) return std::nullopt;
    // The long texts (the addresses among them) live in the extra-data file beside it.
    const std::optional<QByteArray> extra = member(archive.get(), cls_IOExtData::FileName);

    // The scratch folder and both files in it are removed when scratch goes out of scope, after
    // the parameters have been read.
    QTemporaryDir scratch;
    const QString folder = scratch.path() + QLatin1Char('/');
    if (!scratch.isValid() || !writeFile(folder + MailDescription::FileName, *description) ||
        (extra && !writeFile(folder + cls_IOExtData::FileName, *extra)))
        return std::nullopt;
    const MailParameters parameters = MailDescription::read(folder);
    QString recipients = parameters.SendTo.trimmed();
    // Example: SendTo "a@x" and CCTo " b@y " give "a@x; b@y"; an empty SendTo gives just "b@y"
    // with no leading separator.
    if (!parameters.CCTo.trimmed().isEmpty())
        recipients +=
            (recipients.isEmpty() ? QString() : QStringLiteral("; ")) + parameters.CCTo.trimmed();
    return MailSummary{oneLine(parameters.Subject), oneLine(recipients),
                       oneLine(parameters.SentDateTime)};
}
