#pragma once

#include <QString>

// How each member of a package is compressed, chosen by its extension.
class PackageCompression {
public:
    struct Method {
        int id;         // ZIP_CM_STORE or ZIP_CM_DEFLATE
        unsigned level; // deflate level; 0 for stored members
    };
    static Method forName(const QString &fileName);
};
