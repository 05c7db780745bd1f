#pragma once

#include <QString>

// The desktop's mail programs, as xdg-utils know them.
namespace desktopmail {

// The shown name of the desktop's default program for a MIME type, empty when none is set.
QString handlerName(const QString &mimeType);
// The program that takes a mail handed over (through xdg-email, to the "mailto:" handler);
// empty when there is none.
QString mapiProvider();
// The program that opens a written mail file, for the Web-page send types; empty when none.
QString mailFileProgram();

} // namespace desktopmail
