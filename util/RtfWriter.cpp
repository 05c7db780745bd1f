/*
 * Turns a QTextDocument into rich text. write walks every block and fragment: each block starts
 * with a \pard restating its paragraph format, and each fragment is a group of its own restating
 * every character attribute, so no formatting leaks from one run to the next. Fonts and colours
 * are numbered in a Tables object while the body is built, and the header with both tables goes in
 * front afterwards, once all numbers are known.
 */
#include "util/RtfWriter.h"

#include <cmath>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>

namespace {

// The fonts and colours of a document in the order of their tables.
struct Tables {
    QStringList fonts;
    QList<QColor> colors; // index 0 of the colour table is "auto" and not listed here

    int font(const QString &family) {
        // A family's number is its first place in the list, so the first family added is font 0.
        const qsizetype at = fonts.indexOf(family);
        if (at >= 0) return int(at);
        fonts.append(family);
        return int(fonts.size() - 1);
    }
    int color(const QColor &color) {
        // Colours match by RGB alone and count from 1: the first colour gets 1, the same colour
        // again 1, a second one 2.
        const QRgb rgb = color.rgb();
        for (qsizetype i = 0; i < colors.size(); ++i)
            if (colors[i].rgb() == rgb) return int(i + 1);
        colors.append(color);
        return int(colors.size());
    }
};

QString family(const QTextCharFormat &format, const QFont &defaultFont) {
    const QStringList families = format.fontFamilies().toStringList();
    return families.isEmpty() ? defaultFont.family() : families.first();
}

double pointSize(const QTextCharFormat &format, const QFont &defaultFont) {
    if (format.fontPointSize() > 0) return format.fontPointSize();
    // A default font sized in pixels has no point size, so 12 points is used.
    return defaultFont.pointSizeF() > 0 ? defaultFont.pointSizeF() : 12;
}

QString paragraphCodes(const QTextBlock &block, double twipsPerPixel, int bulletFont) {
    const QTextBlockFormat format = block.blockFormat();
    QString codes = QStringLiteral("\\pard");
    switch (format.alignment() & Qt::AlignHorizontal_Mask) {
    case Qt::AlignRight:
        codes += QStringLiteral("\\qr");
        break;
    case Qt::AlignHCenter:
        codes += QStringLiteral("\\qc");
        break;
    case Qt::AlignJustify:
        codes += QStringLiteral("\\qj");
        break;
    default:
        codes += QStringLiteral("\\ql");
        break;
    }
    // Pixel margins to twips, rounded: 16 px at 15 twips per pixel writes \sb240; zero margins are
    // left out.
    const long before = std::lround(format.topMargin() * twipsPerPixel);
    const long after = std::lround(format.bottomMargin() * twipsPerPixel);
    if (before) codes += QStringLiteral("\\sb%1").arg(before);
    if (after) codes += QStringLiteral("\\sa%1").arg(after);
    // A list block's bullet is written both as \pntext text and as a \*\pn description in the
    // bullet font, with a 360-twip hanging indent; RtfDocumentReader marks a bullet on either.
    if (block.textList()) {
        codes += QStringLiteral("{\\pntext\\f%1\\'B7\\tab}"
                                "{\\*\\pn\\pnlvlblt\\pnf%1\\pnindent0{\\pntxtb\\'B7}}"
                                "\\fi-360\\li360")
                     .arg(bulletFont);
    }
    // The blank ends the last control word so what follows is not read as part of it.
    return codes + QLatin1Char(' ');
}

QString runCodes(const QTextCharFormat &format, const QFont &defaultFont, Tables &tables) {
    // \fs is in half-points: 10.5 points writes \fs21.
    QString codes = QStringLiteral("\\f%1\\fs%2")
                        .arg(tables.font(family(format, defaultFont)))
                        .arg(std::lround(pointSize(format, defaultFont) * 2));
    // Attributes the format does not set come from the default font; bold is written from DemiBold
    // up.
    const int weight = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight()
                                                                   : int(defaultFont.weight());
    if (weight >= QFont::DemiBold) codes += QStringLiteral("\\b");
    if (format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic() : defaultFont.italic())
        codes += QStringLiteral("\\i");
    const bool underlineSet = format.hasProperty(QTextFormat::TextUnderlineStyle) ||
                              format.hasProperty(QTextFormat::FontUnderline);
    if (underlineSet ? format.fontUnderline() : defaultFont.underline())
        codes += QStringLiteral("\\ul");
    if (format.hasProperty(QTextFormat::FontStrikeOut) ? format.fontStrikeOut()
                                                       : defaultFont.strikeOut())
        codes += QStringLiteral("\\strike");
    // Only an explicit brush that paints gets a \cf.
    if (format.hasProperty(QTextFormat::ForegroundBrush) &&
        format.foreground().style() != Qt::NoBrush)
        codes += QStringLiteral("\\cf%1").arg(tables.color(format.foreground().color()));
    return codes + QLatin1Char(' ');
}

} // namespace

QString RtfWriter::escape(const QString &text) {
    QString out;
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            out += QLatin1Char('\\');
            out += c;
        } else if (c == QLatin1Char('\t')) {
            out += QStringLiteral("\\tab ");
        } else if (c == QLatin1Char('\n') || c == QChar::ParagraphSeparator) {
            out += QStringLiteral("\\par ");
        } else if (c == QChar::LineSeparator) {
            out += QStringLiteral("\\line ");
        } else if (c == QChar::Nbsp) {
            out += QStringLiteral("\\~");
        } else if (code >= 0x20 && code < 0x7F) {
            out += c;
        } else if (code >= 0x7F) {
            // Signed 16-bit as readers expect, and one fallback character in a group of its
            // own, so that it is right whatever the text around it declared.
            out += QStringLiteral("{\\uc1\\u%1?}").arg(qint16(code));
        }
    }
    return out;
}

QString RtfWriter::write(const QTextDocument &document, double twipsPerPixel) {
    const QFont defaultFont = document.defaultFont();
    Tables tables;
    // The default family goes in first so it is font 0, matching \deff0; the bullet font follows
    // unless it is the default already.
    tables.font(defaultFont.family());
    const int bulletFont = tables.font(QStringLiteral("Symbol"));

    QString body;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        body += paragraphCodes(block, twipsPerPixel, bulletFont);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            body += QLatin1Char('{') + runCodes(fragment.charFormat(), defaultFont, tables) +
                    escape(fragment.text()) + QLatin1Char('}');
        }
        // \par goes only between blocks, so reading back adds no empty last paragraph.
        if (block.next().isValid()) body += QStringLiteral("\\par\n");
    }

    QString out = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl");
    // Symbol is declared with \fcharset2, every other font with 0.
    for (qsizetype i = 0; i < tables.fonts.size(); ++i)
        out += QStringLiteral("{\\f%1\\fnil\\fcharset%2 %3;}")
                   .arg(i)
                   .arg(tables.fonts[i] == QLatin1String("Symbol") ? 2 : 0)
                   .arg(escape(tables.fonts[i]));
    // The empty first entry is colour 0, "auto", which is why Tables counts from 1.
    out += QStringLiteral("}\n{\\colortbl ;");
    for (const QColor &color : tables.colors)
        out += QStringLiteral("\\red%1\\green%2\\blue%3;")
                   .arg(color.red())
                   .arg(color.green())
                   .arg(color.blue());
    out += QStringLiteral("}\n\\viewkind4\n");
    return out + body + QStringLiteral("\n}\n");
}
