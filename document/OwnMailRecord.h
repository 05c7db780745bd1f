#pragma once

#include <QString>

// The packages this user saved with this program on this machine, kept as the content
// hash and size of each in a small private file under the user folder. A mail counts as
// the user's own only when its exact bytes are on record; any other is received, wherever
// it lies (Downloads, Inbox, the command line, a template, a runner).
class OwnMailRecord {
public:
    // An empty path means "User/OwnMails.txt" in the program folder.
    explicit OwnMailRecord(const QString &path = {});

    // True when package holds exactly the bytes of a package saved here.
    bool isOwn(const QString &package) const;
    // Puts package on record; false when it cannot be read or the record cannot be written.
    bool remember(const QString &package);

    // The newest entries kept; older ones fall off (their mails then ask like received ones).
    static constexpr int kMaxEntries = 2000;

private:
    QString m_path;
};
