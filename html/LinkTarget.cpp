#include "html/LinkTarget.h"

#include "html/HtmlWords.h"

#include <QRegularExpression>

namespace linktarget {

QString forPage(const QString &target) {
    // A browser drops tabs and line breaks anywhere in an address and controls and blanks at
    // its ends, so "java<tab>script:" names a scheme too.
    QString text = target;
    text.remove(QRegularExpression(QStringLiteral("[\\t\\n\\r]")));
    text.remove(QRegularExpression(QStringLiteral("^[\\x00-\\x20]+|[\\x00-\\x20]+$")));
    if (text.isEmpty()) return {};
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
    const QRegularExpressionMatch match = scheme.match(text);
    const bool web =
        match.hasMatch()
            ? QStringList{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto")}
                  .contains(match.captured(1), Qt::CaseInsensitive)
            : text.contains(QLatin1Char('@')) ||
                  text.startsWith(QLatin1String("www."), Qt::CaseInsensitive);
    if (web) {
        text.replace(QLatin1Char(' '), QLatin1String("%20"));
        text.replace(QLatin1Char('"'), QLatin1String("%22"));
        return text;
    }
    if (match.hasMatch() || text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('\\')) ||
        text == QLatin1String(".") || text == QLatin1String(".."))
        return {};
    // A colon left bare would read as a scheme.
    return htmlwords::url(text).replace(QLatin1Char(':'), QLatin1String("%3A"));
}

} // namespace linktarget
