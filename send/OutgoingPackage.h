#pragma once

#include "send/IOutgoingFile.h"

#include <QString>

// What leaves for one Outbox package: a copy of it without the blind-copy list (its voices
// compressed when the mail asks for that and goes as an attachment, its page set written
// from its descriptions when it carries none) and, when asked, the runner file carrying
// that copy. The Outbox package itself is only read.
class OutgoingPackage {
public:
    struct Files {
        QString package; // the copy that is sent
        QString runner;  // the runner file, or empty
    };

    // Writes into folder, each under the package's name (the runner file with the
    // extension "run"). 0, or -1 after the message of the failing step.
    static int of_Build(const QString &package, const QString &folder, bool withRunner,
                        Files &files);
};

// What sending attaches: the package as it leaves (voices compressed when the mail asks
// for that) or, when the mail goes with the runner, the runner file carrying it.
class OutgoingPackageFile final : public IOutgoingFile {
public:
    QString fileToAttach(const QString &packageCopy, const cls_MailParm &mail,
                         QString &error) override;
};
