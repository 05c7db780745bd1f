#pragma once

#include <QString>
#include <QStringList>

// Unpacks a ZIP archive into a folder, overwriting files of the same name (in any
// letter case). A package is checked whole before anything is written: a member whose
// name would land outside the folder, a link or special file, an encrypted member, or
// more members or bytes than the unpack limits allow refuse the package. Members are
// unpacked into a hidden folder inside the target first and moved into place only when
// all of them came out whole, so a refused or damaged package leaves the folder as it
// was.
class cls_Unzip {
public:
    // 0, or -1 after msg_FailedToUnzip.
    int of_Unzip(const QString &archive, const QString &targetFolder);
    // Only the members whose file name matches one of the patterns ("*.ini"), without
    // regard to letter case. No matching member at all counts as success.
    int of_UnzipExt(const QString &archive, const QString &targetFolder,
                    const QStringList &patterns);
};
