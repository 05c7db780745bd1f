/* fileno() and stat() are POSIX; the runner may build this file in strict C mode. */
#define _POSIX_C_SOURCE 200809L

#include "lmWAV/VoreCodec.h"

#include <stddef.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

enum {
    SLOT_COUNT = 5,
    FORMAT_AREA = 18,
    VORE_AREA = 8,
    /* Odd on purpose: a full block keeps 1024 bytes, and two of them make one full
       decoder block of 2048 that restores 4094 = 2 x 2047 bytes. */
    ENCODE_BLOCK = 2047,
    DECODE_BLOCK = 2048,
    SKIP_PIECE = 2048,
    PATH_CAPACITY = 4096,
    /* Larger than stdio's default so a conversion costs few system calls. */
    STREAM_BUFFER = 64 * 1024
};

typedef struct {
    char id[4];
    uint32_t size;
} ChunkHeader;

/* One conversion in progress. Slots are static so a call allocates nothing. */
typedef struct {
    int in_use;
    FILE *in;
    FILE *out;
    char output_path[PATH_CAPACITY];
    unsigned char riff[12];
    ChunkHeader fmt;
    unsigned char format[FORMAT_AREA];
    ChunkHeader vore;
    unsigned char vore_data[VORE_AREA];
    ChunkHeader data;
    uint32_t data_left;
    int has_fmt;
    int has_vore;
    int has_data;
    char in_buffer[STREAM_BUFFER];
    char out_buffer[STREAM_BUFFER];
} Slot;

static Slot g_slots[SLOT_COUNT];

static uint16_t le16(const unsigned char *p) {
    return (uint16_t)(p[0] | p[1] << 8);
}

static uint32_t le32(const unsigned char *p) {
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

static void put32(unsigned char *p, uint32_t value) {
    p[0] = (unsigned char)value;
    p[1] = (unsigned char)(value >> 8);
    p[2] = (unsigned char)(value >> 16);
    p[3] = (unsigned char)(value >> 24);
}

static int is_id(const char *id, const char *name) {
    return memcmp(id, name, 4) == 0;
}

/* 1 for a header, 0 at the end of the file (a torn header counts as the end), -1 on error. */
static int read_chunk_header(FILE *in, ChunkHeader *header) {
    unsigned char bytes[8];
    if (fread(bytes, 1, sizeof bytes, in) < sizeof bytes) return ferror(in) ? -1 : 0;
    memcpy(header->id, bytes, 4);
    header->size = le32(bytes + 4);
    return 1;
}

/* Reads past count bytes rather than seeking, so a short file simply ends the walk. */
static int skip_bytes(FILE *in, uint64_t count) {
    unsigned char piece[SKIP_PIECE];
    while (count > 0) {
        const size_t want = count < SKIP_PIECE ? (size_t)count : SKIP_PIECE;
        const size_t got = fread(piece, 1, want, in);
        if (got == 0) return ferror(in) ? -1 : 0;
        count -= got;
    }
    return 0;
}

/* RIFF pads odd-sized chunks with one byte; skipping it keeps the walk on chunk boundaries. */
static uint64_t padded(uint32_t size) {
    return (uint64_t)size + (size & 1);
}

/* Keeps the first bytes of a chunk in a cleared area and reads past the rest. */
static int read_area(FILE *in, unsigned char *area, size_t capacity, uint32_t size) {
    memset(area, 0, capacity);
    const size_t wanted = size < capacity ? size : capacity;
    if (fread(area, 1, wanted, in) < wanted && ferror(in)) return -1;
    return skip_bytes(in, padded(size) - wanted);
}

static int32_t walk_chunks(Slot *slot) {
    for (;;) {
        ChunkHeader header;
        const int found = read_chunk_header(slot->in, &header);
        if (found <= 0) return found < 0 ? VORE_READ_FAILED : VORE_OK;
        int result = 0;
        if (is_id(header.id, "fmt ")) {
            slot->fmt = header;
            slot->has_fmt = 1;
            result = read_area(slot->in, slot->format, FORMAT_AREA, header.size);
        } else if (is_id(header.id, "vore")) {
            slot->vore = header;
            slot->has_vore = 1;
            result = read_area(slot->in, slot->vore_data, VORE_AREA, header.size);
        } else if (is_id(header.id, "data")) {
            slot->data = header;
            slot->data_left = header.size;
            slot->has_data = 1;
            return VORE_OK;
        } else {
            result = skip_bytes(slot->in, padded(header.size));
        }
        if (result < 0) return VORE_READ_FAILED;
    }
}

static int32_t read_header(Slot *slot, const char *input) {
    if (!input || !*input) return VORE_READ_FAILED;
    slot->in = fopen(input, "rb");
    if (!slot->in) return VORE_READ_FAILED;
    setvbuf(slot->in, slot->in_buffer, _IOFBF, STREAM_BUFFER);
    if (fread(slot->riff, 1, sizeof slot->riff, slot->in) < sizeof slot->riff)
        return ferror(slot->in) ? VORE_READ_FAILED : VORE_BAD_FORMAT;
    if (!is_id((const char *)slot->riff, "RIFF") || !(is_id((const char *)slot->riff + 8, "WAVE") ||
                                                      is_id((const char *)slot->riff + 8, "VORE")))
        return VORE_BAD_FORMAT;
    return walk_chunks(slot);
}

/* Every refusal comes before the output exists, so a refused call leaves no file. */
static int32_t check_header(const Slot *slot, int encode) {
    const int is_vore = is_id((const char *)slot->riff + 8, "VORE");
    if (!slot->has_fmt || !slot->has_data) return VORE_BAD_FORMAT;
    if (is_vore) {
        if (!slot->has_vore) return VORE_BAD_FORMAT;
        if (le16(slot->vore_data) > 1 || le16(slot->vore_data + 2) != 0) return VORE_LATER_VERSION;
    }
    if (le16(slot->format) != 1 || le16(slot->format + 2) > 1 || le16(slot->format + 14) != 8)
        return VORE_NOT_PCM8_MONO;
    if (encode && is_vore) return VORE_ALREADY_COMPRESSED;
    if (!encode && !is_vore) return VORE_ALREADY_RESTORED;
    return VORE_OK;
}

static int same_file(FILE *in, const char *path) {
    struct stat source;
    struct stat target;
    return fstat(fileno(in), &source) == 0 && stat(path, &target) == 0 &&
           source.st_dev == target.st_dev && source.st_ino == target.st_ino;
}

/* The derived name can be the input itself (a WAVE file named "*.qla"); writing over the
   file being read would destroy it, so that is refused like any unwritable output. */
static int32_t open_output(Slot *slot, const char *input, const char *output, int encode) {
    const char *path = output;
    if (!path || !*path) {
        const size_t length = strlen(input);
        if (length < 3 || length >= PATH_CAPACITY) return VORE_WRITE_FAILED;
        memcpy(slot->output_path, input, length - 3);
        memcpy(slot->output_path + length - 3, encode ? "qla" : "wav", 4);
        path = slot->output_path;
    }
    if (same_file(slot->in, path)) return VORE_WRITE_FAILED;
    slot->out = fopen(path, "wb");
    if (!slot->out) return VORE_WRITE_FAILED;
    setvbuf(slot->out, slot->out_buffer, _IOFBF, STREAM_BUFFER);
    return VORE_OK;
}

/* The sizes stay those of the source, so restoring gives back the source's header. */
static int32_t write_header(const Slot *slot, int encode) {
    unsigned char header[12 + 8 + FORMAT_AREA + 1 + 16 + 8];
    size_t n = 0;
    memcpy(header, "RIFF", 4);
    memcpy(header + 4, slot->riff + 4, 4);
    memcpy(header + 8, encode ? "VORE" : "WAVE", 4);
    n = 12;

    const uint32_t format_size = slot->fmt.size < FORMAT_AREA ? slot->fmt.size : FORMAT_AREA;
    memcpy(header + n, "fmt ", 4);
    put32(header + n + 4, format_size);
    memcpy(header + n + 8, slot->format, format_size);
    n += 8 + format_size;
    if (format_size & 1) header[n++] = 0;

    if (encode) {
        static const unsigned char vore_chunk[16] = {'v', 'o', 'r', 'e', 8, 0, 0, 0,
                                                     1,   0,   0,   0,   0, 0, 0, 0};
        memcpy(header + n, vore_chunk, sizeof vore_chunk);
        n += sizeof vore_chunk;
    }

    memcpy(header + n, "data", 4);
    put32(header + n + 4, slot->data.size);
    n += 8;
    return fwrite(header, 1, n, slot->out) == n ? VORE_OK : VORE_WRITE_FAILED;
}

/* Reads at most max of the data bytes the current chunk still holds; 0 ends the chunk. */
static int32_t read_data(Slot *slot, unsigned char *buffer, size_t max, size_t *got) {
    const size_t want = slot->data_left < max ? slot->data_left : max;
    *got = want ? fread(buffer, 1, want, slot->in) : 0;
    slot->data_left -= (uint32_t)*got;
    return *got == 0 && ferror(slot->in) ? VORE_READ_FAILED : VORE_OK;
}

static int32_t encode_chunk(Slot *slot) {
    unsigned char in[ENCODE_BLOCK + 1];
    unsigned char out[(ENCODE_BLOCK + 1) / 2];
    for (;;) {
        size_t n = 0;
        const int32_t code = read_data(slot, in, ENCODE_BLOCK, &n);
        if (code != VORE_OK || n == 0) return code;
        if (n % 2 == 0) {
            in[n] = in[n - 1];
            ++n;
        }
        const size_t kept = (n + 1) / 2;
        for (size_t i = 0; i < kept; ++i)
            out[i] = in[2 * i];
        if (fwrite(out, 1, kept, slot->out) != kept) return VORE_WRITE_FAILED;
    }
}

static int32_t decode_chunk(Slot *slot) {
    /* The loop always spans a whole block, a trip count the compiler can vectorise, and
       reads one byte past it; only the bytes this block really gives are written. */
    unsigned char in[DECODE_BLOCK + 1] = {0};
    unsigned char out[2 * DECODE_BLOCK];
    for (;;) {
        size_t n = 0;
        const int32_t code = read_data(slot, in, DECODE_BLOCK, &n);
        if (code != VORE_OK || n == 0) return code;
        for (size_t i = 0; i < DECODE_BLOCK; ++i) {
            out[2 * i] = in[i];
            out[2 * i + 1] = (unsigned char)((in[i] + in[i + 1]) >> 1);
        }
        /* A full block leaves out its own last byte: the next block starts with it. */
        const size_t count = n == DECODE_BLOCK ? 2 * n - 2 : 2 * n - 1;
        if (fwrite(out, 1, count, slot->out) != count) return VORE_WRITE_FAILED;
    }
}

/* After a data chunk: 1 when a further "data" chunk follows (other chunks are dropped),
   0 at the end of the file, -1 on a read error. */
static int next_data_chunk(Slot *slot) {
    if (slot->data_left == 0 && (slot->data.size & 1) && skip_bytes(slot->in, 1) < 0) return -1;
    for (;;) {
        ChunkHeader header;
        const int found = read_chunk_header(slot->in, &header);
        if (found <= 0) return found;
        if (is_id(header.id, "data")) {
            slot->data = header;
            slot->data_left = header.size;
            return 1;
        }
        if (skip_bytes(slot->in, padded(header.size)) < 0) return -1;
    }
}

/* Further data chunks continue the same output data; no new chunk header is written. */
static int32_t convert_data(Slot *slot, int encode) {
    for (;;) {
        const int32_t code = encode ? encode_chunk(slot) : decode_chunk(slot);
        if (code != VORE_OK) return code;
        const int next = next_data_chunk(slot);
        if (next <= 0) return next < 0 ? VORE_READ_FAILED : VORE_OK;
    }
}

static Slot *claim_slot(void) {
    for (int i = 0; i < SLOT_COUNT; ++i) {
        if (!g_slots[i].in_use) {
            /* The stream buffers need no clearing. */
            memset(&g_slots[i], 0, offsetof(Slot, in_buffer));
            g_slots[i].in_use = 1;
            return &g_slots[i];
        }
    }
    return NULL;
}

static int32_t release_slot(Slot *slot, int32_t code) {
    if (slot->in) fclose(slot->in);
    if (slot->out && fclose(slot->out) != 0 && code == VORE_OK) code = VORE_WRITE_FAILED;
    slot->in_use = 0;
    return code;
}

static int32_t convert(const char *input, const char *output, int encode) {
    Slot *slot = claim_slot();
    if (!slot) return VORE_NO_FREE_SLOT;
    int32_t code = read_header(slot, input);
    if (code == VORE_OK) code = check_header(slot, encode);
    if (code == VORE_OK) code = open_output(slot, input, output, encode);
    if (code == VORE_OK) code = write_header(slot, encode);
    if (code == VORE_OK) code = convert_data(slot, encode);
    return release_slot(slot, code);
}

int32_t vore_encode_file(const char *input, const char *output) {
    return convert(input, output, 1);
}

int32_t vore_decode_file(const char *input, const char *output) {
    return convert(input, output, 0);
}
