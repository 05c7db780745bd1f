#pragma once

#include <QString>

class QTextDocument;

// Reads rich text format into a text editor's document: fonts, sizes, bold, italic,
// underline, strikethrough, text colours, alignment, bullets and paragraph spacing.
// Control words and destinations it does not know are skipped, so files of other writers
// open with their text intact.
class RtfDocumentReader {
public:
    // Replaces the document's content. False (document left empty) when the text is not
    // rich text format at all.
    static bool read(const QString &rtf, QTextDocument &document, double twipsPerPixel);
};
