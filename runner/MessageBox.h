#pragma once

/* The runner speaks to the user only through message boxes: every text goes to standard
   error, and to a desktop box (zenity, kdialog or xmessage, the first found) when a
   display is present. Without a display nothing waits for the user. */

/* The runner's name and version as every box shows it in its title. */
extern const char runner_caption[];

/* The message, the code in hexadecimal and decimal, and where to get help. */
void runner_error_box(const char *message, int code);

/* "Failed to " + what + " file ''" + path + "''" in the error box. */
void runner_file_error(const char *what, const char *path, int code);

/* A text with the information icon. */
void runner_info_box(const char *text);

/* A remark for whoever watches standard error; no box. */
void runner_note(const char *text);

/* How many error boxes this run has shown. */
int runner_error_count(void);
