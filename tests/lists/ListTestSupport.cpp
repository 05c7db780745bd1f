/*
 * Helpers shared by the list tests: a one-time catalogue install and a raw file reader.
 */
#include "ListTestSupport.h"

#include "locale/MessageCatalogue.h"

#include <gtest/gtest.h>
#include <QFile>

namespace liststest {

void installCatalogue() {
    // The static local installs the catalogue once per test process; each later call only checks
    // the stored result.
    static const bool installed = localization::installMessageCatalogue();
    ASSERT_TRUE(installed);
}

QByteArray readAll(const QString &path) {
    QFile file(path);
    // A missing or unreadable file gives an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace liststest
