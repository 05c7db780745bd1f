/*
 * Resolves names in a folder without regard to ASCII case. An entry that exists under the exact
 * name (checked without following links) is used as is. Otherwise the folder is listed and the
 * first entry equal to the name ignoring case is used, and the name itself when nothing matches or
 * the folder cannot be listed.
 */
#include "runner/FolderNames.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

static int copy_name(const char *name, char *out, size_t capacity) {
    const int length = snprintf(out, capacity, "%s", name);
    /* Example: with capacity 8, a 7-character name fits, but an 8-character one gives a length of
       8 and ENAMETOOLONG. */
    return length < 0 || (size_t)length >= capacity ? ENAMETOOLONG : 0;
}

int folder_resolve_name(int folder, const char *name, char *out, size_t capacity) {
    struct stat info;
    if (fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) == 0)
        return copy_name(name, out, capacity);
    /* A separate descriptor is opened because closedir closes the one fdopendir takes, and the
       caller's folder must stay open. */
    const int listing = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *entries = listing < 0 ? NULL : fdopendir(listing);
    if (!entries) {
        if (listing >= 0) close(listing);
        return copy_name(name, out, capacity);
    }
    const char *found = name;
    for (const struct dirent *entry; (entry = readdir(entries));) {
        if (strcasecmp(entry->d_name, name) == 0) {
            found = entry->d_name;
            break;
        }
    }
    /* The name is copied before closedir, because d_name lives in the DIR's buffer. */
    const int result = copy_name(found, out, capacity);
    closedir(entries);
    return result;
}

int name_ends_with(const char *name, const char *suffix) {
    const size_t length = strlen(name);
    const size_t tail = strlen(suffix);
    /* The length test keeps a name shorter than the suffix from being read before its start. */
    return length >= tail && strcasecmp(name + length - tail, suffix) == 0;
}
