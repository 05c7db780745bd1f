/*
 * Classifies a title's text as a Web address, an e-mail address or a help reference, and gives the
 * target a click should start. The Web test is a plain substring search. The e-mail test accepts a
 * leading mailto: or one whole bare address. The help test is passed to cls_Help. of_LinkTarget
 * adds mailto: to a bare address that is neither Web-like nor already prefixed.
 */
#include "page/cls_TitleToWebEMailOnlineHelp.h"

#include "util/cls_Help.h"

#include <QRegularExpression>

namespace {

const QString MailTo = QStringLiteral("mailto:");

bool isBareAddress(const QString &text) {
    static const QRegularExpression address(
        QStringLiteral("^[^\\s@<>\"]+@[^\\s@<>\"]+\\.[^\\s@<>\"]+$"));
    return address.match(text).hasMatch();
}

} // namespace

bool cls_TitleToWebEMailOnlineHelp::of_IsWeb(const QString &text) {
    for (const char *marker : {"www.", "http:", "ftp:"})
        if (text.contains(QLatin1String(marker), Qt::CaseInsensitive)) return true;
    return false;
}

bool cls_TitleToWebEMailOnlineHelp::of_IsEMail(const QString &text) {
    const QString trimmed = text.trimmed();
    return trimmed.startsWith(MailTo, Qt::CaseInsensitive) || isBareAddress(trimmed);
}

bool cls_TitleToWebEMailOnlineHelp::of_IsOnlineHelp(const QString &text) {
    return cls_Help::of_IsHelp(text);
}

bool cls_TitleToWebEMailOnlineHelp::of_IsWebOrEmailOrOnlineHelp(const QString &text) {
    return of_IsWeb(text) || of_IsEMail(text) || of_IsOnlineHelp(text);
}

QString cls_TitleToWebEMailOnlineHelp::of_LinkTarget(const QString &text) {
    const QString trimmed = text.trimmed();
    const bool bare = !of_IsWeb(trimmed) && !trimmed.startsWith(MailTo, Qt::CaseInsensitive) &&
                      isBareAddress(trimmed);
    return bare ? MailTo + trimmed : trimmed;
}
