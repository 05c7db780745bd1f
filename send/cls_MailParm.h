#pragma once

#include "document/MailParameters.h"

#include <QString>

// The mail parameters of one package: read from its description, and the sender written
// back into it once it goes out.
class cls_MailParm {
public:
    MailParameters parameters;

    // Reads the "Mail" section of the package. 0, or -1 after msg_FailedToLoadMail.
    int of_Load(const QString &packageFile);
    // Writes the sender, the sent time and (with removeBcc) an empty blind-copy list into
    // the package. 0, or -1 after msg_FailedToUpdateSenderInfo.
    static int of_SetSenderInfo(const QString &packageFile, const QString &userName,
                                const QString &userEMail, const QString &sentDateTime,
                                bool removeBcc);
};
