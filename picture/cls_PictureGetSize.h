#pragma once

#include <QString>

// The natural size of a picture file in twips.
class cls_PictureGetSize {
public:
    // Always 0. Width and height are 0 when the file cannot be read as a picture; a side
    // beyond the 16-bit range reads as the largest value rather than as unreadable.
    int of_Get(const QString &file, qint16 &width, qint16 &height) const;
};
