#pragma once

/* Packages come from systems whose file names ignore case, so a name in a working folder
   stands for any entry that equals it without regard to (ASCII) case. */

#include <stddef.h>

/* Copies into out the name of the entry of the open folder that equals name without
   regard to case (the exact name first), or name itself when there is none. 0, or
   ENAMETOOLONG. */
int folder_resolve_name(int folder, const char *name, char *out, size_t capacity);

/* 1 when name ends in suffix without regard to case. */
int name_ends_with(const char *name, const char *suffix);
