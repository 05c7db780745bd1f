#pragma once

/* The runner speaks to the user only through message boxes: every text goes to standard
   error, and to a desktop box (zenity, kdialog or xmessage, the first found) when a
   display is present. Without a display nothing waits for the user. */

/* The runner's name and version as every box shows it in its title. */
extern const char runner_caption[];

#include <stddef.h>

/* The message, then what the user can do about it; the box wraps long lines. */
void runner_error_advice(const char *message, const char *advice);

/* The message with the usual advice (save the attachment again); the code goes to
   standard error only. */
void runner_error_box(const char *message, int code);

/* "Could not " + what + " the file "path" (reason)." with advice for reading or writing. */
void runner_file_error(const char *what, const char *path, int code);

/* Asks a Yes/No question in a desktop box, or on the terminal without a display. 1 for
   Yes; 0 for No and when nobody can be asked. */
int runner_question_box(const char *text);

/* text with a line break at the last space before each 64th character. */
void runner_wrap(const char *text, char *out, size_t capacity);

/* A text with the information icon. */
void runner_info_box(const char *text);

/* A remark for whoever watches standard error; no box. */
void runner_note(const char *text);

/* How many error boxes this run has shown. */
int runner_error_count(void);
