#include "send/cls_CheckEmail.h"

#include "platform/Messages.h"

#include <QRegularExpression>

QStringList cls_CheckEmail::of_Split(const QString &addresses) {
    static const QRegularExpression space(QStringLiteral("\\s"));
    QString text = addresses;
    text.remove(space);
    text.replace(QLatin1Char(','), QLatin1Char(';'));
    QStringList result;
    for (const QString &part : text.split(QLatin1Char(';')))
        if (!part.trimmed().isEmpty()) result << part.trimmed();
    return result;
}

bool cls_CheckEmail::of_IsValid(const QString &address) {
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    if (at < 0) return false;
    return address.indexOf(QLatin1Char('.'), at + 1) > at + 1;
}

int cls_CheckEmail::of_Check(const QString &addresses, bool blankIsError, bool warn,
                             QString *normalised) {
    const QStringList all = of_Split(addresses);
    QStringList invalid;
    for (const QString &address : all)
        if (!of_IsValid(address)) invalid << address;
    if (normalised) *normalised = all.join(QStringLiteral("; "));
    if (!invalid.isEmpty()) {
        if (warn)
            platform::showText(QStringLiteral("The following e-mail address(es) are not valid:\n") +
                                   invalid.join(QLatin1Char('\n')) +
                                   QStringLiteral("\n\nPlease fix them then try again."),
                               platform::MsgIcon::Exclamation);
        return -1;
    }
    if (all.isEmpty() && blankIsError) {
        if (warn)
            platform::showText(QStringLiteral("Please enter one or more e-mail addresses."),
                               platform::MsgIcon::Information);
        return -1;
    }
    return 0;
}
