#pragma once

#include <QString>

// The chooser's checks of a file before it becomes the choice. Each refusal shows its
// message (warning icon) and gives an empty path or -1.
namespace chooserchecks {

// The pattern lets the file through: it needs an extension, which "*.*" takes whatever it
// is and other patterns must name. For programs (the application kind) an executable file
// passes whatever its name, as programs here carry no extension.
bool typeAllowed(const QString &file, const QString &pattern, bool programs);

// Links a file manager drops: ".desktop" entries and the other system's ".lnk" and ".pif".
bool isShortcut(const QString &file);
// A file dropped on the chooser: a shortcut is followed to its file
// (msg_FailedToLocateFileFromShortcut when it stands for none), then the type is checked
// (msg_InvalidFiletype). The file to choose, or empty.
QString acceptDropped(const QString &file, const QString &pattern, bool programs);

// The full path of a name typed in a save mode: relative to folder, with defaultExtension
// added when the name has none. Empty after msg_InvalidFileName when the name cannot be a
// file there, or after msg_InvalidFiletype when the pattern refuses it.
QString saveName(const QString &typed, const QString &folder, const QString &defaultExtension,
                 const QString &pattern);

// Whether a save mode may write path: never into the mail's work folder, which goes away
// with the mail (msg_TemporaryFilePath); never over one of the program's own files
// (msg_InternalFileName); over another existing file only when the user agrees to
// msg_SureToOverwriteFile (Yes/No, No the default). 0 accepted, -1 refused.
int acceptSave(const QString &path, const QString &workFolder);

} // namespace chooserchecks
