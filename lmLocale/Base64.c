/*
 * Decodes Base64 text in place and, when a second NUL-terminated name follows the text's
 * terminator, writes the decoded bytes to that file. Returns the byte count, -1 for any character
 * outside the alphabet, '=', CR and LF, -2 when the file won't open and -3 when writing or closing
 * fails.
 */
#include "lmLocale/lmLocale.h"

#include <stdio.h>
#include <string.h>

/* Line breaks are skipped, and '=' adds zero bits while counting as padding. */
enum { INVALID = -1, SKIP = -2, PAD = 64 };

static int sextet(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    switch (c) {
    case '+':
        return 62;
    case '/':
        return 63;
    case '=':
        return PAD;
    case '\r':
    case '\n':
        return SKIP;
    default:
        return INVALID;
    }
}

static int32_t write_file(const char *name, const char *bytes, size_t count) {
    FILE *file = fopen(name, "wb");
    if (!file) return -2;
    /* fclose runs even after a short fwrite, so the file is closed in every case. */
    const int written = fwrite(bytes, 1, count, file) == count;
    return fclose(file) == 0 && written ? 0 : -3;
}

int32_t Base64Decode(char *buffer) {
    if (!buffer) return 0;
    const size_t length = strlen(buffer);
    /* The buffer must hold two strings back to back; the name starts one past the text's
       terminator. */
    const char *file_name = buffer + length + 1;
    /* Checked first so that a refused text is left as it was. */
    for (size_t i = 0; i < length; ++i)
        if (sextet((unsigned char)buffer[i]) == INVALID) return -1;

    /* Each group of four characters gives at most three bytes, so writing from the start
       of the buffer never overtakes the reading. */
    size_t decoded = 0;
    unsigned long bits = 0;
    int filled = 0;
    int pads = 0;
    for (size_t i = 0; i < length; ++i) {
        const int value = sextet((unsigned char)buffer[i]);
        if (value == SKIP) continue;
        bits = bits << 6 | (value == PAD ? 0u : (unsigned)value);
        pads += value == PAD;
        /* A trailing group of fewer than four characters is never emitted. */
        if (++filled < 4) continue;
        /* Example "TWE=": sextets 19, 22, 4 and one pad give two bytes, 77 and 97, that is "Ma". */
        const int bytes = pads < 3 ? 3 - pads : 0;
        for (int k = 0; k < bytes; ++k)
            buffer[decoded++] = (char)(bits >> (16 - 8 * k) & 0xFF);
        bits = 0;
        filled = 0;
        pads = 0;
    }

    if (*file_name) {
        const int32_t written = write_file(file_name, buffer, decoded);
        if (written != 0) return written;
    }
    return (int32_t)decoded;
}
