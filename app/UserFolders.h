#pragma once

#include <QString>

// Where the user's own data lives under the program folder.
namespace userfolders {

// AppFolder + "User/User.INI": start-up options, recent mails and the send settings.
QString settingsFile();
// AppFolder + "User/Mail/<box>/", box being "Inbox", "Outbox", "Sent Items" or "Template".
QString mailBox(const QString &box);
// True when the Outbox holds at least one "*.qlo" file.
bool outboxHasMail();

} // namespace userfolders
