/*
 * Writes a title's caption as text DIVs. frames splits the caption into HTML frames. of_Title
 * writes one DIV per frame, two for 3-D text, reusing one cls_HTMLDiv whose id, visibility and
 * offset are set before each header. Each DIV gets the same content twice, once for IE and once
 * for other browsers. It then tells the animation script the frame count and whether the text is
 * 3-D. On a card a visitor fills in, the DIV holds a TEXTAREA built by textBox in place of the
 * formatted caption.
 */
#include "html/cls_HTMLTitleObj.h"

#include "html/cls_CharWidth.h"
#include "html/cls_HTMLAnimation.h"
#include "html/cls_HTMLDiv.h"
#include "html/cls_HTMLPage.h"
#include "html/cls_HTMLText.h"
#include "html/HtmlWords.h"
#include "html/PageModel.h"

#include <cmath>
#include <QFont>

namespace {

int rounded(double value) {
    // Uses the current rounding mode, which is round-half-to-even by default, so 2.5 gives 2 and
    // 3.5 gives 4.
    return int(std::nearbyint(value));
}

// The card's text box: a form a visitor types the message into, as many characters wide
// and lines high as the title's box holds, its text the sender's proposal.
QString textBox(const PageObject &title, int width, int height, const QString &frame,
                const QColor &passColor, bool isIE) {
    const QString size = htmlwords::points(title.fontPoints);
    QFont font(title.fontFace);
    // When the size gives no written points, the box is measured at 12 points.
    font.setPointSizeF(size.isEmpty() ? 12 : title.fontPoints);
    font.setBold(title.bold);
    font.setItalic(title.italic);
    font.setUnderline(title.underline);
    font.setStrikeOut(title.strike);
    int charHeight = 0;
    const int charWidth = std::max(1, cls_CharWidth::of_Get(font, charHeight));
    // Box size over character size: a 300-pixel-wide box with 10-pixel characters gives 30
    // columns.
    int cols = rounded(double(width) / charWidth);
    int rows = rounded(double(height) / std::max(1, charHeight));
    const bool large = title.fontPoints >= 24;
    // Per-browser correction. With 30 columns and 5 rows at small sizes, IE gives 36 and 6 (5.5
    // rounds to 6), and other browsers give 16 (16.5 rounds to even) and 4.
    if (isIE) {
        cols = rounded(cols * (large ? 1.35 : 1.2));
        rows = rounded(rows * 1.1);
    } else {
        cols = rounded(cols * 0.55);
        rows = rounded(rows * (large ? 0.6 : 0.8));
    }
    const QString face = htmlwords::escape(title.fontFace);
    QString style, open, close;
    // IE gets the styling inline on the TEXTAREA. Other browsers get font tags around the form,
    // coloured with passColor.
    if (isIE) {
        // A transparent or unset back colour gives a white box.
        const QColor back = title.backColor.isValid() ? title.backColor : QColor(Qt::white);
        style = QStringLiteral(" Style = 'font-family: ") + face +
                QStringLiteral(";background-color: #") + htmlwords::hex(back) +
                QStringLiteral("; color: #") + htmlwords::hex(title.foreColor) + QLatin1Char(';');
        if (!size.isEmpty()) style += QStringLiteral("font-size: ") + size + QStringLiteral("pt;");
        if (title.alignment == 1) style += QStringLiteral("text-align: right;");
        if (title.alignment == 2) style += QStringLiteral("text-align: center;");
        if (title.bold) style += QStringLiteral("font-weight: bold;");
        if (title.italic) style += QStringLiteral("font-style: italic;");
        if (title.underline) style += QStringLiteral("text-decoration: underline;");
        // Only one text-decoration is written, and underline takes precedence when both are set.
        if (title.strike && !title.underline)
            style += QStringLiteral("text-decoration: line-through;");
        style += QLatin1Char('\'');
    } else {
        open = QStringLiteral("<font face='") + face + QLatin1Char('\'') +
               (size.isEmpty() ? QString()
                               : QStringLiteral(" Point-size='") + size + QLatin1Char('\'')) +
               QStringLiteral(" color='#") + htmlwords::hex(passColor) + QStringLiteral("'>");
        close = QStringLiteral("</font>");
        for (const auto &[on, tag] :
             {std::pair{title.bold, "b"}, std::pair{title.italic, "em"},
              std::pair{title.underline, "u"}, std::pair{title.strike, "strike"}}) {
            if (!on) continue;
            open += QStringLiteral("<%1>").arg(QLatin1String(tag));
            close.prepend(QStringLiteral("</%1>").arg(QLatin1String(tag)));
        }
    }
    QString text = frame;
    // A TEXTAREA shows plain text, so the frame's line breaks become spaces.
    text.replace(QLatin1String("<br>"), QLatin1String(" "));
    // The trailing script stores the TEXTAREA in iobjTextBox for the page's scripts.
    return open + QStringLiteral("<center><FORM name=EmailText><TEXTAREA WRAP='SOFT'") +
           QStringLiteral(" NAME=EmailTextBox COLS='%1' ROWS='%2'").arg(cols).arg(rows) + style +
           QLatin1Char('>') + text + QStringLiteral("</TEXTAREA></FORM></center>") + close +
           QStringLiteral("<script>iobjTextBox = document.EmailText.EmailTextBox</script>");
}

} // namespace

QStringList cls_HTMLTitleObj::frames(const QString &caption) {
    QString text = caption.trimmed();
    // A doubled ampersand in a caption stands for one; it is reduced before escaping.
    text.replace(QLatin1String("&&"), QLatin1String("&"));
    // An empty frame holds one line break.
    text.replace(QLatin1String("~t~t"), QLatin1String("~t~n~t"), Qt::CaseInsensitive);
    QStringList frames;
    // Empty parts are kept so that the break below ends the list there. "A~tB~t" gives A and B,
    // while "A~t~tB" becomes "A~t~n~tB" and gives A, "<br>" and B.
    for (const QString &part :
         text.split(QLatin1String("~t"), Qt::KeepEmptyParts, Qt::CaseInsensitive)) {
        if (part.isEmpty()) break;
        // Escaping first keeps the "<br>" inserted next as a tag.
        QString html = htmlwords::escape(part);
        html.replace(QLatin1String("~n"), QLatin1String("<br>"), Qt::CaseInsensitive);
        frames << html;
    }
    return frames;
}

void cls_HTMLTitleObj::of_Title(const PageObject &title, int number, cls_HTMLDiv &div,
                                cls_HTMLPage &page, cls_HTMLAnimation &script) {
    // A caption of spaces only writes nothing, not even the animation call.
    if (title.text.trimmed().isEmpty()) return;
    // The box size is taken once, before the per-frame calls on div, and sizes every text box.
    const int boxWidth = div.Width, boxHeight = div.Height;
    div.setIsTextFrame(true);
    const bool textBoxFrame = div.IsForTextFrame;
    // A text box is never drawn 3-D.
    const int font3D = textBoxFrame ? 0 : title.font3D;
    div.setIs3DText(font3D != 0);
    div.TextAlign = title.alignment == 1   ? QStringLiteral("right")
                    : title.alignment == 2 ? QStringLiteral("center")
                                           : QString();
    div.FontSize = title.fontPoints;

    cls_HTMLText text;
    text.FontFace = title.fontFace;
    text.FontBold = title.bold;
    text.FontItalic = title.italic;
    text.FontUnderline = title.underline;
    text.FontStrikeThrough = title.strike;

    const QStringList list = frames(title.text);
    // 3-D text takes two passes per frame: first the unshifted white or black copy, then the
    // title's colour shifted. For title 2, frame 1, the ids are "div2Frame1" and "div2Frame13D".
    const int passes = font3D != 0 ? 2 : 1;
    for (qsizetype k = 0; k < list.size(); ++k) {
        for (int j = 0; j < passes; ++j) {
            const bool shifted = j == 1;
            if (passes == 2 && j == 0)
                text.FontColor = font3D == 1 ? QColor(Qt::white) : QColor(Qt::black);
            else
                text.FontColor = title.foreColor;
            div.of_MoveTextFrame(shifted);
            div.Id = QStringLiteral("div%1Frame%2").arg(number).arg(k) +
                     (shifted ? QStringLiteral("3D") : QString());
            // Only frame 0 is visible at load.
            div.Hide = k != 0;
            // A screen reader reads 3-D text once.
            div.Decorative = passes == 2 && j == 0;
            div.of_WriteHeader(page);
            // Both browser variants are written into every DIV. For a text box the formatted part
            // is empty and the TEXTAREA follows.
            for (const bool isIE : {true, false})
                page.of_WriteEx(textBoxFrame ? QString() : text.of_Text(list[k], isIE), isIE);
            if (textBoxFrame)
                for (const bool isIE : {true, false})
                    page.of_WriteEx(
                        textBox(title, boxWidth, boxHeight, list[k], text.FontColor, isIE), isIE);
            div.of_WriteTail(page);
        }
    }
    // The script gets the index of the last frame, so a single frame gives 0.
    script.of_DivMaster(title.backStyle != 0, font3D != 0, int(list.size()) - 1, div.BorderWidth());
}
