/*
 * Writes each file to a temporary sibling, the target plus ".XXXXXX" made by mkostemp. Commit
 * flushes, fsyncs and closes it, then renames it over the target. Open and commit remove the
 * temporary when they fail, and abort closes and removes it. After a successful open, the caller
 * must end with exactly one of commit or abort.
 */
#include "runner/AtomicFile.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

int atomic_file_open(AtomicFile *atomic, const char *target, mode_t mode) {
    atomic->file = NULL;
    int failed = runner_join(atomic->target, sizeof atomic->target, target, "");
    if (!failed)
        failed = runner_join(atomic->temporary, sizeof atomic->temporary, target, ".XXXXXX");
    if (failed) return failed;
    struct stat existing;
    /* Keeping the existing file's permission bits means a replaced 0755 program stays executable
       even when mode asks for 0644. */
    if (stat(target, &existing) == 0) mode = existing.st_mode & 07777;
    const int fd = mkostemp(atomic->temporary, O_CLOEXEC);
    if (fd < 0) return errno;
    if (fchmod(fd, mode) != 0 || !(atomic->file = fdopen(fd, "wb"))) {
        const int error = errno;
        close(fd);
        unlink(atomic->temporary);
        return error;
    }
    return 0;
}

int atomic_file_commit(AtomicFile *atomic) {
    /* Cleared first so a failure that sets no errno reports EIO instead of 0. */
    errno = 0;
    const int written =
        fflush(atomic->file) == 0 && !ferror(atomic->file) && fsync(fileno(atomic->file)) == 0;
    int error = written ? 0 : (errno ? errno : EIO);
    if (fclose(atomic->file) != 0 && !error) error = errno ? errno : EIO;
    atomic->file = NULL;
    /* The rename happens only after the data has reached the disk, so the target is either the old
       file or the complete new one. */
    if (!error && rename(atomic->temporary, atomic->target) != 0) error = errno;
    if (error) unlink(atomic->temporary);
    return error;
}

void atomic_file_abort(AtomicFile *atomic) {
    if (atomic->file) fclose(atomic->file);
    atomic->file = NULL;
    unlink(atomic->temporary);
}
