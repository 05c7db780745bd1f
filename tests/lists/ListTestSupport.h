#pragma once

#include <QByteArray>
#include <QString>

namespace liststest {

// The shipped message catalogue, so that prefixes and messages carry their texts.
void installCatalogue();

QByteArray readAll(const QString &path);

} // namespace liststest
