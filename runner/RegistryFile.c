/*
 * Keeps the whole settings store in memory as an array of sections, each holding an array of
 * name/value pairs. The store is loaded line by line from the INI file and written back as a
 * whole. Every lookup builds the section name from root and key with section_name, then searches
 * linearly and compares names without regard to case. A value line goes to the section appended
 * last, and lines before the first header are dropped. registry_load sets the path and empty
 * arrays, so it comes before every other call; registry_free releases every string.
 */
#include "runner/RegistryFile.h"

#include "runner/AtomicFile.h"

#include <ctype.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

/* Keys are named like the program's store names them: "/" counts as "\", and outer
   separators are dropped. */
static int section_name(const char *root, const char *key, char *out, size_t capacity) {
    /* Example: root "R" and key "/a/b/" give "R\a\b", and an empty key gives just "R". Slashes in
       root are turned into "\" as well, because the loop below runs over all of out. */
    while (*key == '\\' || *key == '/')
        ++key;
    size_t length = strlen(key);
    while (length && (key[length - 1] == '\\' || key[length - 1] == '/'))
        --length;
    const int written = length ? snprintf(out, capacity, "%s\\%.*s", root, (int)length, key)
                               : snprintf(out, capacity, "%s", root);
    if (written < 0 || (size_t)written >= capacity) return ENAMETOOLONG;
    for (char *c = out; *c; ++c)
        if (*c == '/') *c = '\\';
    return 0;
}

/* A NULL or empty name maps to "@", the default value's name. */
static const char *value_name(const char *name) {
    return name && *name ? name : "@";
}

static RegistrySection *find_section(const RegistryFile *registry, const char *name) {
    for (size_t i = 0; i < registry->count; ++i)
        if (strcasecmp(registry->sections[i].name, name) == 0) return &registry->sections[i];
    return NULL;
}

static RegistryValue *find_value(const RegistrySection *section, const char *name) {
    for (size_t i = 0; i < section->count; ++i)
        if (strcasecmp(section->values[i].name, name) == 0) return &section->values[i];
    return NULL;
}

/* If realloc fails, the old array stays in registry. If strdup fails, count is not raised, so the
   new slot stays unused. */
static RegistrySection *append_section(RegistryFile *registry, const char *name) {
    RegistrySection *grown =
        realloc(registry->sections, (registry->count + 1) * sizeof *registry->sections);
    if (!grown) return NULL;
    registry->sections = grown;
    RegistrySection *section = &grown[registry->count];
    section->name = strdup(name);
    section->values = NULL;
    section->count = 0;
    if (!section->name) return NULL;
    ++registry->count;
    return section;
}

/* A failed copy frees both copies and leaves count unchanged, so the section keeps its earlier
   values. */
static int append_value(RegistrySection *section, const char *name, const char *data) {
    RegistryValue *grown = realloc(section->values, (section->count + 1) * sizeof *grown);
    if (!grown) return ENOMEM;
    section->values = grown;
    char *name_copy = strdup(name), *data_copy = strdup(data);
    if (!name_copy || !data_copy) {
        free(name_copy);
        free(data_copy);
        return ENOMEM;
    }
    grown[section->count].name = name_copy;
    grown[section->count].value = data_copy;
    ++section->count;
    return 0;
}

static char *trim(char *text) {
    while (isspace((unsigned char)*text))
        ++text;
    size_t length = strlen(text);
    while (length && isspace((unsigned char)text[length - 1]))
        text[--length] = '\0';
    return text;
}

/* ';' starts a comment and "[x]" opens a section. A value line splits at the first '=', so "a =
   b=c" gives name "a" and value "b=c". Lines with no '=' or an empty name are skipped without an
   error. */
static int parse_line(RegistryFile *registry, char *line) {
    line = trim(line);
    const size_t length = strlen(line);
    if (!length || line[0] == ';') return 0;
    if (line[0] == '[' && line[length - 1] == ']') {
        line[length - 1] = '\0';
        return append_section(registry, line + 1) ? 0 : ENOMEM;
    }
    char *equals = strchr(line, '=');
    if (!equals || equals == line || !registry->count) return 0;
    *equals = '\0';
    return append_value(&registry->sections[registry->count - 1], trim(line), trim(equals + 1));
}

int registry_default_path(char *out, size_t capacity) {
    char config[RUNNER_PATH_MAX];
    const int failed = runner_xdg_folder("XDG_CONFIG_HOME", ".config", config, sizeof config);
    return failed ? failed : runner_join(out, capacity, config, "Quillo/registry.ini");
}

int registry_load(RegistryFile *registry, const char *path) {
    registry->sections = NULL;
    registry->count = 0;
    /* Copying the path first makes a path too long for registry->path fail with ENAMETOOLONG
       before the file is opened. */
    int failed = runner_join(registry->path, sizeof registry->path, path, "");
    if (failed) return failed;
    FILE *in = fopen(path, "r");
    if (!in) return errno == ENOENT ? 0 : errno;
    char *line = NULL;
    size_t capacity = 0;
    while (!failed && getline(&line, &capacity, in) >= 0)
        failed = parse_line(registry, line);
    if (!failed && ferror(in)) failed = EIO;
    free(line);
    fclose(in);
    /* After a parse or read error, nothing that was parsed stays in memory. */
    if (failed) registry_free(registry);
    return failed;
}

void registry_free(RegistryFile *registry) {
    for (size_t i = 0; i < registry->count; ++i) {
        RegistrySection *section = &registry->sections[i];
        for (size_t j = 0; j < section->count; ++j) {
            free(section->values[j].name);
            free(section->values[j].value);
        }
        free(section->values);
        free(section->name);
    }
    free(registry->sections);
    /* The reset lets the store be freed again, or filled again, without touching released memory. */
    registry->sections = NULL;
    registry->count = 0;
}

const char *registry_get(const RegistryFile *registry, const char *root, const char *key,
                         const char *name) {
    char wanted[RUNNER_PATH_MAX];
    if (section_name(root, key, wanted, sizeof wanted) != 0) return NULL;
    const RegistrySection *section = find_section(registry, wanted);
    const RegistryValue *value = section ? find_value(section, value_name(name)) : NULL;
    return value ? value->value : NULL;
}

int registry_has_key(const RegistryFile *registry, const char *root, const char *key) {
    char wanted[RUNNER_PATH_MAX];
    if (section_name(root, key, wanted, sizeof wanted) != 0) return 0;
    const size_t length = strlen(wanted);
    for (size_t i = 0; i < registry->count; ++i) {
        const char *name = registry->sections[i].name;
        /* For key "a" this matches "R\a" and "R\a\b" but not "R\ab": the character after the
           prefix must end the name or be a separator. */
        if (strncasecmp(name, wanted, length) == 0 && (!name[length] || name[length] == '\\'))
            return 1;
    }
    return 0;
}

int registry_add_key(RegistryFile *registry, const char *root, const char *key) {
    char name[RUNNER_PATH_MAX];
    const int failed = section_name(root, key, name, sizeof name);
    /* An existing key, or one of its subkeys, returns 0 without adding a section. */
    if (failed || registry_has_key(registry, root, key)) return failed;
    return append_section(registry, name) ? 0 : ENOMEM;
}

int registry_set(RegistryFile *registry, const char *root, const char *key, const char *name,
                 const char *data) {
    char wanted[RUNNER_PATH_MAX];
    const int failed = section_name(root, key, wanted, sizeof wanted);
    if (failed) return failed;
    RegistrySection *section = find_section(registry, wanted);
    /* The section is appended before the data is checked, so a rejected value can still leave a
       new, empty section. */
    if (!section && !(section = append_section(registry, wanted))) return ENOMEM;
    /* The store keeps one line per value. */
    if (strpbrk(data, "\r\n")) return EINVAL;
    RegistryValue *value = find_value(section, value_name(name));
    if (!value) return append_value(section, value_name(name), data);
    /* The copy is made before the old value is freed, so on ENOMEM the old value stays in place. */
    char *copy = strdup(data);
    if (!copy) return ENOMEM;
    free(value->value);
    value->value = copy;
    return 0;
}

/* Writes "[name]", one "name=value" line per value and a blank line for each section, the form
   parse_line reads. */
static void write_sections(const RegistryFile *registry, FILE *out) {
    for (size_t i = 0; i < registry->count; ++i) {
        const RegistrySection *section = &registry->sections[i];
        fprintf(out, "[%s]\n", section->name);
        for (size_t j = 0; j < section->count; ++j)
            fprintf(out, "%s=%s\n", section->values[j].name, section->values[j].value);
        fputc('\n', out);
    }
}

int registry_save(const RegistryFile *registry) {
    char folder[RUNNER_PATH_MAX];
    int failed = runner_join(folder, sizeof folder, registry->path, "");
    if (failed) return failed;
    /* The parent folders are created first. A path with no slash, or with only a leading one,
       needs none. */
    char *slash = strrchr(folder, '/');
    if (slash && slash != folder) {
        *slash = '\0';
        if ((failed = runner_make_folders(folder, 0755))) return failed;
    }
    AtomicFile file;
    if ((failed = atomic_file_open(&file, registry->path, 0644))) return failed;
    write_sections(registry, file.file);
    return atomic_file_commit(&file);
}
