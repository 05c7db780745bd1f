#pragma once

#include <QString>

// How a page object is put into words for a reader who cannot see it: in the generated
// pages (a picture's "alt") and for a screen reader on the desktop.
namespace objectwords {

// A picture's file name as words: no folder or extension, "_", "-" and "." as blanks, runs of
// blanks as one. A name that leaves no words stays as it was given.
QString pictureWords(const QString &file);

} // namespace objectwords
