/*
 * Exported by-name entry points that forward straight to the VORE codec's file conversions.
 */
#include "lmWAV/lmWAV.h"

#include "lmWAV/VoreCodec.h"

int32_t of_WAVEncode(const char *input, const char *output) {
    return vore_encode_file(input, output);
}

int32_t of_WAVDecode(const char *input, const char *output) {
    return vore_decode_file(input, output);
}
