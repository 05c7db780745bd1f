/*
 * Gives each start its own folder under a per-user base in the temporary folder, and removes old
 * folders later. work_base_folder checks the base's type, owner and mode. work_new_folder creates
 * a fresh "M" folder in it by random draws. work_clean_base removes aged folders through
 * descriptors opened without following links.
 */
#include "runner/WorkFolder.h"

#include "runner/RunnerPaths.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

enum { FIRST_NUMBER = 1000, GENERATOR_RANGE = 0x8000, MAX_DRAWS = 1000000 };

/* In a shared temporary folder the name may have been taken first by someone else. */
static int private_folder(const char *path) {
    /* An existing entry is accepted only when lstat shows a real folder owned by this user. Its
       group and other permission bits are then cleared. */
    if (mkdir(path, 0700) != 0 && errno != EEXIST) return errno;
    struct stat info;
    if (lstat(path, &info) != 0) return errno;
    if (!S_ISDIR(info.st_mode) || info.st_uid != getuid()) return EACCES;
    if ((info.st_mode & 0077) && chmod(path, 0700) != 0) return errno;
    return 0;
}

int work_base_folder(char *out, size_t capacity) {
    char temp[RUNNER_PATH_MAX], path[RUNNER_PATH_MAX];
    int failed = runner_temp_folder(temp, sizeof temp);
    if (!failed) failed = runner_join(path, sizeof path, temp, "Quillo");
    if (!failed) failed = private_folder(path);
    /* Only an EACCES result switches to the "Quillo-<uid>" name; any other error is returned as it
       is. */
    if (failed == EACCES) {
        char name[32];
        snprintf(name, sizeof name, "Quillo-%u", (unsigned)getuid());
        failed = runner_join(path, sizeof path, temp, name);
        if (!failed) failed = private_folder(path);
    }
    return failed ? failed : runner_join(out, capacity, path, "/");
}

int work_new_folder(const char *base, char *out, size_t capacity) {
    /* Two starts in the same second draw the same numbers. The later one moves past names already
       taken through the EEXIST case below. */
    srand((unsigned)time(NULL));
    for (int draw = 0; draw < MAX_DRAWS; ++draw) {
        const int number = rand() % GENERATOR_RANGE;
        if (number < FIRST_NUMBER) continue;
        char name[16];
        snprintf(name, sizeof name, "M%d", number);
        char path[RUNNER_PATH_MAX];
        const int failed = runner_join(path, sizeof path, base, name);
        if (failed) return failed;
        /* mkdir fails on any existing entry, a planted link included. */
        if (mkdir(path, 0700) == 0) return runner_join(out, capacity, path, "/");
        /* Any error other than an existing name ends the search. */
        if (errno != EEXIST) return errno;
    }
    /* Reached when a million draws found no free name. */
    return EEXIST;
}

static void remove_folder(int base, const char *name) {
    const int folder = openat(base, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    DIR *entries = folder < 0 ? NULL : fdopendir(folder);
    if (!entries) {
        if (folder >= 0) close(folder);
        return;
    }
    for (const struct dirent *entry; (entry = readdir(entries));) {
        struct stat info;
        /* Only entries that are not folders are unlinked. A subfolder stays, so the final removal
           fails and the folder is kept. */
        if (fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            !S_ISDIR(info.st_mode))
            unlinkat(folder, entry->d_name, 0);
    }
    closedir(entries);
    unlinkat(base, name, AT_REMOVEDIR);
}

void work_clean_base(const char *base_path, time_t now) {
    /* O_NOFOLLOW makes a base that is a link fail to open, and then nothing is cleaned. */
    const int base = open(base_path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    DIR *entries = base < 0 ? NULL : fdopendir(base);
    if (!entries) {
        if (base >= 0) close(base);
        return;
    }
    for (const struct dirent *entry; (entry = readdir(entries));) {
        if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0) continue;
        struct stat info;
        /* Age is taken from the folder's own change time, which moves whenever an entry inside it
           is added or removed. */
        if (fstatat(base, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISDIR(info.st_mode) && now - info.st_mtime >= WORK_FOLDER_LIFETIME)
            remove_folder(base, entry->d_name);
    }
    closedir(entries);
}
