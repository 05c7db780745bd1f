#pragma once

/* Running the desktop's helper programs. Arguments go to the program as they are; nothing
   passes through a shell. */

#include <stddef.h>

/* Copies the full path of the program found first on PATH into out; 1 when found. */
int runner_find_program(const char *name, char *out, size_t capacity);

typedef enum {
    RUN_EXITED,        /* *code is the exit status (128 + signal after a signal) */
    RUN_STILL_RUNNING, /* the timeout passed; the program goes on by itself */
    RUN_NOT_STARTED    /* *code is the errno value */
} RunOutcome;

enum { RUN_NO_TIMEOUT = -1 };

/* Starts argv[0] with the runner's environment and waits up to timeout_ms for it. */
RunOutcome runner_run(const char *const argv[], int timeout_ms, int *code);
