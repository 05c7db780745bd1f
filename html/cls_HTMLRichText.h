#pragma once

#include <QString>

// A message's rich text as HTML for the message frame: the shared rich text reader builds
// the text with its formatting, and each run becomes font tags (face, size, colour, bold,
// italic, underline, strike-through), each paragraph a line with its alignment, and
// bullet paragraphs list items.
class cls_HTMLRichText {
public:
    // Empty for an empty or unreadable text.
    static QString of_RichText(const QString &rtf, bool isIE);
};
