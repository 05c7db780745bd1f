#pragma once

#include <QColor>
#include <QString>

// Small texts every writer of the page set shares: escaping, colours, comments, the
// product line and the file names of the set.
namespace htmlwords {

// Height in pixels kept above the page frame for the title frames.
inline constexpr int TitleHeight = 43;

QString copyRight();
QString product();
QString comment(const QString &text);
// Text of the mail for HTML text and attribute values.
QString escape(const QString &text);
// A file name or address as a URL reference: every character a URL would read
// differently is percent-encoded, so a name with blanks, quotes or "#" stays one name.
QString url(const QString &name);
// A double-quoted script string. Line breaks and backslashes would end the string early and
// stop the whole page script, so they are escaped; so are "</" and "<!--", which would end
// or change the script element the text is pasted into.
QString script(QString text);
// A point size as a number for a style or attribute, or empty when it is none a page can use.
QString points(double value);
// Only [A-Za-z0-9._-] of text, for names that go into identifiers and headers.
QString plainName(const QString &text);
// The language code of the words the pages take from the catalogue, for "<html lang>".
QString language();
// "RRGGBB" of a colour.
QString hex(const QColor &color);

QString iePage(int number);
QString layerPage(int number);
QString pageScript(int number);

} // namespace htmlwords
