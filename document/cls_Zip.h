#pragma once

#include <QString>

// Packs files into a flat ZIP archive (members without folder names).
class cls_Zip {
public:
    // Packs every regular file matching the pattern (a folder + a wildcard such as
    // "*.*"; subfolders and links are left out) under its bare name. With deleteFirst an
    // existing archive is replaced, else the files are added to it (a member of the same
    // name, in any letter case, is replaced). The new archive is written beside the old
    // one and renamed over it only when complete and on disk, so on failure the old
    // archive stays as it was. 0, or -1 after msg_FailedToZip.
    int of_Zip(const QString &pattern, const QString &archive, bool deleteFirst);
    // The same without cursor or message, so that any thread may pack. True when written.
    static bool packFiles(const QString &pattern, const QString &archive, bool deleteFirst);
};
