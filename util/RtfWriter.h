#pragma once

#include <QString>

class QTextDocument;

// Writes a text editor's document as rich text format: fonts, sizes, bold, italic,
// underline, strikethrough, text colours, alignment, bullets and paragraph spacing. The
// result is plain ASCII (other characters as \u escapes), so it can be stored anywhere.
class RtfWriter {
public:
    // twipsPerPixel converts the document's paragraph spacing (pixels) to twips.
    static QString write(const QTextDocument &document, double twipsPerPixel);
    // Text as rich text characters: braces and backslashes escaped, line feeds as
    // paragraph ends, and what is not ASCII as Unicode escapes. Other control characters
    // stand for nothing in rich text and are left out.
    static QString escape(const QString &text);
};
