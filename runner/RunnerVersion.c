/*
 * Stores the build's version text in its own ELF section, and reads that section back from another
 * program file using plain file reads, without loading or running the file. The section name table
 * is read first. Then each section header's name is looked up in it until RUNNER_VERSION_SECTION
 * is found.
 */
#include "runner/RunnerVersion.h"

#include "QuilloVersion.h"

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* "used" and the reference below keep the section through --gc-sections and strip. */
__attribute__((section(RUNNER_VERSION_SECTION), used)) static const char g_version[] =
    QUILLO_VERSION;

/* These are the fixed sizes of the 64-bit ELF file header and section header. MAX_NAMES and
   MAX_VERSION bound how much is read from another file. */
enum {
    ELF_HEADER_SIZE = 64,
    SECTION_HEADER_SIZE = 64,
    SECTION_NOBITS = 8,
    MAX_NAMES = 64 * 1024,
    MAX_VERSION = 32
};

const char *runner_version_text(void) {
    return g_version;
}

double runner_version_value(const char *text) {
    /* strtod stops at the first character that is not part of a number, so "2000.5" gives 2000.5
       and text without a number gives 0. */
    return strtod(text, NULL);
}

static uint16_t le16(const unsigned char *p) {
    return (uint16_t)(p[0] | p[1] << 8);
}

static uint32_t le32(const unsigned char *p) {
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

static uint64_t le64(const unsigned char *p) {
    return le32(p) | (uint64_t)le32(p + 4) << 32;
}

/* The offset must fit the signed file offset before seeking, and a short read counts as a failure. */
static int read_at(FILE *file, uint64_t offset, void *buffer, size_t size) {
    return offset <= INT64_MAX && fseeko(file, (off_t)offset, SEEK_SET) == 0 &&
           fread(buffer, 1, size, file) == size;
}

typedef struct {
    uint64_t offset;
    uint64_t size;
    uint32_t name;
    uint32_t type;
} Section;

static int read_section(FILE *file, const unsigned char *elf, unsigned index, Section *section) {
    unsigned char header[SECTION_HEADER_SIZE];
    /* Section headers start at the offset held at byte 40 of the file header; header i lies i × 64
       bytes further on. */
    if (!read_at(file, le64(elf + 40) + (uint64_t)index * SECTION_HEADER_SIZE, header,
                 sizeof header))
        return 0;
    /* The name is an offset into the section name table. The section's file offset and size sit at
       bytes 24 and 32 of its header. */
    section->name = le32(header);
    section->type = le32(header + 4);
    section->offset = le64(header + 24);
    section->size = le64(header + 32);
    return 1;
}

static double version_in(FILE *file) {
    unsigned char elf[ELF_HEADER_SIZE];
    /* A file whose section header size is not 64 bytes is refused, because read_section reads that
       layout. */
    if (!read_at(file, 0, elf, sizeof elf) || memcmp(elf, "\177ELF\2\1", 6) != 0 ||
        le16(elf + 58) != SECTION_HEADER_SIZE)
        return 0;
    const unsigned count = le16(elf + 60), names_index = le16(elf + 62);
    Section names;
    if (names_index >= count || !read_section(file, elf, names_index, &names) || names.size == 0 ||
        names.size > MAX_NAMES)
        return 0;
    /* The extra byte holds a terminator, so the last name ends even if the table itself does not. */
    char *table = malloc(names.size + 1);
    if (!table) return 0;
    double version = 0;
    if (read_at(file, names.offset, table, names.size)) {
        table[names.size] = '\0';
        for (unsigned i = 0; i < count; ++i) {
            Section section;
            if (!read_section(file, elf, i, &section)) break;
            /* A name offset beyond the table is skipped instead of being read. */
            if (section.name >= names.size ||
                strcmp(table + section.name, RUNNER_VERSION_SECTION) != 0)
                continue;
            char text[MAX_VERSION + 1] = {0};
            /* At most MAX_VERSION bytes are read into a zeroed buffer one byte longer, so the text
               always ends. A NOBITS section has no bytes in the file and gives 0. */
            const size_t length = section.size < MAX_VERSION ? section.size : MAX_VERSION;
            if (section.type != SECTION_NOBITS && read_at(file, section.offset, text, length))
                version = runner_version_value(text);
            /* Only the first section with the matching name is used. */
            break;
        }
    }
    free(table);
    return version;
}

double runner_version_of(const char *path) {
    FILE *file = fopen(path, "rb");
    if (!file) return 0;
    const double version = version_in(file);
    fclose(file);
    return version;
}
