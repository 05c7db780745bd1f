#pragma once

#include <QString>
#include <QStringList>

// The content lines that vCard and iCalendar files share: folded lines, escaped values.
namespace contentlines {

// The logical lines: a line that starts with a blank continues the one before, and so
// does one after a quoted-printable value's "=" soft break.
QStringList unfold(const QString &text);
// A value's "\n", "\;", "\," and "\\" as the characters they stand for.
QString unescape(const QString &value);
QString escape(const QString &value);
// The line with CR LF, folded after 75 octets; a continuation starts with a blank.
QString fold(const QString &line);

} // namespace contentlines
