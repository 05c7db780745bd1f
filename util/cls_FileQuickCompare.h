#pragma once

#include <QString>

// A cheap test whether two files are the same: both exist, their names (without folders)
// match without regard to case, their lengths are equal, and either their modification
// times (to the second) are equal or ten samples spread over the start of the files are.
class cls_FileQuickCompare {
public:
    // True when the files count as the same. A read error counts as different.
    bool of_Compare(const QString &first, const QString &second) const;
};
