#include "html/cls_HTMLTitleObj.h"

#include "html/cls_HTMLAnimation.h"
#include "html/cls_HTMLDiv.h"
#include "html/cls_HTMLPage.h"
#include "html/cls_HTMLText.h"
#include "html/HtmlWords.h"
#include "html/PageModel.h"

QStringList cls_HTMLTitleObj::frames(const QString &caption) {
    QString text = caption.trimmed();
    text.replace(QLatin1String("&&"), QLatin1String("&"));
    // An empty frame holds one line break.
    text.replace(QLatin1String("~t~t"), QLatin1String("~t~n~t"), Qt::CaseInsensitive);
    QStringList frames;
    for (const QString &part :
         text.split(QLatin1String("~t"), Qt::KeepEmptyParts, Qt::CaseInsensitive)) {
        if (part.isEmpty()) break;
        QString html = htmlwords::escape(part);
        html.replace(QLatin1String("~n"), QLatin1String("<br>"), Qt::CaseInsensitive);
        frames << html;
    }
    return frames;
}

void cls_HTMLTitleObj::of_Title(const PageObject &title, int number, cls_HTMLDiv &div,
                                cls_HTMLPage &page, cls_HTMLAnimation &script) {
    if (title.text.trimmed().isEmpty()) return;
    div.setIsTextFrame(true);
    div.setIs3DText(title.font3D != 0);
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
    const int passes = title.font3D != 0 ? 2 : 1;
    for (qsizetype k = 0; k < list.size(); ++k) {
        for (int j = 0; j < passes; ++j) {
            const bool shifted = j == 1;
            if (passes == 2 && j == 0)
                text.FontColor = title.font3D == 1 ? QColor(Qt::white) : QColor(Qt::black);
            else
                text.FontColor = title.foreColor;
            div.of_MoveTextFrame(shifted);
            div.Id = QStringLiteral("div%1Frame%2").arg(number).arg(k) +
                     (shifted ? QStringLiteral("3D") : QString());
            div.Hide = k != 0;
            div.of_WriteHeader(page);
            page.of_WriteEx(text.of_Text(list[k], true), true);
            page.of_WriteEx(text.of_Text(list[k], false), false);
            div.of_WriteTail(page);
        }
    }
    script.of_DivMaster(title.backStyle != 0, title.font3D != 0, int(list.size()) - 1,
                        div.BorderWidth());
}
