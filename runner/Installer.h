#pragma once

/* Puts a copy of the running runner where the ".qlo" association points. */

#include <stddef.h>

/* The installation folder, $XDG_DATA_HOME/Quillo/RunQlo/. 0 or an errno value. */
int installer_folder(char *out, size_t capacity);

/* Copies the program file own to target, leaving out any mail attached to it, so the
   installed copy never carries a mail. Nothing is copied when target is own itself.
   0, or -1 after the error box. */
int installer_copy_runner(const char *own, const char *target);
