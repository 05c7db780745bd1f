#pragma once

#include <ostream>
#include <QByteArray>
#include <QString>

inline void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}

namespace liststest {

// The shipped message catalogue, so that prefixes and messages carry their texts.
void installCatalogue();

QByteArray readAll(const QString &path);

} // namespace liststest
