/*
 * Installs the running runner into $XDG_DATA_HOME/Quillo/RunQlo/. installer_copy_runner uses
 * qlo_att_find to measure the program part of its own file, in front of any attached mail. It
 * copies just that many bytes, in 102400-byte pieces, into an AtomicFile created with mode 0755,
 * and commits only after the whole copy. Each failure shows one file error box and returns -1.
 */
#include "runner/Installer.h"

#include "lmLocale/RunnerAttachment.h"
#include "runner/AtomicFile.h"
#include "runner/MessageBox.h"
#include "runner/RunnerPaths.h"

#include <errno.h>
#include <stdio.h>
#include <sys/stat.h>

enum { COPY_PIECE = 102400 };

int installer_folder(char *out, size_t capacity) {
    char data[RUNNER_PATH_MAX];
    const int failed = runner_xdg_folder("XDG_DATA_HOME", ".local/share", data, sizeof data);
    return failed ? failed : runner_join(out, capacity, data, "Quillo/RunQlo/");
}

/* Device and inode are compared, so the same file reached by another path or through a link still
   counts as the same file. */
static int same_file(const char *a, const char *b) {
    struct stat first, second;
    return stat(a, &first) == 0 && stat(b, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

/* The length of the runner program in front of any attached mail; -1 after the box. */
static long program_length(FILE *in, const char *own) {
    int32_t payload = 0;
    int library = 0;
    const qlo_att_status found = qlo_att_find(in, &payload, &library);
    long length = -1;
    /* With a mail attached, the stream position qlo_att_find leaves is taken as the program's
       length. Without one, the whole file size is used. Any other status gives -1. */
    if (found == QLO_ATT_OK)
        length = ftell(in);
    else if (found == QLO_ATT_NOT_ATTACHED && fseek(in, 0, SEEK_END) == 0)
        length = ftell(in);
    if (length < 0 || fseek(in, 0, SEEK_SET) != 0) {
        runner_file_error("read from", own, errno);
        return -1;
    }
    return length;
}

static int copy(FILE *in, const char *own, AtomicFile *out, long length) {
    /* The buffer is static so its 100 KiB are not on the stack. */
    static char piece[COPY_PIECE];
    while (length > 0) {
        const size_t want = length < COPY_PIECE ? (size_t)length : COPY_PIECE;
        errno = 0;
        /* A short read, including the end of the file before length bytes, counts as a read error. */
        if (fread(piece, 1, want, in) != want) {
            runner_file_error("read from", own, errno);
            return -1;
        }
        if (fwrite(piece, 1, want, out->file) != want) {
            runner_file_error("write to", out->target, errno);
            return -1;
        }
        length -= (long)want;
    }
    return 0;
}

int installer_copy_runner(const char *own, const char *target) {
    if (same_file(own, target)) return 0;
    FILE *in = fopen(own, "rb");
    if (!in) {
        runner_file_error("open", own, errno);
        return -1;
    }
    const long length = program_length(in, own);
    AtomicFile out;
    /* -1 means program_length has already shown its box, while a positive errno from
       atomic_file_open still needs the box shown next. */
    int failed = length < 0 ? -1 : atomic_file_open(&out, target, 0755);
    if (failed > 0) runner_file_error("create", target, failed);
    /* A failed copy discards the temporary, so the target is never replaced by a partial program. */
    if (!failed && copy(in, own, &out, length) != 0) {
        atomic_file_abort(&out);
        failed = -1;
    }
    fclose(in);
    if (!failed && (failed = atomic_file_commit(&out)))
        runner_file_error("write to", target, failed);
    return failed ? -1 : 0;
}
