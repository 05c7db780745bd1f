#include "qlotool/Commands.h"

#include "document/cls_IOMail.h"
#include "document/cls_Unzip.h"

namespace qlotool {

int unpack(const QString &mailFile, const QString &folder) {
    if (!cls_IOMail::of_MailFileExists(mailFile)) return Failed;
    return cls_Unzip().of_Unzip(mailFile, folder) == 0 ? Success : Failed;
}

} // namespace qlotool
