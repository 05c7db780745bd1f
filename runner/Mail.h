#pragma once

/* Showing a received mail: unpacking its package into a working folder, restoring its
   compressed recordings and opening its start page in the Web browser. */

#define MAIL_START_PAGE "$QLO$_Index.htm"

/* 0, or -1 after the error box. */
int mail_unpack(const char *package, const char *folder);

/* Restores every "*.qla" recording of folder into a ".wav" file of the same name; the
   ".qla" file stays. A recording that cannot be restored is left out. */
void mail_restore_voices(const char *folder);

/* Opens the start page of folder with xdg-open. 0, or -1 after the error box. */
int mail_open_start_page(const char *folder);
