/*
 * Reports the runner's messages. Every text goes to stderr prefixed "RunQlo: ". When DISPLAY or
 * WAYLAND_DISPLAY is set, the text is also wrapped to about 64 columns and shown by the first of
 * zenity, kdialog or xmessage found. Error functions append advice and count each error in
 * g_errors, which runner_error_count returns. Questions fall back to a terminal prompt when no box
 * can be shown.
 */
#include "runner/MessageBox.h"

#include "runner/Process.h"
#include "runner/RunnerPaths.h"

#include "QuilloVersion.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

const char runner_caption[] = "Quillo Mail Runner Version " QUILLO_VERSION;
static const char g_advice[] =
    "Save the attachment again and open it once more. If it still fails, ask the sender to "
    "send the mail again.";

/* Boxes are about this many characters wide; longer lines are broken at a space. */
enum { WRAP_COLUMNS = 64 };

/* Incremented for every error reported, whether or not a box could be shown. */
static int g_errors;

typedef enum { BOX_INFO, BOX_ERROR, BOX_QUESTION } BoxKind;

static int has_display(void) {
    const char *x11 = getenv("DISPLAY");
    const char *wayland = getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

/* Example: once a line reaches 64 characters, the last space on it becomes a newline and the text
   after it starts the next line. A run of 70 characters with no space is broken hard after 64. The
   output is always terminated, and text beyond capacity is dropped. */
void runner_wrap(const char *text, char *out, size_t capacity) {
    size_t used = 0, column = 0;
    for (const char *c = text; *c && used + 1 < capacity; ++c) {
        if (*c == '\n') {
            column = 0;
        } else if (column >= WRAP_COLUMNS) {
            /* Back to the last space of this line, if there is one. */
            size_t space = used;
            while (space > 0 && out[space - 1] != ' ' && out[space - 1] != '\n')
                --space;
            if (space > 0 && out[space - 1] == ' ') {
                out[space - 1] = '\n';
                /* The characters already written after the replaced space start the new line's
                   count. */
                column = used - space;
            } else {
                out[used++] = '\n';
                column = 0;
                /* When the added newline fills the buffer, the loop stops before writing the
                   character. */
                if (used + 1 >= capacity) break;
            }
        }
        out[used++] = *c;
        if (*c != '\n') ++column;
    }
    out[used] = '\0';
}

static const char *kind_argument(BoxKind kind) {
    return kind == BOX_ERROR ? "--error" : kind == BOX_QUESTION ? "--question" : "--info";
}

/* The box's exit status: 0 is OK or Yes; -1 when no box program was found. */
static int show_on_desktop(BoxKind kind, const char *text) {
    char program[RUNNER_PATH_MAX];
    int code = -1;
    if (runner_find_program("zenity", program, sizeof program)) {
        const char *argv[] = {
            program, kind_argument(kind), "--no-markup", "--title", runner_caption, "--text", text,
            NULL};
        /* A box that does not end by exiting counts as 1, the same as No. */
        if (runner_run(argv, RUN_NO_TIMEOUT, &code) != RUN_EXITED) code = 1;
    } else if (runner_find_program("kdialog", program, sizeof program)) {
        const char *argv[] = {
            program,
            "--title",
            runner_caption,
            kind == BOX_ERROR ? "--error" : kind == BOX_QUESTION ? "--yesno" : "--msgbox",
            text,
            NULL};
        if (runner_run(argv, RUN_NO_TIMEOUT, &code) != RUN_EXITED) code = 1;
    } else if (runner_find_program("xmessage", program, sizeof program)) {
        const char *argv[] = {program,    "-center",
                              "-title",   runner_caption,
                              "-buttons", kind == BOX_QUESTION ? "Yes:0,No:1" : "OK:0",
                              text,       NULL};
        if (runner_run(argv, RUN_NO_TIMEOUT, &code) != RUN_EXITED) code = 1;
    }
    return code;
}

static int show(BoxKind kind, const char *text) {
    /* The text is logged before any box, so stderr holds it even when no box appears. */
    runner_note(text);
    /* -1 tells runner_question_box to try the terminal instead. */
    if (!has_display()) return -1;
    char wrapped[4 * RUNNER_PATH_MAX];
    runner_wrap(text, wrapped, sizeof wrapped);
    return show_on_desktop(kind, wrapped);
}

void runner_error_advice(const char *message, const char *advice) {
    char text[3 * RUNNER_PATH_MAX];
    /* The message and the advice are separated by a blank line, and anything past 3 *
       RUNNER_PATH_MAX bytes is cut off. */
    snprintf(text, sizeof text, "%s\n\n%s", message, advice);
    ++g_errors;
    show(BOX_ERROR, text);
}

void runner_error_box(const char *message, int code) {
    /* The code helps whoever reads the log, not the user in front of the box. */
    char note[64];
    snprintf(note, sizeof note, "(code %d)", code);
    runner_note(note);
    runner_error_advice(message, g_advice);
}

void runner_file_error(const char *what, const char *path, int code) {
    char message[RUNNER_PATH_MAX + 160];
    snprintf(message, sizeof message, "Could not %s the file \"%s\" (%s).", what, path,
             code > 0 ? strerror(code) : "unknown reason");
    /* "write to" and "create" get the disk-space advice; any other action, such as "open" or "read
       from", gets the reading advice. */
    const int writing = strcmp(what, "write to") == 0 || strcmp(what, "create") == 0;
    runner_error_advice(message,
                        writing ? "Check that the disk has free space and that you may write to "
                                  "that folder, then try again."
                                : "Check that the file is still there and that you may read it, "
                                  "then open it again.");
}

int runner_question_box(const char *text) {
    const int answer = show(BOX_QUESTION, text);
    /* Exit status 0 means Yes; any other status means No. */
    if (answer >= 0) return answer == 0;
    /* No desktop box: a terminal may answer; without one nothing is changed. */
    if (!isatty(STDIN_FILENO) || !isatty(STDERR_FILENO)) return 0;
    fputs("[y/N] ", stderr);
    fflush(stderr);
    char line[16];
    /* Only an answer starting with y or Y is yes; an empty line or end of input is no. */
    return fgets(line, sizeof line, stdin) && (line[0] == 'y' || line[0] == 'Y');
}

void runner_info_box(const char *text) {
    show(BOX_INFO, text);
}

void runner_note(const char *text) {
    fprintf(stderr, "RunQlo: %s\n", text);
    fflush(stderr);
}

int runner_error_count(void) {
    return g_errors;
}
