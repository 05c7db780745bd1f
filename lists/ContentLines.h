#pragma once

#include "util/PlainText.h"

#include <optional>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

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

// One logical line: [group "."] name *(";" parameter) ":" value. A parameter value in
// double quotes may hold ":", ";" and ",". An old-style parameter without "="
// ("QUOTED-PRINTABLE", "HOME") is a value whose name is empty.
struct Line {
    QString name;                                  // upper case, without its group
    QList<std::pair<QString, QString>> parameters; // names upper case, quotes removed
    QString value;                                 // as written, still escaped

    // The first value of the parameter; empty when missing.
    QString parameter(const QString &name) const;
    // True when the value is quoted-printable (ENCODING=QUOTED-PRINTABLE, or bare).
    bool isQuotedPrintable() const;
};

// The line's parts; nothing when it has no name or no ":" after its parameters.
std::optional<Line> parseLine(const QString &line);

// The value's text, still escaped: the line read one byte a character, its value
// quoted-printable decoded when the line says so and read in its CHARSET, or else in the
// file's encoding.
QString valueText(const Line &line, plaintext::Encoding fileEncoding);

// The bytes of a quoted-printable value: "=XX" as the byte XX, anything else as it is.
QByteArray fromQuotedPrintable(const QByteArray &value);

} // namespace contentlines
