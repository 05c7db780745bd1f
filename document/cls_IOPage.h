#pragma once

#include <QString>

// The header of a page description file: section "Page" with the file stamp and the
// page file version.
class cls_IOPage {
public:
    // A fresh page file in the work folder holding only the header: with an old file
    // name that file is deleted and its name reused, otherwise a new unique name
    // "$QLO$_PG…" with extension "INI" is made. The page file's path, or empty.
    QString of_Create(const QString &workFolder, const QString &oldFile);
    // The description written afresh under its own name.
    QString of_Save(const QString &workFolder, const QString &pageFile);
    // Empty text, or "-1" when the stamp is wrong or the version later than this
    // program's (after the message of that check).
    QString of_Open(const QString &pageFile);
    // 0 or -1.
    int of_Delete(const QString &pageFile);
};
