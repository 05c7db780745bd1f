#include "app/mail/MailBoxes.h"

#include "platform/AppFolder.h"
#include "util/cls_File.h"

#include <QRegularExpression>

namespace mailboxes {

namespace {

// Names longer than this could not be stored by the older systems mails travel to.
constexpr int kLongestPath = 251;

} // namespace

QString folder(const QString &box) {
    return platform::appFolder() + QStringLiteral("User/Mail/") + box + QLatin1Char('/');
}

bool liesIn(const QString &file, const QString &box) {
    if (file.isEmpty()) return false;
    return cls_File().of_GetFilePath(file).compare(folder(box), Qt::CaseInsensitive) == 0;
}

std::optional<QString> replyMailName(const QString &mailFile, bool isForward,
                                     const QDateTime &now) {
    const cls_File files;
    const QString path = files.of_GetFilePath(mailFile);
    QString head = files.of_RemoveExtension(files.of_GetFileName(mailFile));
    int cut = head.indexOf(QStringLiteral("_RE_"), 0, Qt::CaseInsensitive);
    if (cut < 0) cut = head.indexOf(QStringLiteral("_FW_"), 0, Qt::CaseInsensitive);
    if (cut >= 0) {
        head.truncate(cut);
        // The earlier stamp's date and time go with its marker, so names do not grow.
        static const QRegularExpression earlierStamp(QStringLiteral("\\d{14}$"));
        head.remove(earlierStamp);
    }

    const QString stamp = now.toString(QStringLiteral("yyyyMMddHHmmss")) +
                          (isForward ? QStringLiteral("_FW_") : QStringLiteral("_RE_"));
    const int room = kLongestPath - int(path.size()) - int(stamp.size());
    if (room <= 0) return std::nullopt;
    if (head.size() > room) head.truncate(room);
    return path + head + stamp + QStringLiteral(".qlo");
}

} // namespace mailboxes
