/*
 * Registers ".qlo" files with the freedesktop desktop. It writes a shared-mime-info package under
 * $XDG_DATA_HOME/mime/packages/ and a desktop entry under applications/, each through an
 * AtomicFile, then runs update-mime-database and "xdg-mime default". The entry's Exec line comes
 * from exec_line, which quotes and escapes the program path. A file that cannot be written shows
 * an error box and returns -1, while helper failures are only noted.
 */
#include "runner/DesktopAssociation.h"

#include "runner/AtomicFile.h"
#include "runner/MessageBox.h"
#include "runner/Process.h"
#include "runner/RunnerPaths.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>

enum { HELPER_TIMEOUT_MS = 60 * 1000 };

static const char g_mime_package[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
    "  <mime-type type=\"" DESKTOP_MIME_TYPE "\">\n"
    "    <comment>Quillo e-mail</comment>\n"
    "    <glob pattern=\"*.qlo\"/>\n"
    "  </mime-type>\n"
    "</mime-info>\n";

/* The Exec value that starts program with one file: the path quoted for the entry's
   command line, then escaped for its string syntax. 0, or an errno value. */
static int exec_line(const char *program, char *out, size_t capacity) {
    size_t used = 0;
/* PUT keeps one byte free for the terminator and makes exec_line return ENAMETOOLONG once the
   buffer is full. */
#define PUT(c)                                                                                     \
    do {                                                                                           \
        if (used + 1 >= capacity) return ENAMETOOLONG;                                             \
        out[used++] = (c);                                                                         \
    } while (0)
    PUT('"');
    for (const char *c = program; *c; ++c) {
        /* A newline, carriage return or tab in the path gives EINVAL rather than being written
           into the one-line Exec value. */
        if (*c == '\n' || *c == '\r' || *c == '\t') return EINVAL;
        /* Inside quotes the command line escapes " ` $ \ with a backslash; the string
           syntax of the entry then doubles every backslash. */
        if (*c == '"' || *c == '`' || *c == '$') {
            /* Example: "$" is written as "\\$", the entry-string form of the command-line "\$". */
            PUT('\\');
            PUT('\\');
        } else if (*c == '\\') {
            /* A backslash ends up as four: "\\" on the command line, each of its two doubled by
               the string syntax. */
            PUT('\\');
            PUT('\\');
            PUT('\\');
        } else if (*c == '%') {
            /* A percent sign is doubled so it is not read as a field code like the %f added below. */
            PUT('%');
        }
        PUT(*c);
    }
    PUT('"');
    /* Example: "/home/u/run qlo" becomes "\"/home/u/run qlo\" %f". */
    for (const char *c = " %f"; *c; ++c)
        PUT(*c);
#undef PUT
    out[used] = '\0';
    return 0;
}

static int write_file(const char *folder, const char *name, const char *content) {
    char path[RUNNER_PATH_MAX];
    /* Missing parent folders are created with mode 0755 before the file. */
    int failed = runner_make_folders(folder, 0755);
    if (!failed) failed = runner_join(path, sizeof path, folder, name);
    AtomicFile file;
    if (!failed) failed = atomic_file_open(&file, path, 0644);
    if (!failed) {
        fputs(content, file.file);
        failed = atomic_file_commit(&file);
    }
    if (failed) {
        char message[RUNNER_PATH_MAX + 64];
        snprintf(message, sizeof message, "Failed to write to file \"%s%s\"", folder, name);
        runner_error_box(message, failed);
    }
    return failed ? -1 : 0;
}

/* The caches only speed the desktop up or pick the default; without them the files above
   still describe the type, so a failure here is noted and the run goes on. */
static void run_helper(const char *name, const char *first, const char *second, const char *third) {
    char program[RUNNER_PATH_MAX];
    /* A helper that is not installed is skipped without a note. */
    if (!runner_find_program(name, program, sizeof program)) return;
    const char *argv[] = {program, first, second, third, NULL};
    int code = 0;
    const RunOutcome outcome = runner_run(argv, HELPER_TIMEOUT_MS, &code);
    /* A timeout, a signal or a nonzero exit status all count as not finishing. */
    if (outcome != RUN_EXITED || code != 0) {
        char text[RUNNER_PATH_MAX + 64];
        snprintf(text, sizeof text, "%s did not finish properly (%d).", name, code);
        runner_note(text);
    }
}

int desktop_associate(const char *program) {
    char data[RUNNER_PATH_MAX], mime[RUNNER_PATH_MAX], folder[RUNNER_PATH_MAX];
    char exec[2 * RUNNER_PATH_MAX], entry[3 * RUNNER_PATH_MAX];
    int failed = runner_xdg_folder("XDG_DATA_HOME", ".local/share", data, sizeof data);
    if (!failed) failed = exec_line(program, exec, sizeof exec);
    if (failed) {
        runner_error_box("Failed to register the Quillo e-mail type with the desktop.", failed);
        return -1;
    }
    /* The exec text is at most 2 * RUNNER_PATH_MAX - 1 bytes, which leaves room in entry for the
       fixed lines. */
    snprintf(entry, sizeof entry,
             "[Desktop Entry]\n"
             "Type=Application\n"
             "Name=Quillo Mail Runner\n"
             "Comment=Shows a Quillo e-mail in your Web browser\n"
             "Exec=%s\n"
             "MimeType=" DESKTOP_MIME_TYPE ";\n"
             "NoDisplay=true\n"
             "Terminal=false\n",
             exec);
    /* mime is kept apart from folder because update-mime-database is run on the mime folder, not
       on packages/. */
    if (runner_join(mime, sizeof mime, data, "mime/") ||
        runner_join(folder, sizeof folder, mime, "packages/") ||
        write_file(folder, "quillo-mail.xml", g_mime_package) != 0)
        return -1;
    if (runner_join(folder, sizeof folder, data, "applications/") ||
        write_file(folder, DESKTOP_ENTRY_NAME, entry) != 0)
        return -1;
    /* The helpers run only after both files are in place, so the caches see the new type and
       entry. */
    run_helper("update-mime-database", mime, NULL, NULL);
    run_helper("xdg-mime", "default", DESKTOP_ENTRY_NAME, DESKTOP_MIME_TYPE);
    return 0;
}
