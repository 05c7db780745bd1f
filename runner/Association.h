#pragma once

/* The ".qlo" file association as the program's settings store holds it. */

#include "runner/RegistryFile.h"

#define ROOT_CLASSES "HKEY_CLASSES_ROOT"
#define ROOT_MACHINE "HKEY_LOCAL_MACHINE"
#define MACHINE_CLASSES "SOFTWARE\\Classes\\"

/* 1 when ".qlo" files open with a program that exists and is either the authoring program
   (its file name contains "quillo") or a runner of at least own_version. */
int association_in_order(const RegistryFile *registry, double own_version);

/* Copies the program part of an open command (its first quoted token, or its first word)
   into out; 0 when it does not fit. */
int association_command_program(const char *command, char *out, size_t capacity);

/* Writes the entries that make program open ".qlo" files, under root with every key
   prefixed by prefix; a value is written only when it differs. 0, or -1 after the error
   box. */
int association_write(RegistryFile *registry, const char *root, const char *prefix,
                      const char *program);
