#pragma once

/* The program's settings store, read and written in the program's own INI form: one
   section per key ("ROOT\sub\key"), one "name=value" line per value, "@" for the default
   value, names without regard to case. Functions return 0 or an errno value. */

#include "runner/RunnerPaths.h"

#include <stddef.h>

typedef struct {
    char *name;
    char *value;
} RegistryValue;

typedef struct {
    char *name;
    RegistryValue *values;
    size_t count;
} RegistrySection;

typedef struct {
    char path[RUNNER_PATH_MAX];
    RegistrySection *sections;
    size_t count;
} RegistryFile;

/* $XDG_CONFIG_HOME/Quillo/registry.ini */
int registry_default_path(char *out, size_t capacity);

/* A missing file is an empty store. */
int registry_load(RegistryFile *registry, const char *path);
void registry_free(RegistryFile *registry);

/* The value's data, or NULL. An empty name is the default value. */
const char *registry_get(const RegistryFile *registry, const char *root, const char *key,
                         const char *name);

/* 1 when the key or one of its subkeys holds a section. */
int registry_has_key(const RegistryFile *registry, const char *root, const char *key);

int registry_add_key(RegistryFile *registry, const char *root, const char *key);
int registry_set(RegistryFile *registry, const char *root, const char *key, const char *name,
                 const char *data);

/* Replaces the file as a whole, so a reader sees the old or the new store. */
int registry_save(const RegistryFile *registry);
