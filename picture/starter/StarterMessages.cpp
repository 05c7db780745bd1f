// The starter message texts: formatted text (rich text format) a user can put on a page.
#include "StarterFile.h"

namespace {

// A short message: a bold coloured heading and body lines, centred.
QByteArray message(const char *heading, const QList<const char *> &lines) {
    QByteArray rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Georgia;}}\r\n"
        "{\\colortbl;\\red200\\green30\\blue80;\\red40\\green40\\blue90;}\r\n"
        "\\pard\\qc\\sa120\\f1\\fs40\\b\\cf1 ";
    rtf += heading;
    rtf += "\\b0\\par\r\n\\pard\\qc\\f0\\fs24\\cf2 ";
    for (const char *line : lines) {
        rtf += line;
        rtf += "\\par\r\n";
    }
    rtf += "}\r\n";
    return rtf;
}

} // namespace

StarterFiles starterMessages() {
    return {
        {QStringLiteral("Message/Birthday Wishes.rtf"),
         message("Happy Birthday!", {"Wishing you a wonderful day", "full of laughter, cake",
                                     "and everything you love."})},
        {QStringLiteral("Message/Thank You.rtf"),
         message("Thank You", {"Your kindness made my day.", "I am lucky to know you!"})},
    };
}
