/*
 * Finds helper programs on PATH and starts them with posix_spawn, then polls waitpid every 20 ms
 * until the child exits or the timeout passes. posix_spawn does not search PATH, so
 * runner_find_program supplies the full path that runner_run expects in argv[0].
 */
#include "runner/Process.h"

#include "runner/RunnerPaths.h"

#include <errno.h>
#include <spawn.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

int runner_find_program(const char *name, char *out, size_t capacity) {
    const char *path = getenv("PATH");
    if (!path || !*path) path = "/usr/local/bin:/usr/bin:/bin";
    for (const char *start = path;; ++start) {
        const char *end = strchr(start, ':');
        const size_t length = end ? (size_t)(end - start) : strlen(start);
        char folder[RUNNER_PATH_MAX];
        if (length + 2 < sizeof folder) {
            /* An empty PATH entry stands for the current folder, so "a::b" also tries "./name". */
            memcpy(folder, length ? start : ".", length ? length : 1);
            strcpy(folder + (length ? length : 1), "/");
            struct stat info;
            if (runner_join(out, capacity, folder, name) == 0 && stat(out, &info) == 0 &&
                S_ISREG(info.st_mode) && access(out, X_OK) == 0)
                return 1;
        }
        if (!end) return 0;
        /* start now points at the colon, and the loop's ++start steps past it to the next entry. */
        start = end;
    }
}

static int exit_code(int status) {
    /* A child killed by signal 9 reports 137. */
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

RunOutcome runner_run(const char *const argv[], int timeout_ms, int *code) {
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], NULL, NULL, (char *const *)argv, environ);
    if (failed) {
        *code = failed;
        return RUN_NOT_STARTED;
    }
    const struct timespec pause = {0, 20 * 1000 * 1000};
    for (int waited = 0;; waited += 20) {
        int status = 0;
        /* With no timeout, waitpid blocks. Otherwise WNOHANG returns 0 while the child runs, and
           each pass adds 20 to waited, so a 100 ms timeout gives up after six polls. */
        const pid_t done = waitpid(child, &status, timeout_ms < 0 ? 0 : WNOHANG);
        if (done == child) {
            *code = exit_code(status);
            return RUN_EXITED;
        }
        if (done < 0 && errno != EINTR) {
            *code = errno;
            return RUN_NOT_STARTED;
        }
        if (timeout_ms >= 0 && waited >= timeout_ms) return RUN_STILL_RUNNING;
        if (done == 0) nanosleep(&pause, NULL);
    }
}
