#pragma once

/* Where the runner finds and puts things. Folder paths end in "/". Every function returns
   0, or an errno value (ENAMETOOLONG when a path does not fit its buffer). */

#include <stddef.h>
#include <sys/types.h>

enum { RUNNER_PATH_MAX = 4096 };

/* $TMPDIR when it is an absolute path, else "/tmp/". */
int runner_temp_folder(char *out, size_t capacity);

/* An XDG base folder: the variable when it holds an absolute path, else the user's home
   followed by fallback (".local/share", ".config"). */
int runner_xdg_folder(const char *variable, const char *fallback, char *out, size_t capacity);

/* The running program's own file. */
int runner_own_program(char *out, size_t capacity);

/* out = the concatenation of the given parts. */
int runner_join(char *out, size_t capacity, const char *first, const char *second);

/* Creates path and every missing parent with mode (an existing folder is fine). */
int runner_make_folders(const char *path, mode_t mode);
