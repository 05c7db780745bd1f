#pragma once

/* A runner attachment is the runner program, a payload and a 24-byte trailer:
   "_qlo_att_", "L" for a library archive or a blank, five blanks, then the payload size
   in decimal, left-justified in 9 characters. Standard C only: the runner compiles this
   file into itself to find its own payload. */

#include <stdint.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

#define QLO_TRAILER_SIZE 24
#define QLO_PAYLOAD_MAX 999999999 /* nine digits keep the trailer at 24 bytes */

typedef enum {
    QLO_ATT_OK = 0,
    QLO_ATT_NOT_ATTACHED, /* no trailer, or an empty payload */
    QLO_ATT_OPEN_FAILED,
    QLO_ATT_LENGTH_FAILED,
    QLO_ATT_READ_FAILED,
    QLO_ATT_WRITE_FAILED,
    QLO_ATT_CREATE_FAILED
} qlo_att_status;

typedef struct {
    qlo_att_status status;
    const char *file; /* the file the failing step worked on */
    int error_number; /* errno of the failing step */
} qlo_att_result;

/* Writes the 24 trailer bytes (no NUL) for a payload of payload_size bytes
   (0 to QLO_PAYLOAD_MAX). */
void qlo_trailer_format(char trailer[QLO_TRAILER_SIZE], int32_t payload_size, int library);

/* 1 when the bytes are a trailer, with the payload size and library flag filled in;
   else 0. */
int qlo_trailer_parse(const char trailer[QLO_TRAILER_SIZE], int32_t *payload_size, int *library);

/* Reads the trailer at the end of an open file and leaves the file at the payload's first
   byte. QLO_ATT_OK, QLO_ATT_NOT_ATTACHED or QLO_ATT_READ_FAILED. */
qlo_att_status qlo_att_find(FILE *file, int32_t *payload_size, int *library);

/* Appends payload and trailer to the existing runner file. What was written before a
   failure stays. */
qlo_att_result qlo_att_append(const char *payload, const char *runner, int library);

/* Copies the payload of runner into output (created or replaced). */
qlo_att_result qlo_att_extract(const char *runner, const char *output);

#ifdef __cplusplus
}
#endif
