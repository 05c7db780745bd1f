#pragma once

/* VORE voice codec: halves 8-bit mono PCM WAVE files and restores them.
   Other programs bind these by name; keep the prototypes as they are. */

#include <stdint.h>

#if defined(__GNUC__)
#define LMWAV_API __attribute__((visibility("default")))
#else
#define LMWAV_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Both return 0 when done, else a negative code:
   -2 not 8-bit mono PCM, -3 no free conversion slot, -4 input unreadable,
   -5 output not writable, -6 not a WAVE/VORE file, -7 VORE version too new,
   -8 input already VORE (encode), -9 input plain WAVE (decode).
   An empty or null output derives the name from the input: its last three characters
   become "qla" (encode) or "wav" (decode). */
LMWAV_API int32_t of_WAVEncode(const char *input, const char *output);
LMWAV_API int32_t of_WAVDecode(const char *input, const char *output);

#ifdef __cplusplus
}
#endif
