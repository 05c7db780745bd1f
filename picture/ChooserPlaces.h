#pragma once

#include "picture/ChooserRequest.h"

#include <QList>
#include <QString>
#include <QStringList>

// A place the chooser can go to: a label and a folder (ending in "/").
struct ChooserPlace {
    QString label;
    QString folder;

    // The Go To list's form of an entry: "[" + label + "] " + folder.
    QString gotoText() const { return QLatin1Char('[') + label + QStringLiteral("] ") + folder; }
};

// The folders the chooser starts from and offers.
//
// Where the kinds' folders live here: the user folders under AppFolder + "User/"; for
// applications the system's program folders; for sounds the system's sound folder
// (/usr/share/sounds/) in place of the other system's media folder.
namespace chooserplaces {

// AppFolder + "User/" + the kind's folder; the first program folder for applications.
QString kindFolder(ChooserKind kind);
QStringList systemProgramFolders();
QString systemSoundFolder();

// The special places of a request, in the Go To list's order: the kind's folder; the
// three mail boxes for the mail and template kinds, the Inbox for the picture kind; the
// system sound folder and each of its subfolders that hold "*.wav" files for the sound
// kind; last the folder a file of this kind was last taken from, when it still holds
// files. soundFolder stands in for the system sound folder (tests give their own).
QList<ChooserPlace> gotoEntries(const ChooserRequest &request,
                                const QString &soundFolder = systemSoundFolder());
// The entry selected when the chooser opens: the second when the request's keyword ended
// with "!" and the last-used entry is listed, else the first.
int startEntry(const ChooserRequest &request, const QList<ChooserPlace> &entries);

// The places of the drive list: the home folder, the program's user folders, the file
// system, the mounted volumes, and for applications and sounds the system folders of
// that kind.
QList<ChooserPlace> drives(const ChooserRequest &request);
// The place holding folder (the longest folder that contains it); -1 when none does.
int driveFor(const QList<ChooserPlace> &places, const QString &folder);

// The last-used folder of each kind, kept while the program runs.
QString lastUsedFolder(ChooserKind kind);
void rememberFolder(ChooserKind kind, const QString &folder);
void forgetFolders();

} // namespace chooserplaces
