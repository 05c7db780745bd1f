#pragma once

#include <QStringList>

// What an import from another program's file did: the rows added, and the names of the
// entries that were not, so that the user is told of each.
struct ImportResult {
    int added = 0;
    QStringList notAdded;
};
