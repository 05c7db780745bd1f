#include "runner/MessageBox.h"

#include "runner/Process.h"
#include "runner/RunnerPaths.h"

#include "QuilloVersion.h"

#include <stdio.h>
#include <stdlib.h>

const char runner_caption[] = "Quillo Mail Runner Version " QUILLO_VERSION;
static const char g_support[] =
    "If this keeps happening, the Quillo Web site and Quillo support can help.";

static int g_errors;

static int has_display(void) {
    const char *x11 = getenv("DISPLAY");
    const char *wayland = getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

static void show_on_desktop(int error, const char *text) {
    char program[RUNNER_PATH_MAX];
    int code = 0;
    if (runner_find_program("zenity", program, sizeof program)) {
        const char *argv[] = {program,        error ? "--error" : "--info",
                              "--no-markup",  "--title",
                              runner_caption, "--text",
                              text,           NULL};
        runner_run(argv, RUN_NO_TIMEOUT, &code);
    } else if (runner_find_program("kdialog", program, sizeof program)) {
        const char *argv[] = {program, "--title", runner_caption, error ? "--error" : "--msgbox",
                              text,    NULL};
        runner_run(argv, RUN_NO_TIMEOUT, &code);
    } else if (runner_find_program("xmessage", program, sizeof program)) {
        const char *argv[] = {program, "-center", "-title", runner_caption, text, NULL};
        runner_run(argv, RUN_NO_TIMEOUT, &code);
    }
}

static void show(int error, const char *text) {
    runner_note(text);
    if (has_display()) show_on_desktop(error, text);
}

void runner_error_box(const char *message, int code) {
    char text[3 * RUNNER_PATH_MAX];
    snprintf(text, sizeof text, "%s\nError Code: 0x%X  (%dL)\n%s", message, (unsigned)code, code,
             g_support);
    ++g_errors;
    show(1, text);
}

void runner_file_error(const char *what, const char *path, int code) {
    char message[RUNNER_PATH_MAX + 64];
    snprintf(message, sizeof message, "Failed to %s file ''%s''", what, path);
    runner_error_box(message, code);
}

void runner_info_box(const char *text) {
    show(0, text);
}

void runner_note(const char *text) {
    fprintf(stderr, "RunQlo: %s\n", text);
    fflush(stderr);
}

int runner_error_count(void) {
    return g_errors;
}
