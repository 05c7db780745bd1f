#pragma once

#include <QString>

// Copies a media file into a mail's work folder. With confirmation, an existing file of
// that name is replaced silently when it is the same file (cls_FileQuickCompare) and
// only after the user agrees when it differs.
class cls_CopyResource {
public:
    // The destination path (folder + destination name, or + the source's name when no
    // name is given), or empty when the copy failed or the user kept the old file.
    QString of_Copy(const QString &source, const QString &destinationFolder,
                    const QString &destinationName, bool confirm) const;
};
