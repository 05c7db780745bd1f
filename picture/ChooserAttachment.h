#pragma once

#include <QString>

class QObject;

// A file attached to a mail: a copy in the mail's work folder named "ATT_" + its name, and
// a picture that stands for it on the page (its type's icon with the name under it), saved
// as a JPEG beside the copy.
namespace chooserattachment {

// "ATT_" + the name without extension (left alone when it already begins so, any case),
// cut so the whole name stays within 255 characters, + "." + the file's extension; a name
// without extension (or ending in a bare ".") gives a copy name without one.
QString copyName(const QString &file);

// The chooser's result for an attachment: "[Attachment]" + icon picture + CR LF CR LF +
// attached file.
QString resultText(const QString &iconPicture, const QString &attachedFile);

// Copies the file into the work folder (asking before replacing a different file of that
// name) and draws its icon picture into iconControl, which gives width and font; the
// picture is saved as the copy's name with extension "jpg", or kept as the bitmap when no
// JPEG comes out. Any file works: one whose type the desktop does not know gets the default
// attachment picture. A program file is not copied: the result names it where it is. The
// result text, or empty when the copy or the picture could not be made; a picture that
// fails takes back the copy and picture files this call made (msg_FailedToAttachFile).
QString attach(const QString &file, const QString &workFolder, QObject &iconControl);

} // namespace chooserattachment
