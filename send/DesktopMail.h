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

// Opens a written mail file with the desktop's program for it (xdg-open), waiting a moment
// for a refusal but never for that program, which may run until the user quits it. 0 when
// handed over; else xdg-open's exit status, or -1 when it is missing or failed.
int openMailFile(const QString &file);

// How long what was handed to the mail program is kept: it may read an attachment only
// when the user sends the mail, days later.
constexpr int KeepDays = 14;
// Where files handed to the mail program are kept: "Quillo Handed Over" in the temporary
// folder, private to the user; empty when none can be had.
QString handOverFolder();
// A copy of file, under its own name, in a new folder of its own in handOverFolder(); hand-
// overs older than KeepDays go first. Empty with the reason in error.
QString keepForMailProgram(const QString &file, QString &error);

} // namespace desktopmail
