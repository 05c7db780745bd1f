/*
 * Appends a payload file to the end of a runner file, followed by a fixed-size text trailer
 * holding a marker, a library flag and the payload size, and later finds that trailer to copy the
 * payload back out. Both directions open their files, hand them to a helper that copies in 100 KB
 * pieces, and report a status with the file it concerns and the errno seen at the failure. The
 * trailer is read from the last QLO_TRAILER_SIZE bytes, so only the last appended payload is
 * found.
 */
#include "lmLocale/RunnerAttachment.h"

#include <errno.h>
#include <string.h>

static const char g_marker[] = "_qlo_att_";

/* The marker is 9 characters; the flag takes the first space after it, and the decimal size starts
   at offset 15, after six spaces. */
enum { MARKER_LENGTH = 9, LIBRARY_OFFSET = 9, SIZE_OFFSET = 15, COPY_PIECE = 102400 };

void qlo_trailer_format(char trailer[QLO_TRAILER_SIZE], int32_t payload_size, int library) {
    char text[QLO_TRAILER_SIZE + 1];
    /* Example: size 1234 gives the marker, six spaces, then "1234" padded with spaces to nine
       characters; a library payload turns offset 9 into 'L'. */
    snprintf(text, sizeof text, "%s      %-9d", g_marker, (int)payload_size);
    if (library) text[LIBRARY_OFFSET] = 'L';
    memcpy(trailer, text, QLO_TRAILER_SIZE);
}

int qlo_trailer_parse(const char trailer[QLO_TRAILER_SIZE], int32_t *payload_size, int *library) {
    if (memcmp(trailer, g_marker, MARKER_LENGTH) != 0) return 0;
    int32_t size = 0;
    /* Reads digits from offset 15 up to the first non-digit, the padding space; "1234     " gives
       1234, and a field with no leading digit gives 0. */
    for (int i = SIZE_OFFSET; i < QLO_TRAILER_SIZE && trailer[i] >= '0' && trailer[i] <= '9'; ++i)
        size = size * 10 + (trailer[i] - '0');
    *payload_size = size;
    *library = trailer[LIBRARY_OFFSET] == 'L';
    return 1;
}

qlo_att_status qlo_att_find(FILE *file, int32_t *payload_size, int *library) {
    char trailer[QLO_TRAILER_SIZE];
    if (fseek(file, -QLO_TRAILER_SIZE, SEEK_END) != 0 ||
        fread(trailer, 1, QLO_TRAILER_SIZE, file) != QLO_TRAILER_SIZE)
        return QLO_ATT_READ_FAILED;
    /* A missing marker or a size of zero or less means the file carries no attachment, not a read
       error. */
    if (!qlo_trailer_parse(trailer, payload_size, library) || *payload_size <= 0)
        return QLO_ATT_NOT_ATTACHED;
    /* Leaves the stream at the payload's first byte, trailer plus payload size back from the end,
       so the copy can read it straight through. */
    if (fseek(file, -(long)(QLO_TRAILER_SIZE + *payload_size), SEEK_END) != 0)
        return QLO_ATT_READ_FAILED;
    return QLO_ATT_OK;
}

static qlo_att_result outcome(qlo_att_status status, const char *file) {
    /* errno is taken here, when the failure is seen, so later fclose calls can't change the number
       reported; success reports 0. */
    qlo_att_result result = {status, file, status == QLO_ATT_OK ? 0 : errno};
    return result;
}

/* QLO_ATT_READ_FAILED or QLO_ATT_WRITE_FAILED tell the caller which side failed. */
static qlo_att_status copy_bytes(FILE *from, FILE *to, long count) {
    /* A short read or write stops the copy at once and names the failing side. */
    char piece[COPY_PIECE];
    while (count > 0) {
        const size_t want = count < COPY_PIECE ? (size_t)count : COPY_PIECE;
        if (fread(piece, 1, want, from) != want) return QLO_ATT_READ_FAILED;
        if (fwrite(piece, 1, want, to) != want) return QLO_ATT_WRITE_FAILED;
        count -= (long)want;
    }
    return QLO_ATT_OK;
}

static qlo_att_result append_to(FILE *in, FILE *out, const char *payload, const char *runner,
                                int library) {
    long length = -1;
    if (fseek(in, 0, SEEK_END) != 0 || (length = ftell(in)) < 0 || fseek(in, 0, SEEK_SET) != 0)
        return outcome(QLO_ATT_LENGTH_FAILED, payload);
    /* An oversized payload is refused before anything is written, reported against the runner with
       EFBIG as its error number. */
    if (length > QLO_PAYLOAD_MAX) {
        errno = EFBIG;
        return outcome(QLO_ATT_WRITE_FAILED, runner);
    }
    /* Writing at the runner's end keeps its existing bytes in front of the payload. */
    if (fseek(out, 0, SEEK_END) != 0) return outcome(QLO_ATT_WRITE_FAILED, runner);
    const qlo_att_status copied = copy_bytes(in, out, length);
    if (copied != QLO_ATT_OK)
        return outcome(copied, copied == QLO_ATT_READ_FAILED ? payload : runner);
    char trailer[QLO_TRAILER_SIZE];
    qlo_trailer_format(trailer, (int32_t)length, library);
    if (fwrite(trailer, 1, QLO_TRAILER_SIZE, out) != QLO_TRAILER_SIZE)
        return outcome(QLO_ATT_WRITE_FAILED, runner);
    return outcome(QLO_ATT_OK, NULL);
}

qlo_att_result qlo_att_append(const char *payload, const char *runner, int library) {
    /* Cleared so that a failure which sets no errno reports 0 rather than an older value. */
    errno = 0;
    FILE *in = fopen(payload, "rb");
    if (!in) return outcome(QLO_ATT_OPEN_FAILED, payload);
    /* "r+b": the runner must exist and keeps what it holds. */
    FILE *out = fopen(runner, "r+b");
    if (!out) {
        /* The result is built before fclose(in), so the open failure's errno is the one reported. */
        const qlo_att_result result = outcome(QLO_ATT_OPEN_FAILED, runner);
        fclose(in);
        return result;
    }
    qlo_att_result result = append_to(in, out, payload, runner, library);
    fclose(in);
    /* A failing close of the runner can lose buffered writes, so it turns success into a write
       failure; an earlier failure keeps its own status. */
    if (fclose(out) != 0 && result.status == QLO_ATT_OK)
        result = outcome(QLO_ATT_WRITE_FAILED, runner);
    return result;
}

static qlo_att_result extract_from(FILE *in, const char *runner, const char *output) {
    int32_t size = 0;
    int library = 0;
    const qlo_att_status found = qlo_att_find(in, &size, &library);
    if (found != QLO_ATT_OK) return outcome(found, runner);
    FILE *out = fopen(output, "wb");
    if (!out) return outcome(QLO_ATT_CREATE_FAILED, output);
    const qlo_att_status copied = copy_bytes(in, out, size);
    /* A short read is blamed on the runner, any other copy failure on the output. */
    qlo_att_result result = outcome(copied, copied == QLO_ATT_READ_FAILED ? runner : output);
    if (fclose(out) != 0 && result.status == QLO_ATT_OK)
        result = outcome(QLO_ATT_WRITE_FAILED, output);
    return result;
}

qlo_att_result qlo_att_extract(const char *runner, const char *output) {
    errno = 0;
    FILE *in = fopen(runner, "rb");
    if (!in) return outcome(QLO_ATT_OPEN_FAILED, runner);
    const qlo_att_result result = extract_from(in, runner, output);
    fclose(in);
    return result;
}
