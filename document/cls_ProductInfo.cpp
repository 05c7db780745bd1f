/*
 * Supplies the build's version, the names and the note for recipients, and checks a file's stamp
 * and version. The checks show their own message and return non-zero, so callers only test the
 * result.
 */
#include "document/cls_ProductInfo.h"

#include "platform/Messages.h"
#include "QuilloVersion.h"

#include <QRegularExpression>

namespace {

// A version is read as a decimal number from its leading digits ("1.04", " 1.1b").
double versionNumber(const QString &text) {
    // Example: "1.04" gives 1.04 and " 1.1b" gives 1.1. Text without leading digits captures
    // nothing, which converts to 0. "1.10" and "1.1" compare equal.
    static const QRegularExpression leading(QStringLiteral("^\\s*([0-9]*\\.?[0-9]*)"));
    return leading.match(text).captured(1).toDouble();
}

// A name as one word of a shell command line.
QString shellQuoted(const QString &name) {
    // Names of plain characters stay bare. Otherwise the name is single-quoted, and each quote
    // inside becomes close, escaped quote, reopen: it's becomes 'it'\''s'.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9._+-]+$"));
    if (plain.match(name).hasMatch()) return name;
    QString quoted = name;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace

QString cls_ProductInfo::ProductVersion() {
    return QStringLiteral(QUILLO_VERSION);
}

QString cls_ProductInfo::ProductName() {
    return platform::messageText(QStringLiteral("msg_ProductName"));
}

QString cls_ProductInfo::PlayerName() {
    return platform::messageText(QStringLiteral("msg_Runner"));
}

bool cls_ProductInfo::IsInternalFile(const QString &name) {
    return name.contains(InternalFilePrefix, Qt::CaseInsensitive);
}

int cls_ProductInfo::CheckFileStamp(const QString &file, const QString &stamp) {
    // An exact, case-sensitive match.
    if (stamp == FileStamp) return 0;
    platform::showMessage(QStringLiteral("msg_InvalidFile"), {file},
                          platform::MsgIcon::Exclamation);
    return -1;
}

int cls_ProductInfo::CheckFileVersion(const QString &file, const QString &fileVersion,
                                      const QString &currentVersion) {
    // Example: file "1.1" and current "1.04" give 1.04 < 1.1, so the file counts as later and 1 is
    // returned (not -1).
    if (versionNumber(currentVersion) >= versionNumber(fileVersion)) return 0;
    const QString product = ProductName();
    platform::showMessage(QStringLiteral("msg_LaterFileVersion"), {file, product, product},
                          platform::MsgIcon::Exclamation);
    return 1;
}

QString cls_ProductInfo::DownloadInfo() {
    return DownLoadInfoEx(false, {});
}

QString cls_ProductInfo::DownLoadInfoEx(bool hasRunner, const QString &runnerName) {
    using platform::messageText;
    const QString product = ProductName();
    QString text =
        messageText(QStringLiteral("msg_DownloadInfoCreatedWith"), {product, ProductVersion()});
    if (hasRunner)
        text += QStringLiteral("  ") + messageText(QStringLiteral("msg_DownloadInfoHasRunner"));
    text += QStringLiteral("  ") + messageText(QStringLiteral("msg_DownloadInfoStep1"));
    // A saved attachment has no execute bit: the line sets it and starts the program.
    const QString name = shellQuoted(runnerName);
    // The blank CRLF lines separate the steps. The execute line appears only with a runner;
    // otherwise the generic second step is used.
    text +=
        QStringLiteral("\r\n\r\n") +
        (hasRunner
             ? messageText(QStringLiteral("msg_DownloadInfoRunnerOnLinux"),
                           {QStringLiteral("chmod +x ./") + name + QStringLiteral(" && ./") + name})
             : messageText(QStringLiteral("msg_DownloadInfoStep2")));
    text += QStringLiteral("\r\n\r\n") +
            messageText(QStringLiteral("msg_DownloadInfoStep3"), {product});
    return text;
}
