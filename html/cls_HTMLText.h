#pragma once

#include <QColor>
#include <QString>

// The font attributes of one text run and the tags that give them: a font tag (face, the
// old HTML size and, for current browsers, the exact point size; colour), then bold,
// underline, strike-through and italic, closed in reverse order.
class cls_HTMLText {
public:
    QString FontFace;
    double FontPoints = 0; // 0: the size is left to the frame
    QColor FontColor;      // invalid: no colour written
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    bool FontStrikeThrough = false;

    // HTML size 1..7 of a point size; 0 below 8 points.
    static int htmlSize(double points);

    // The opening tags; closing receives the matching closing tags.
    QString of_Font(QString &closing, bool isIE) const;
    // Opening tags + text (already HTML) + closing tags.
    QString of_Text(const QString &text, bool isIE) const;
};
