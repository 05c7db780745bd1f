#pragma once

/* The association the Linux desktop itself uses for ".qlo" files: a shared-mime-info type
   and a desktop entry that opens them with the installed runner. */

#define DESKTOP_MIME_TYPE "application/x-quillo-mail"
#define DESKTOP_ENTRY_NAME "quillo-runqlo.desktop"

/* Writes the type and the entry under $XDG_DATA_HOME, then runs update-mime-database and
   "xdg-mime default" where they exist. 0, or -1 after the error box. */
int desktop_associate(const char *program);
