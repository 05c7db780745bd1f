#pragma once

/* The runner's version lives in its program file, in the ELF section below, so that a
   runner can read the version of another runner's file without running it. */

#define RUNNER_VERSION_SECTION ".quillo.version"

/* The running runner's version text, the build's version ("2000.5"). */
const char *runner_version_text(void);

/* The version of the program file at path as a decimal number; 0 when the file is not a
   64-bit ELF file or carries no version. */
double runner_version_of(const char *path);

/* The version text read as a decimal number. */
double runner_version_value(const char *text);
