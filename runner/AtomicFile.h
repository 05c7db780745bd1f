#pragma once

/* Writes a file beside its target and renames it into place, so a reader never sees half
   a file and a running program file can be replaced. */

#include "runner/RunnerPaths.h"

#include <stdio.h>
#include <sys/types.h>

typedef struct {
    FILE *file;
    char temporary[RUNNER_PATH_MAX];
    char target[RUNNER_PATH_MAX];
} AtomicFile;

/* 0, or an errno value. The file gets mode (the target's own mode when it exists). */
int atomic_file_open(AtomicFile *atomic, const char *target, mode_t mode);

/* Puts the written file in place of the target; 0 or an errno value. */
int atomic_file_commit(AtomicFile *atomic);

/* Drops what was written; the target stays as it was. */
void atomic_file_abort(AtomicFile *atomic);
