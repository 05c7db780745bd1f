#include "qlotool/Commands.h"

#include "document/cls_IOMail.h"
#include "document/cls_Unzip.h"
#include "document/RunnerPackage.h"

namespace qlotool {

int unpack(const QString &mailFile, const QString &folder) {
    if (!cls_IOMail::of_MailFileExists(mailFile)) return Failed;
    // A runner mail is unpacked by the package inside it.
    const runnerpackage::PackageFile package(mailFile);
    return !package.path().isEmpty() && cls_Unzip().of_Unzip(package.path(), folder) == 0 ? Success
                                                                                          : Failed;
}

} // namespace qlotool
