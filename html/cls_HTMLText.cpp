/*
 * Turns one run's font attributes into HTML. htmlSize maps points to the old 1..7 scale, of_Font
 * builds the opening tags and fills the matching closing string, and of_Text wraps the run's text
 * in both.
 */
#include "html/cls_HTMLText.h"

#include "html/HtmlWords.h"

int cls_HTMLText::htmlSize(double points) {
    // The thresholds are lower bounds: 11 points gives 2, 12 gives 3 and 40 gives 7. Below 8, 0
    // means no size attribute.
    if (points >= 34) return 7;
    if (points >= 24) return 6;
    if (points >= 18) return 5;
    if (points >= 14) return 4;
    if (points >= 12) return 3;
    if (points >= 10) return 2;
    if (points >= 8) return 1;
    return 0;
}

QString cls_HTMLText::of_Font(QString &closing, bool isIE) const {
    QString open = QStringLiteral("<font face=\"") + htmlwords::escape(FontFace) + QLatin1Char('"');
    if (const int size = htmlSize(FontPoints); size > 0) {
        // Layer browsers drew the small sizes one step smaller.
        const int written = !isIE && size <= 5 ? size + 1 : size;
        open += QStringLiteral(" size=\"") + QString::number(written) + QLatin1Char('"');
    }
    if (FontColor.isValid())
        open += QStringLiteral(" color=\"#") + htmlwords::hex(FontColor) + QLatin1Char('"');
    if (const QString size = htmlwords::points(FontPoints); isIE && !size.isEmpty())
        open += QStringLiteral(" style=\"font-size:") + size + QStringLiteral("pt\"");
    open += QLatin1Char('>');
    closing = QStringLiteral("</font>");
    // Each tag opened is prepended to closing, so tags close in reverse. Bold with italic gives
    // "<b><em>" and "</em></b></font>".
    const auto add = [&](bool on, const char *tag) {
        if (!on) return;
        open += QLatin1Char('<') + QLatin1String(tag) + QLatin1Char('>');
        closing.prepend(QStringLiteral("</") + QLatin1String(tag) + QLatin1Char('>'));
    };
    add(FontBold, "b");
    add(FontUnderline, "u");
    add(FontStrikeThrough, "strike");
    add(FontItalic, "em");
    return open;
}

QString cls_HTMLText::of_Text(const QString &text, bool isIE) const {
    QString closing;
    const QString open = of_Font(closing, isIE);
    return open + text + closing;
}
