#pragma once

#include <QString>

// A file the user brings into a mail (a picture, an attached file, a sound) must live in
// the mail's work folder: only its files travel with the mail. The copy keeps the file's
// name, or takes the first free "name_2", "name_3"... when another file of that name is
// there already.
namespace workfoldercopy {

// The path of the file in workFolder: the file itself when it is there already, an equal
// file of the same name found there, or a new copy. Empty, with a message shown, when the
// copy failed; the file unchanged when there is no work folder. madeCopy tells whether a new
// copy was made: only such a file is named by nothing else in the mail yet.
QString bringIn(const QString &file, const QString &workFolder, bool *madeCopy = nullptr);

} // namespace workfoldercopy
