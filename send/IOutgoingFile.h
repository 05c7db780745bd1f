#pragma once

#include "send/cls_MailParm.h"

#include <QString>

// What is attached for a package: the package itself, or the file the outgoing-package
// step makes of it (compressed audio, the runner program).
class IOutgoingFile {
public:
    virtual ~IOutgoingFile() = default;
    // The file to attach for the copy of the package in its own temporary folder; empty
    // with the reason in error.
    virtual QString fileToAttach(const QString &packageCopy, const cls_MailParm &mail,
                                 QString &error) = 0;
};

// The package goes out as it was saved.
class PackageAsSaved final : public IOutgoingFile {
public:
    QString fileToAttach(const QString &packageCopy, const cls_MailParm &, QString &) override {
        return packageCopy;
    }
};
