/*
 * Splits address lists, checks each address against a strict unquoted mailbox form, and warns
 * about the bad ones. of_Check runs of_Split, tests each part with of_IsValid and shortens the
 * failures with of_Shown for the message.
 */
#include "send/cls_CheckEmail.h"

#include "platform/Messages.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>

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

namespace {

bool isLetterOrDigit(QChar c) {
    // ASCII allows only a-z, A-Z and 0-9; above 0x7f any Unicode letter or number passes, so
    // internationalised names are accepted.
    return c.unicode() > 0x7f
               ? c.isLetterOrNumber()
               : (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// The atoms of a dot-string, each made of allowed characters.
bool isDotString(const QString &text, qsizetype maxAtom,
                 const std::function<bool(const QString &)> &atomOk) {
    const QStringList atoms = text.split(QLatin1Char('.'));
    for (const QString &atom : atoms)
        if (atom.isEmpty() || atom.size() > maxAtom || !atomOk(atom)) return false;
    return true;
}

bool isLocalPart(const QString &text) {
    // The unquoted form of RFC 5321.
    static const QString symbols = QStringLiteral("!#$%&'*+-/=?^_`{|}~");
    // 64 bounds both the whole local part and each of its atoms.
    return text.size() <= 64 && isDotString(text, 64, [](const QString &atom) {
               return std::all_of(atom.begin(), atom.end(), [](QChar c) {
                   return isLetterOrDigit(c) || symbols.contains(c);
               });
           });
}

bool isDomain(const QString &text) {
    // Requiring a dot means two or more labels, so "user@localhost" is refused; each label is at
    // most 63 characters.
    return text.contains(QLatin1Char('.')) && text.size() <= 253 &&
           isDotString(text, 63, [](const QString &label) {
               return !label.startsWith(QLatin1Char('-')) && !label.endsWith(QLatin1Char('-')) &&
                      std::all_of(label.begin(), label.end(),
                                  [](QChar c) { return isLetterOrDigit(c) || c == u'-'; });
           });
}

} // namespace

bool cls_CheckEmail::of_IsValid(const QString &address) {
    // The last "@" splits the address, so any earlier "@" falls in the local part, which refuses
    // it; at > 0 demands a non-empty local part.
    const qsizetype at = address.lastIndexOf(QLatin1Char('@'));
    return at > 0 && address.size() <= 254 && isLocalPart(address.left(at)) &&
           isDomain(address.mid(at + 1));
}

QString cls_CheckEmail::of_Shown(const QString &address) {
    QString shown = address.left(80);
    for (QChar &c : shown)
        if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
    return address.size() > 80 ? shown + QStringLiteral("...") : shown;
}

int cls_CheckEmail::of_Check(const QString &addresses, bool blankIsError, bool warn,
                             QString *normalised, bool forMailProgram) {
    const QStringList all = of_Split(addresses);
    QStringList invalid;
    for (const QString &address : all)
        // xdg-email hands address lists to some mail programs inside single quotes.
        if (!of_IsValid(address) || (forMailProgram && address.contains(QLatin1Char('\''))))
            invalid << of_Shown(address);
    // Filled even when some addresses are invalid.
    if (normalised) *normalised = all.join(QStringLiteral("; "));
    // Invalid addresses are reported before a blank list is considered.
    if (!invalid.isEmpty()) {
        if (warn)
            platform::showText(QStringLiteral("The following e-mail address(es) are not valid:\n") +
                                   invalid.join(QLatin1Char('\n')) +
                                   QStringLiteral("\n\nPlease fix them then try again."),
                               platform::MsgIcon::Exclamation);
        return -1;
    }
    // With blankIsError an empty list returns -1 whether or not warn is set; without it, an empty
    // list passes.
    if (all.isEmpty() && blankIsError) {
        if (warn)
            platform::showText(QStringLiteral("Please enter one or more e-mail addresses."),
                               platform::MsgIcon::Information);
        return -1;
    }
    return 0;
}
