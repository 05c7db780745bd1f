/*
 * Builds paths by checked concatenation into fixed buffers, finds the temporary, home and XDG
 * folders from the environment, and creates chains of folders. Each function passes on the errno
 * value of the first step that fails.
 */
#include "runner/RunnerPaths.h"

#include <errno.h>
#include <pwd.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

int runner_join(char *out, size_t capacity, const char *first, const char *second) {
    const int length = snprintf(out, capacity, "%s%s", first, second);
    return length < 0 || (size_t)length >= capacity ? ENAMETOOLONG : 0;
}

/* Adds "/" only when it is missing: "/tmp" and "/tmp/" both give "/tmp/", and an empty path gives
   "/". */
static int as_folder(char *out, size_t capacity, const char *path) {
    const size_t length = strlen(path);
    return runner_join(out, capacity, path, length && path[length - 1] == '/' ? "" : "/");
}

int runner_temp_folder(char *out, size_t capacity) {
    const char *tmp = getenv("TMPDIR");
    return as_folder(out, capacity, tmp && tmp[0] == '/' ? tmp : "/tmp");
}

static const char *home_folder(void) {
    const char *home = getenv("HOME");
    /* A relative or empty HOME is ignored in favor of the user's password database entry. */
    if (home && home[0] == '/') return home;
    const struct passwd *user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : NULL;
}

int runner_xdg_folder(const char *variable, const char *fallback, char *out, size_t capacity) {
    /* The base directory rules ignore relative values. */
    const char *value = getenv(variable);
    if (value && value[0] == '/') return as_folder(out, capacity, value);
    const char *home = home_folder();
    if (!home) return ENOENT;
    char folder[RUNNER_PATH_MAX];
    /* Example: home "/home/u" and fallback ".config" give "/home/u/.config/". */
    const int failed = runner_join(folder, sizeof folder, home, "/");
    if (failed) return failed;
    char joined[RUNNER_PATH_MAX];
    const int too_long = runner_join(joined, sizeof joined, folder, fallback);
    return too_long ? too_long : as_folder(out, capacity, joined);
}

int runner_own_program(char *out, size_t capacity) {
    /* readlink writes no terminator, and a result that fills the whole buffer may be cut short, so
       that case returns ENAMETOOLONG. */
    const ssize_t length = readlink("/proc/self/exe", out, capacity);
    if (length < 0) return errno;
    if ((size_t)length >= capacity) return ENAMETOOLONG;
    out[length] = '\0';
    return 0;
}

int runner_make_folders(const char *path, mode_t mode) {
    char partial[RUNNER_PATH_MAX];
    if (!path[0]) return ENOENT;
    if (strlen(path) >= sizeof partial) return ENAMETOOLONG;
    strcpy(partial, path);
    /* The search starts at partial + 1 so a leading "/" does not produce an empty name. For
       "/a/b/", mkdir gets "/a" and then "/a/b", and the trailing slash ends the loop. */
    for (char *slash = strchr(partial + 1, '/');; slash = strchr(slash + 1, '/')) {
        if (slash) *slash = '\0';
        if (partial[0] && mkdir(partial, mode) != 0 && errno != EEXIST) return errno;
        if (!slash) break;
        *slash = '/';
        if (!slash[1]) break;
    }
    struct stat info;
    /* mkdir also reports EEXIST for an existing file, so a final stat checks that path is really a
       folder. */
    if (stat(path, &info) != 0) return errno;
    return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}
