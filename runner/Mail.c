/*
 * Shows a received mail in three steps that the caller runs in turn. mail_unpack extracts the
 * package into a folder, mail_restore_voices decodes each ".qla" recording there into a ".wav",
 * and mail_open_start_page hands the start page to xdg-open. Names in the folder are matched with
 * folder_resolve_name, so files are found whatever their case. Unpacking and start-page failures
 * show error boxes, while a recording that fails is only noted.
 */
#include "runner/Mail.h"

#include "lmWAV/VoreCodec.h"
#include "runner/FolderNames.h"
#include "runner/MessageBox.h"
#include "runner/Process.h"
#include "runner/RunnerPaths.h"
#include "runner/ZipReader.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

/* xdg-open may wait for the browser it starts; once this much time has passed the
   browser is taken as started. */
enum { BROWSER_START_MS = 15 * 1000 };

int mail_unpack(const char *package, const char *folder) {
    const ZipStatus status = zip_extract_all(package, folder);
    if (status == ZIP_OK) return 0;
    char message[RUNNER_PATH_MAX + 128];
    snprintf(message, sizeof message,
             "The mail \"%s\" could not be unpacked: it is damaged or is no Quillo mail.", package);
    /* The ZipStatus value becomes the logged error code. */
    runner_error_box(message, (int)status);
    return -1;
}

static void restore_voice(int folder, const char *folder_path, const char *name) {
    char wave[RUNNER_PATH_MAX], resolved[RUNNER_PATH_MAX];
    char input[RUNNER_PATH_MAX], output[RUNNER_PATH_MAX];
    const size_t length = strlen(name);
    /* Copying first rejects a name too long for wave before the suffix is overwritten. */
    if (runner_join(wave, sizeof wave, name, "") != 0) return;
    /* Only names ending in ".qla" reach here, so the last three characters are the suffix:
       "Talk.QLA" becomes "Talk.wav". */
    memcpy(wave + length - 3, "wav", 3);
    /* Resolving the ".wav" name makes an existing entry such as "talk.WAV" the one written,
       instead of a second file that differs only in case. */
    if (folder_resolve_name(folder, wave, resolved, sizeof resolved) != 0 ||
        runner_join(input, sizeof input, folder_path, name) != 0 ||
        runner_join(output, sizeof output, folder_path, resolved) != 0)
        return;
    const int result = vore_decode_file(input, output);
    if (result != VORE_OK) {
        char text[RUNNER_PATH_MAX + 64];
        snprintf(text, sizeof text, "The recording \"%s\" could not be restored (%d).", name,
                 result);
        runner_note(text);
    }
}

void mail_restore_voices(const char *folder_path) {
    /* The folder is not opened through a symbolic link. The listing uses a dup because closedir
       closes the descriptor fdopendir owns, while folder is still needed for fstatat and is closed
       on its own. */
    const int folder = open(folder_path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const int listing = folder < 0 ? -1 : dup(folder);
    DIR *entries = listing < 0 ? NULL : fdopendir(listing);
    if (!entries) {
        if (listing >= 0) close(listing);
        if (folder >= 0) close(folder);
        return;
    }
    for (const struct dirent *entry; (entry = readdir(entries));) {
        struct stat info;
        /* Only regular files are decoded, and links are not followed. */
        if (name_ends_with(entry->d_name, ".qla") &&
            fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode))
            restore_voice(folder, folder_path, entry->d_name);
    }
    closedir(entries);
    close(folder);
}

static void browser_error(const char *message_format, const char *page, const char *advice,
                          int code) {
    char message[RUNNER_PATH_MAX + 256];
    /* message_format must hold exactly one %s, which receives page. */
    snprintf(message, sizeof message, message_format, page);
    char note[64];
    snprintf(note, sizeof note, "(code %d)", code);
    runner_note(note);
    runner_error_advice(message, advice);
}

int mail_open_start_page(const char *folder_path) {
    char name[RUNNER_PATH_MAX], page[RUNNER_PATH_MAX];
    const int folder = open(folder_path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    int found = folder >= 0 &&
                folder_resolve_name(folder, MAIL_START_PAGE, name, sizeof name) == 0 &&
                runner_join(page, sizeof page, folder_path, name) == 0;
    struct stat info;
    found =
        found && fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode);
    if (folder >= 0) close(folder);
    if (!found) {
        /* page is rebuilt from the plain start-page name, because it may be unset when an earlier
           step failed. */
        runner_join(page, sizeof page, folder_path, MAIL_START_PAGE);
        browser_error("The mail has no start page \"%s\": it may have been made by an old "
                      "version of Quillo.",
                      page, "Ask the sender to send it again from a current version of Quillo.", 0);
        return -1;
    }
    char opener[RUNNER_PATH_MAX];
    /* ENOENT is the reported code when xdg-open cannot be found and nothing is run. */
    int code = ENOENT;
    RunOutcome outcome = RUN_NOT_STARTED;
    if (runner_find_program("xdg-open", opener, sizeof opener)) {
        const char *argv[] = {opener, page, NULL};
        outcome = runner_run(argv, BROWSER_START_MS, &code);
    }
    /* A browser still running after BROWSER_START_MS counts as started, like an exit with status
       0. */
    if (outcome == RUN_STILL_RUNNING || (outcome == RUN_EXITED && code == 0)) return 0;
    browser_error("Your Web browser could not be started to show the mail \"%s\".", page,
                  "Check that a Web browser is installed and chosen as the default one, then "
                  "open the mail again.",
                  code);
    return -1;
}
