#pragma once

#include "document/MailParameters.h"

#include <functional>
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
    // Empties the blind-copy list of a package that leaves the machine, leaving no byte of
    // it behind. As of_SetSenderInfo.
    static int of_RemoveBlindCopies(const QString &packageFile);
    // Empties every recipient list: the package of a personal mailing, which goes to each
    // recipient alone. As of_RemoveBlindCopies.
    static int of_RemoveRecipients(const QString &packageFile);

private:
    // Rewrites the description with the parameters as edit leaves them, and the extra-data
    // file afresh with every text the descriptions address.
    static int rewrite(const QString &packageFile,
                       const std::function<void(MailParameters &)> &edit);
};
