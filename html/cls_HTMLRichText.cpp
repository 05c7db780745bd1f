/*
 * Converts a message's rich text into HTML for the message frame. The shared reader fills a
 * QTextDocument. Each block becomes a div, or an li inside a ul when it belongs to a list, and
 * each fragment of a block becomes one set of font tags from cls_HTMLText. Blocks are visited in
 * order, and the only state carried between them is whether a list is open.
 */
#include "html/cls_HTMLRichText.h"

#include "html/cls_HTMLText.h"
#include "html/HtmlWords.h"
#include "util/RtfDocumentReader.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace {

QString alignment(Qt::Alignment align) {
    // Centre is tested first, so a mask holding both centre and right gives "center". Left and
    // unset alignments give no attribute at all.
    if (align & Qt::AlignHCenter) return QStringLiteral("center");
    if (align & Qt::AlignRight) return QStringLiteral("right");
    if (align & Qt::AlignJustify) return QStringLiteral("justify");
    return {};
}

QString runs(const QTextBlock &block, bool isIE) {
    QString text;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid()) continue;
        const QTextCharFormat format = fragment.charFormat();
        cls_HTMLText run;
        const QStringList families = format.fontFamilies().toStringList();
        run.FontFace = families.value(0);
        run.FontPoints = format.fontPointSize();
        if (format.hasProperty(QTextFormat::ForegroundBrush))
            run.FontColor = format.foreground().color();
        // DemiBold and heavier count as bold, so a semi-bold run is written bold.
        run.FontBold = format.fontWeight() >= QFont::DemiBold;
        run.FontItalic = format.fontItalic();
        run.FontUnderline = format.fontUnderline();
        run.FontStrikeThrough = format.fontStrikeOut();
        QString words = htmlwords::escape(fragment.text());
        // Escaping comes first so that the inserted "<br>" tags stay tags. A soft line break
        // inside a paragraph becomes a line break.
        words.replace(QChar::LineSeparator, QLatin1String("<br>"));
        text += run.of_Text(words, isIE);
    }
    return text;
}

} // namespace

QString cls_HTMLRichText::of_RichText(const QString &rtf, bool isIE) {
    QTextDocument document;
    // Blank input never reaches the reader. A text that reads back as spaces only also gives an
    // empty result.
    if (rtf.trimmed().isEmpty() || !RtfDocumentReader::read(rtf, document, 15)) return {};
    if (document.toPlainText().trimmed().isEmpty()) return {};
    QString html;
    bool inList = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const bool bullet = block.textList() != nullptr;
        // A list opens at the first bullet block and closes at the first plain block after it, so
        // neighbouring bullets share one ul. For example, plain, bullet, bullet, plain gives div,
        // ul, li, li, /ul, div.
        if (bullet != inList) {
            html += bullet ? QStringLiteral("<ul style=\"margin:0px; padding-left:1.5em;\">")
                           : QStringLiteral("</ul>");
            inList = bullet;
        }
        const QString align = alignment(block.blockFormat().alignment());
        QString content = runs(block, isIE);
        // An empty paragraph still takes one line's height.
        if (content.isEmpty()) content = QStringLiteral("<br>");
        const QString style =
            align.isEmpty() ? QString() : QStringLiteral(" align=\"") + align + QLatin1Char('"');
        html += (bullet ? QStringLiteral("<li") : QStringLiteral("<div")) + style +
                QLatin1Char('>') + content +
                (bullet ? QStringLiteral("</li>") : QStringLiteral("</div>"));
    }
    // Closes a list that runs to the last block.
    if (inList) html += QStringLiteral("</ul>");
    return html;
}
