#pragma once

#include <QString>
#include <QStringList>

// The user's own folders under AppFolder + "User/" and the starter library the program
// ships for them in AppFolder + "Starter/" (pictures, sounds, music, messages, templates).
namespace userlibrary {

// "Mail/Inbox", "Mail/Outbox", "Mail/Sent Items", "Mail/Template", "Picture", "Sound",
// "Music", "Message", "Private".
QStringList folderNames();

// Creates each user folder that is missing and fills a newly made one with its part of
// the starter library, so a user who empties a folder does not get the files back.
// 0, or -1 when a folder could not be made (the others are still made).
int ensureUserFolders();

} // namespace userlibrary
