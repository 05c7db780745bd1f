#include "html/HtmlWords.h"

#include "document/cls_ProductInfo.h"
#include "platform/Messages.h"

#include <QRegularExpression>
#include <QUrl>

namespace htmlwords {

QString copyRight() {
    return QStringLiteral("<!--- Copyright (C) the ") + cls_ProductInfo::ProductName() +
           QStringLiteral(" authors --->");
}

QString product() {
    return cls_ProductInfo::ProductName() + QLatin1Char(' ') +
           platform::messageText(QStringLiteral("msg_Version")) + QLatin1Char(' ') +
           cls_ProductInfo::ProductVersion();
}

QString comment(const QString &text) {
    // "--" would end the comment early in a current browser.
    QString safe = text;
    // Example: "a--b" becomes "a- -b".
    safe.replace(QLatin1String("--"), QLatin1String("- -"));
    return QStringLiteral("<!--- ") + safe + QStringLiteral(" --->");
}

QString escape(const QString &text) {
    // toHtmlEscaped covers &, <, > and the double quote; the apostrophe is added so that values in
    // single-quoted attributes hold as well.
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

QString url(const QString &name) {
    // The listed characters and the unreserved ones stay as they are, so "my pic#1.gif" becomes
    // "my%20pic%231.gif".
    return QString::fromLatin1(QUrl::toPercentEncoding(name, "$!()*+,;=@:/"));
}

QString script(QString text) {
    // Backslashes go first, so the backslashes that the later steps insert are not doubled again;
    // the text a"b becomes "a\"b".
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('"'), QLatin1String("\\\""));
    // The CR LF pair is replaced before lone CR and LF, so one Windows line break gives one "\n",
    // not two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
    text.replace(QLatin1Char('\r'), QLatin1String("\\n"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    text.replace(QChar(0x2028), QLatin1String("\\u2028"));
    text.replace(QChar(0x2029), QLatin1String("\\u2029"));
    text.replace(QLatin1String("</"), QLatin1String("<\\/"));
    text.replace(QLatin1String("<!--"), QLatin1String("<\\!--"));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString points(double value) {
    // Beyond any font a page shows; NaN fails both tests.
    constexpr double Largest = 1000;
    // Example: 12 gives "12"; 0, -3 and 1500 give empty.
    return value > 0 && value <= Largest ? QString::number(value) : QString();
}

QString plainName(const QString &text) {
    QString plain;
    // Letters and digits outside ASCII are dropped too: "Größe 2.gif" gives "Gre2.gif".
    for (const QChar c : text)
        if ((c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char('.') ||
            c == QLatin1Char('_') || c == QLatin1Char('-'))
            plain += c;
    return plain;
}

QString language() {
    // Only a code's characters: the catalogue is a file a user may edit.
    const QString code = platform::messageText(QStringLiteral("msg_PageLanguage"));
    static const QRegularExpression tag(QStringLiteral("^[A-Za-z]{2,3}(-[A-Za-z0-9]{1,8})*$"));
    // "en-GB" passes the pattern; "en_GB" falls back to "en".
    return tag.match(code).hasMatch() ? code : QStringLiteral("en");
}

QString hex(const QColor &color) {
    // Example: red 255, green 128, blue 0 gives "FF8000".
    return QString::asprintf("%02X%02X%02X", color.red(), color.green(), color.blue());
}

QString iePage(int number) {
    // iePage(3) gives "$QLO$_ie3.htm"; layerPage and pageScript follow the same form with "_nc"
    // and with nothing between "$QLO$_" and the number.
    return QStringLiteral("$QLO$_ie") + QString::number(number) + QStringLiteral(".htm");
}

QString layerPage(int number) {
    return QStringLiteral("$QLO$_nc") + QString::number(number) + QStringLiteral(".htm");
}

QString pageScript(int number) {
    return QStringLiteral("$QLO$_") + QString::number(number) + QStringLiteral(".js");
}

} // namespace htmlwords
