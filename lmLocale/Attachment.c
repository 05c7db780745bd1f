/* AddZip and ExtractZip: the runner attachment with the error box the callers expect. */

#include "lmLocale/lmLocale.h"

#include "lmLocale/ErrorBox.h"
#include "lmLocale/RunnerAttachment.h"

#include <stdio.h>

static const char *failure_text(qlo_att_status status) {
    switch (status) {
    case QLO_ATT_OPEN_FAILED:
        return "Failed to open file ";
    case QLO_ATT_LENGTH_FAILED:
        return "Failed to get file length for file ";
    case QLO_ATT_READ_FAILED:
        return "Failed to read from file ";
    case QLO_ATT_WRITE_FAILED:
        return "Failed to write to file ";
    case QLO_ATT_CREATE_FAILED:
        return "Failed to create file ";
    default:
        return NULL;
    }
}

/* A file without a trailer is an ordinary answer, not an error: no box for it. */
static int32_t report(qlo_att_result result) {
    if (result.status == QLO_ATT_OK) return 0;
    const char *text = failure_text(result.status);
    if (text) {
        char message[4352];
        snprintf(message, sizeof message, "%s''%s''", text, result.file);
        lm_show_error(message, result.error_number);
    }
    return -1;
}

static const char *or_empty(const char *path) {
    return path ? path : "";
}

int32_t AddZip(const char *payload, const char *runner, int32_t library_flag) {
    return report(qlo_att_append(or_empty(payload), or_empty(runner), library_flag == 1));
}

int32_t ExtractZip(const char *runner, const char *output) {
    return report(qlo_att_extract(or_empty(runner), or_empty(output)));
}
