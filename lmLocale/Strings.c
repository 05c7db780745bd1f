/* Bounds-checked byte reads and string lengths; strnlen scans no further than index+1 bytes. */
#define _POSIX_C_SOURCE 200809L /* strnlen */

#include "lmLocale/lmLocale.h"

#include <string.h>

int16_t GetByte(int32_t index, const char *text) {
    if (!text || index < 0 || strnlen(text, (size_t)index + 1) <= (size_t)index) return 0;
    return (int16_t)(signed char)text[index];
}

int32_t GetStringLen(const char *text) {
    return text ? (int32_t)strlen(text) : 0;
}
