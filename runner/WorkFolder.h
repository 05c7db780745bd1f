#pragma once

/* The runner's working folders: a base folder private to the user under the temporary
   folder, and one new folder "M" + a number per start, which the browser reads after the
   runner has ended. Functions return 0 or an errno value. */

#include <stddef.h>
#include <time.h>

/* temp + "Quillo/", or temp + "Quillo-" + user id + "/" when the first name is held by
   someone else or is not a plain folder. Created with mode 0700 when missing. */
int work_base_folder(char *out, size_t capacity);

/* Creates a new folder "M" + number (1000 to 32767) in base, never one that exists
   already; out gets its path ending in "/". */
int work_new_folder(const char *base, char *out, size_t capacity);

/* A working folder is kept this long for the browser: 200 x 2^32 x 100 ns. */
enum { WORK_FOLDER_LIFETIME = 85899 };

/* Removes every folder of base last changed at least WORK_FOLDER_LIFETIME seconds before
   now, with the files directly inside it. Files of base and links stay. */
void work_clean_base(const char *base, time_t now);
