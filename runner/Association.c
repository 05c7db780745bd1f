/*
 * Reads and writes the ".qlo" association in a RegistryFile. association_in_order checks that the
 * open command names an existing regular file that is either the authoring program or a runner of
 * at least the given version. association_write puts six entries under a root and prefix, creating
 * missing keys and writing only values that differ, with each change saved at once. The first
 * failure shows an error box and stops the remaining entries.
 */
#include "runner/Association.h"

#include "runner/MessageBox.h"
#include "runner/RunnerVersion.h"

#include <stdio.h>
#include <string.h>
#include <strings.h>
#include <sys/stat.h>

#define OPEN_COMMAND_KEY "Quillo\\shell\\open\\command"

/* Example: "\"/opt/q/runqlo\" \"%1\"" and "/opt/q/runqlo %1" both give "/opt/q/runqlo". An
   unclosed quote takes the rest of the string. An empty result, or one needing capacity or more
   bytes, returns 0. */
int association_command_program(const char *command, char *out, size_t capacity) {
    const char *start = command, *end;
    if (*start == '"') {
        ++start;
        end = strchr(start, '"');
    } else {
        end = strchr(start, ' ');
    }
    const size_t length = end ? (size_t)(end - start) : strlen(start);
    if (length == 0 || length >= capacity) return 0;
    memcpy(out, start, length);
    out[length] = '\0';
    return 1;
}

/* Looks for "quillo" at any position of the last path component, ignoring case, so
   "/usr/bin/QuilloEdit" counts but "/quillo/bin/runqlo" does not. */
static int names_authoring_program(const char *program) {
    const char *slash = strrchr(program, '/');
    const char *name = slash ? slash + 1 : program;
    for (; *name; ++name)
        if (strncasecmp(name, "quillo", 6) == 0) return 1;
    return 0;
}

int association_in_order(const RegistryFile *registry, double own_version) {
    const char *command = registry_get(registry, ROOT_CLASSES, OPEN_COMMAND_KEY, "");
    char program[RUNNER_PATH_MAX];
    struct stat info;
    /* stat follows symbolic links, so a link to a regular program file is accepted. */
    if (!command || !association_command_program(command, program, sizeof program) ||
        stat(program, &info) != 0 || !S_ISREG(info.st_mode))
        return 0;
    return names_authoring_program(program) || runner_version_of(program) >= own_version;
}

typedef struct {
    const char *key;
    const char *name;
    const char *data;
} Entry;

static void execution_error(const char *message, int code) {
    char text[2 * RUNNER_PATH_MAX];
    snprintf(text, sizeof text,
             "%s  The execution logic returned the following error code:", message);
    runner_error_box(text, code);
}

/* Creates the key and saves when the key is missing, then compares the stored value and writes and
   saves only if it differs. Any failure shows one error box and returns -1. */
static int write_entry(RegistryFile *registry, const char *root, const char *prefix,
                       const Entry *entry) {
    char key[RUNNER_PATH_MAX];
    int failed = runner_join(key, sizeof key, prefix, entry->key);
    if (!failed && !registry_has_key(registry, root, key)) {
        failed = registry_add_key(registry, root, key);
        if (!failed) failed = registry_save(registry);
        if (failed) {
            char message[RUNNER_PATH_MAX + 64];
            snprintf(message, sizeof message, "Failed to create registry entry \"%s\\%s\".", root,
                     key);
            execution_error(message, failed);
            return -1;
        }
    }
    const char *stored = registry_get(registry, root, key, entry->name);
    /* An equal stored value leaves the file untouched and unsaved. */
    if (!failed && stored && strcmp(stored, entry->data) == 0) return 0;
    if (!failed) failed = registry_set(registry, root, key, entry->name, entry->data);
    if (!failed) failed = registry_save(registry);
    if (failed) {
        execution_error("Failed to set registry value.  ", failed);
        return -1;
    }
    return 0;
}

int association_write(RegistryFile *registry, const char *root, const char *prefix,
                      const char *program) {
    char command[RUNNER_PATH_MAX + 8], icon[RUNNER_PATH_MAX + 4];
    /* Example: program "/a/b" gives the command "\"/a/b\" \"%1\"" (the %% writes one %) and the
       icon "/a/b,0". */
    snprintf(command, sizeof command, "\"%s\" \"%%1\"", program);
    snprintf(icon, sizeof icon, "%s,0", program);
    const Entry entries[] = {
        {".qlo", "", "Quillo"},
        {".qlo", "Content Type", "e-mail/Quillo"},
        {"Quillo", "", "Quillo"},
        {OPEN_COMMAND_KEY, "", command},
        {"Quillo\\DefaultIcon", "", icon},
        {"MIME\\Database\\Content Type\\e-mail/Quillo", "Extension", ".qlo"},
    };
    for (size_t i = 0; i < sizeof entries / sizeof entries[0]; ++i)
        if (write_entry(registry, root, prefix, &entries[i]) != 0) return -1;
    return 0;
}
