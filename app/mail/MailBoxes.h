#pragma once

#include <optional>
#include <QDateTime>
#include <QString>

// The user's mail folders and the names the controller gives mail files.
namespace mailboxes {

// AppFolder + "User/Mail/" + box + "/" ("Inbox", "Outbox", "Sent Items", "Template").
QString folder(const QString &box);
// The file lies directly in that mail folder (compared without regard to case).
bool liesIn(const QString &file, const QString &box);

// The name of a reply (or forward) of mailFile: the name before its first "_RE_" (else
// "_FW_") stamped with now; nothing when the folder leaves no room for a name.
std::optional<QString> replyMailName(const QString &mailFile, bool isForward, const QDateTime &now);

} // namespace mailboxes
