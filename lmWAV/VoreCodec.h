#pragma once

/* The VORE codec core. Standard C and POSIX file calls only: the runner compiles this
   file into itself as its own copy of the decoder. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum {
    VORE_OK = 0,
    VORE_NOT_PCM8_MONO = -2,
    VORE_NO_FREE_SLOT = -3,
    VORE_READ_FAILED = -4,
    VORE_WRITE_FAILED = -5,
    VORE_BAD_FORMAT = -6,
    VORE_LATER_VERSION = -7,
    VORE_ALREADY_COMPRESSED = -8,
    VORE_ALREADY_RESTORED = -9
};

/* WAVE to VORE and back; codes above. An empty or null output derives the name from
   the input (last three characters replaced by "qla" or "wav"). */
int32_t vore_encode_file(const char *input, const char *output);
int32_t vore_decode_file(const char *input, const char *output);

#ifdef __cplusplus
}
#endif
