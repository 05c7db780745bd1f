/* RunQlo shows a received Quillo mail in the Web browser: a ".qlo" package named on the
   command line, or the package attached to this program file itself. Every start also
   makes sure ".qlo" files open with an installed runner. */

#include "lmLocale/RunnerAttachment.h"
#include "runner/Association.h"
#include "runner/DesktopAssociation.h"
#include "runner/Installer.h"
#include "runner/Mail.h"
#include "runner/MessageBox.h"
#include "runner/RegistryFile.h"
#include "runner/RunnerPaths.h"
#include "runner/RunnerVersion.h"
#include "runner/WorkFolder.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

/* The attached package is extracted into the new work folder under this name, unpacked there, and
   then deleted. */
#define ATTACHED_PACKAGE "RunQlo.qlo"

static const char kAssociationQuestion[] =
    "Should Quillo mails (\".qlo\" files) open with this runner from now on?\n\n"
    "It then copies itself into your own programs folder and opens them when you click one.";

/* The whole command line as one text, as the system hands it to a handler. */
static void command_line(int argc, char **argv, char *out, size_t capacity) {
    /* Joins argv[1..] with single spaces, then trims outer spaces. For example, {"RunQlo", "My",
       "mail.qlo"} gives "My mail.qlo". */
    out[0] = '\0';
    for (int i = 1; i < argc; ++i) {
        const size_t used = strlen(out);
        snprintf(out + used, capacity - used, "%s%s", i > 1 ? " " : "", argv[i]);
    }
    char *start = out;
    while (*start == ' ')
        ++start;
    size_t length = strlen(start);
    while (length && start[length - 1] == ' ')
        --length;
    memmove(out, start, length);
    out[length] = '\0';
}

/* Removes one pair of outer quotes, so "\"a b.qlo\"" becomes "a b.qlo". A lone '"' stays. */
static void strip_quotes(char *text) {
    size_t length = strlen(text);
    if (length >= 2 && text[0] == '"' && text[length - 1] == '"') {
        memmove(text, text + 1, length - 2);
        text[length - 2] = '\0';
    }
}

/* base and folder need RUNNER_PATH_MAX bytes, and callers pass base as "". When work_base_folder
   never filled base, the message names temp + "Quillo". Every failure shows an error box and
   returns -1. */
static int new_work_folder(char *base, char *folder) {
    int failed = work_base_folder(base, RUNNER_PATH_MAX);
    if (failed == 0) failed = work_new_folder(base, folder, RUNNER_PATH_MAX);
    if (failed) {
        char temp[RUNNER_PATH_MAX] = "", shown[RUNNER_PATH_MAX] = "";
        if (base[0] || runner_temp_folder(temp, sizeof temp) != 0 ||
            runner_join(shown, sizeof shown, temp, "Quillo") != 0)
            runner_join(shown, sizeof shown, base, "");
        char message[RUNNER_PATH_MAX + 64];
        snprintf(message, sizeof message, "Failed to create working directory \"%s\"", shown);
        runner_error_box(message, failed);
    }
    return failed ? -1 : 0;
}

/* The browser reads the pages after the runner has ended, so only folders from earlier
   days are cleaned away. */
static void show_unpacked(const char *base, const char *folder) {
    mail_restore_voices(folder);
    mail_open_start_page(folder);
    /* Cleaning runs after the new folder exists. Its fresh change time keeps it from being removed
       as old. */
    work_clean_base(base, time(NULL));
}

static void show_package(const char *package) {
    char base[RUNNER_PATH_MAX] = "", folder[RUNNER_PATH_MAX];
    if (new_work_folder(base, folder) == 0 && mail_unpack(package, folder) == 0)
        show_unpacked(base, folder);
}

/* 1 when the program file carries a mail. */
static int show_attached(const char *own) {
    FILE *self = fopen(own, "rb");
    if (!self) {
        runner_file_error("open", own, errno);
        return 0;
    }
    int32_t size = 0;
    int library = 0;
    /* A read failure is reported. Any status other than QLO_ATT_OK returns 0, and main then goes
       on with the association. */
    const qlo_att_status found = qlo_att_find(self, &size, &library);
    fclose(self);
    if (found == QLO_ATT_READ_FAILED) runner_file_error("read from", own, errno);
    if (found != QLO_ATT_OK) return 0;

    char base[RUNNER_PATH_MAX] = "", folder[RUNNER_PATH_MAX], package[RUNNER_PATH_MAX];
    if (new_work_folder(base, folder) != 0 ||
        runner_join(package, sizeof package, folder, ATTACHED_PACKAGE) != 0)
        return 1;
    const qlo_att_result copied = qlo_att_extract(own, package);
    /* The table is indexed by status. Statuses not listed here are NULL, and QLO_ATT_NOT_ATTACHED
       is skipped before the lookup. */
    static const char *const what[] = {[QLO_ATT_OPEN_FAILED] = "open",
                                       [QLO_ATT_LENGTH_FAILED] = "read from",
                                       [QLO_ATT_READ_FAILED] = "read from",
                                       [QLO_ATT_WRITE_FAILED] = "write to",
                                       [QLO_ATT_CREATE_FAILED] = "create"};
    if (copied.status != QLO_ATT_OK) {
        if (copied.status != QLO_ATT_NOT_ATTACHED)
            runner_file_error(what[copied.status], copied.file, copied.error_number);
        /* The partly written package file is removed on each extraction failure. */
        unlink(package);
        return 1;
    }
    const int unpacked = mail_unpack(package, folder) == 0;
    /* After unpacking, only the unpacked folder stays for the browser; the package file itself is
       deleted. */
    unlink(package);
    if (unpacked) show_unpacked(base, folder);
    return 1;
}

/* 1 when ".qlo" files open with a runner at least as new as this one, or with Quillo
   itself, at the end of the call; the user is asked before this runner takes them. */
static int associate(const char *own) {
    char path[RUNNER_PATH_MAX];
    RegistryFile registry;
    int failed = registry_default_path(path, sizeof path);
    if (failed) {
        runner_error_box("Failed to create registry entry \"" ROOT_CLASSES "\\.qlo\".", failed);
        return 0;
    }
    if ((failed = registry_load(&registry, path))) {
        runner_file_error("read from", path, failed);
        return 0;
    }
    /* The number passed in is this runner's own version text read as a decimal. */
    int in_order = association_in_order(&registry, runner_version_value(runner_version_text()));
    /* Which program opens a kind of file is the user's choice: asked, never assumed. */
    if (!in_order && !runner_question_box(kAssociationQuestion)) {
        runner_note("\".qlo\" files keep the program that opens them now.");
        registry_free(&registry);
        return 0;
    }
    char folder[RUNNER_PATH_MAX], program[RUNNER_PATH_MAX];
    /* Installing goes in order: make the folder, copy the runner as "_RunQlo", write both class
       entries, then update the desktop. The chain stops at the first failure and leaves in_order
       at 0. */
    if (!in_order) {
        failed = installer_folder(folder, sizeof folder);
        if (!failed) failed = runner_make_folders(folder, 0755);
        if (failed) {
            char message[RUNNER_PATH_MAX + 64];
            snprintf(message, sizeof message, "Failed to create working directory \"%s\"", folder);
            runner_error_box(message, failed);
        }
    }
    if (!in_order && !failed && runner_join(program, sizeof program, folder, "_RunQlo") == 0 &&
        installer_copy_runner(own, program) == 0 &&
        association_write(&registry, ROOT_CLASSES, "", program) == 0 &&
        association_write(&registry, ROOT_MACHINE, MACHINE_CLASSES, program) == 0) {
        in_order = 1;
        /* The result of desktop_associate is not used, and it does not change in_order. */
        desktop_associate(program);
    }
    registry_free(&registry);
    return in_order;
}

static void about(void) {
    char text[512];
    snprintf(text, sizeof text,
             "%s\n\nShows a Quillo e-mail in your Web browser.\n"
             "Open a \".qlo\" file with it, or start a runner file received with a mail.\n"
             "Runner version %s.",
             runner_caption, runner_version_text());
    runner_info_box(text);
}

int main(int argc, char **argv) {
    char command[RUNNER_PATH_MAX], own[RUNNER_PATH_MAX];
    command_line(argc, argv, command, sizeof command);
    const int failed = runner_own_program(own, sizeof own);
    /* Without the program's own path, neither the attached mail nor the association is tried, but
       a package named on the command line still opens. */
    if (failed) runner_error_box("Failed to get the current EXE file name", failed);

    int carries_mail = 0;
    /* "?" shows the about box, and any other non-empty text is taken as a package path. An empty
       command line looks for a mail attached to the program file itself. */
    if (strcmp(command, "?") == 0) {
        about();
    } else if (command[0]) {
        strip_quotes(command);
        show_package(command);
    } else if (!failed) {
        carries_mail = show_attached(own);
    }

    /* associate runs after any mail has been shown. The installed message appears only on a plain
       start that had nothing to show and ended with the association in order. */
    if (!failed && associate(own) && !command[0] && !carries_mail) {
        char text[256];
        snprintf(text, sizeof text,
                 "%s has been installed properly.  You can now run your Quillo e-mail with "
                 "your Web browser.",
                 runner_caption);
        runner_info_box(text);
    }
    /* The exit status is 1 when any error box was shown during the run. */
    return runner_error_count() ? 1 : 0;
}
