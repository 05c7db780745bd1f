#pragma once

#include <QString>

// Short (8.3) forms of paths do not exist here: every path is passed whole.
class cls_ToDOSName {
public:
    static QString of_ToDosName(const QString &path);
};
