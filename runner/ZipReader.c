/*
 * Extracts a flat ZIP archive into an existing folder. zip_extract_all finds the file's length,
 * then read_directory locates the end record and checks every central directory entry and its
 * local header into Member records. Only then is the folder opened, and each member is written in
 * directory order by extract_member through write_data. One Archive holds the open FILE and the
 * members for all these steps, and zip_extract_all frees both. Extraction stops at the first
 * member that fails, and that member's partial file is removed.
 */
#include "runner/ZipReader.h"

#include "runner/FolderNames.h"
#include "runner/RunnerPaths.h"

#include <errno.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

/* Fixed sizes and codes from the ZIP format; MAX_COMMENT is the longest comment a 16-bit length
   allows, and PIECE is the size of each read and write buffer. */
enum {
    END_RECORD_SIZE = 22,
    MAX_COMMENT = 65535,
    CENTRAL_HEADER_SIZE = 46,
    LOCAL_HEADER_SIZE = 30,
    HOST_UNIX = 3,
    FLAG_ENCRYPTED = 0x0001,
    METHOD_STORED = 0,
    METHOD_DEFLATED = 8,
    DOS_FOLDER = 0x10,
    PIECE = 64 * 1024
};

/* What the central directory says about one member. */
typedef struct {
    /* NUL-terminated; read_member refuses names of 256 bytes or more. */
    char name[256];
    uint16_t method;
    uint32_t crc;
    uint32_t packed_size;
    uint32_t size;
    /* Derived from the local header's own name and extra lengths, which may differ from those in
       the central directory. */
    uint32_t data_offset; /* of the member's data, after its local header */
} Member;

/* length is the file size found by seeking to the end; members has room for the directory's total,
   and count is how many were filled in. */
typedef struct {
    FILE *file;
    long length;
    Member *members;
    size_t count;
} Archive;

/* ZIP fields are little-endian; e.g. bytes 0x34 0x12 give 0x1234. */
static uint16_t le16(const unsigned char *p) {
    return (uint16_t)(p[0] | p[1] << 8);
}

static uint32_t le32(const unsigned char *p) {
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

/* True only when the seek succeeds and all size bytes arrive; a short read at end of file counts
   as a failure. */
static int read_at(FILE *file, long offset, void *buffer, size_t size) {
    return fseek(file, offset, SEEK_SET) == 0 && fread(buffer, 1, size, file) == size;
}

/* The end record sits in the last 22 + 65535 bytes; the last signature found wins so a
   comment cannot fake one behind the real record. */
static ZipStatus find_end_record(const Archive *archive, unsigned char record[END_RECORD_SIZE]) {
    /* Shorter than an end record without a comment, so it cannot be an archive. */
    if (archive->length < END_RECORD_SIZE) return ZIP_NOT_AN_ARCHIVE;
    /* Only the tail that can hold the record is read: 22 bytes plus the longest comment, or the
       whole file if it is smaller. */
    const long tail_length = archive->length < END_RECORD_SIZE + MAX_COMMENT
                                 ? archive->length
                                 : END_RECORD_SIZE + MAX_COMMENT;
    unsigned char *tail = malloc((size_t)tail_length);
    if (!tail) return ZIP_NO_MEMORY;
    ZipStatus status = ZIP_NOT_AN_ARCHIVE;
    if (!read_at(archive->file, archive->length - tail_length, tail, (size_t)tail_length)) {
        status = ZIP_READ_FAILED;
    } else {
        /* Scans backward from the last place a whole record fits. A signature counts only when its
           declared comment length ends exactly at end of file; e.g. a 100-byte file with no
           comment matches at 78, since 78 + 22 + 0 = 100. */
        for (long at = tail_length - END_RECORD_SIZE; at >= 0; --at) {
            const unsigned char *p = tail + at;
            if (memcmp(p, "PK\5\6", 4) == 0 && at + END_RECORD_SIZE + le16(p + 20) == tail_length) {
                memcpy(record, p, END_RECORD_SIZE);
                status = ZIP_OK;
                break;
            }
        }
    }
    free(tail);
    return status;
}

/* A member is written only as a plain file directly inside the folder. */
static ZipStatus check_name(const char *name, size_t length) {
    /* An empty name, or one with an embedded NUL that would cut the C string short, is unsafe. */
    if (length == 0 || memchr(name, '\0', length)) return ZIP_UNSAFE_MEMBER;
    /* Absolute paths and drive prefixes such as "C:" are unsafe. */
    if (name[0] == '/' || name[0] == '\\' || (length >= 2 && name[1] == ':'))
        return ZIP_UNSAFE_MEMBER;
    /* ".." anywhere as a path step could climb out of the folder. */
    for (size_t start = 0; start <= length;) {
        /* start runs up to length inclusive, so the last step is checked too, even when it is
           empty after a trailing separator. E.g. "a/../b" is refused here as unsafe before the
           flat-name test below could call it merely unsupported. */
        size_t end = start;
        while (end < length && name[end] != '/' && name[end] != '\\')
            ++end;
        if (end - start == 2 && name[start] == '.' && name[start + 1] == '.')
            return ZIP_UNSAFE_MEMBER;
        start = end + 1;
    }
    /* Any name left that is "." or holds a separator would need a subfolder; "a/b" ends here as
       unsupported. */
    if ((length == 1 && name[0] == '.') || memchr(name, '/', length) || memchr(name, '\\', length))
        return ZIP_UNSUPPORTED;
    return ZIP_OK;
}

/* When the high byte of made-by names the Unix host, the top 16 bits of the attributes hold a Unix
   mode: a folder is unsupported, and any other non-regular type such as a link or device is
   unsafe. The DOS folder bit is checked for every host. */
static ZipStatus check_kind(uint16_t made_by, uint32_t attributes) {
    if (made_by >> 8 == HOST_UNIX) {
        /* Some archivers store the permissions alone, without a file type. */
        const mode_t type = (attributes >> 16) & S_IFMT;
        if (type && type != S_IFREG) return type == S_IFDIR ? ZIP_UNSUPPORTED : ZIP_UNSAFE_MEMBER;
    }
    return attributes & DOS_FOLDER ? ZIP_UNSUPPORTED : ZIP_OK;
}

static ZipStatus read_member(const Archive *archive, const unsigned char *entry,
                             uint32_t directory_offset, Member *member) {
    /* Offsets follow the central directory header: flags at 8, method 10, CRC 16, sizes 20 and 24,
       name length 28, starting disk 34, external attributes 38, local header offset 42. */
    const uint16_t flags = le16(entry + 8);
    member->method = le16(entry + 10);
    member->crc = le32(entry + 16);
    member->packed_size = le32(entry + 20);
    member->size = le32(entry + 24);
    const uint16_t name_length = le16(entry + 28);
    const uint16_t disk = le16(entry + 34);
    const uint32_t local_offset = le32(entry + 42);
    /* All-ones sizes or offset are ZIP64 markers, which are not read. */
    if ((flags & FLAG_ENCRYPTED) || disk != 0 ||
        (member->method != METHOD_STORED && member->method != METHOD_DEFLATED) ||
        member->packed_size == UINT32_MAX || member->size == UINT32_MAX ||
        local_offset == UINT32_MAX)
        return ZIP_UNSUPPORTED;
    const char *name = (const char *)entry + CENTRAL_HEADER_SIZE;
    /* Name and kind are checked before the length limit, so a name that is both unsafe and too
       long is reported as unsafe. */
    ZipStatus status = check_name(name, name_length);
    if (status == ZIP_OK) status = check_kind(le16(entry + 4), le32(entry + 38));
    if (status != ZIP_OK) return status;
    if (name_length >= sizeof member->name) return ZIP_UNSUPPORTED;
    memcpy(member->name, name, name_length);
    member->name[name_length] = '\0';

    unsigned char local[LOCAL_HEADER_SIZE];
    /* The local header and the data must lie wholly before the central directory; the sums are
       64-bit so a large offset cannot wrap past the check. */
    if ((uint64_t)local_offset + LOCAL_HEADER_SIZE > directory_offset) return ZIP_DAMAGED_MEMBER;
    if (!read_at(archive->file, (long)local_offset, local, sizeof local)) return ZIP_READ_FAILED;
    if (memcmp(local, "PK\3\4", 4) != 0) return ZIP_DAMAGED_MEMBER;
    /* Data follows the 30-byte local header, its name (length at 26) and its extra field (length
       at 28); e.g. offset 0 with a 5-byte name and no extra field puts the data at 35. */
    const uint64_t data =
        (uint64_t)local_offset + LOCAL_HEADER_SIZE + le16(local + 26) + le16(local + 28);
    if (data + member->packed_size > directory_offset) return ZIP_DAMAGED_MEMBER;
    /* Fits in 32 bits, since it lies below directory_offset. */
    member->data_offset = (uint32_t)data;
    return ZIP_OK;
}

static ZipStatus read_directory(Archive *archive) {
    unsigned char end[END_RECORD_SIZE];
    ZipStatus status = find_end_record(archive, end);
    if (status != ZIP_OK) return status;
    /* End record fields: disk numbers at 4 and 6, entry counts on this disk and in all at 8 and
       10, directory size 12, directory offset 16, comment length 20. */
    const uint16_t this_disk = le16(end + 4), directory_disk = le16(end + 6);
    const uint16_t here = le16(end + 8), total = le16(end + 10);
    const uint32_t size = le32(end + 12), offset = le32(end + 16);
    /* Only single-disk archives are read, and all-ones values are ZIP64 markers. */
    if (this_disk != 0 || directory_disk != 0 || here != total) return ZIP_UNSUPPORTED;
    if (total == UINT16_MAX || size == UINT32_MAX || offset == UINT32_MAX) return ZIP_UNSUPPORTED;
    /* The directory must end no later than the start of the end record. */
    const long end_offset = archive->length - END_RECORD_SIZE - le16(end + 20);
    if ((uint64_t)offset + size > (uint64_t)end_offset) return ZIP_NOT_AN_ARCHIVE;

    /* At least one byte is requested, so an empty directory still gets a non-null buffer. If only
       the members allocation succeeds, zip_extract_all frees it. */
    unsigned char *directory = malloc(size ? size : 1);
    archive->members = calloc(total ? total : 1, sizeof *archive->members);
    if (!directory || !archive->members) {
        free(directory);
        return ZIP_NO_MEMORY;
    }
    status = read_at(archive->file, (long)offset, directory, size) ? ZIP_OK : ZIP_READ_FAILED;
    size_t at = 0;
    /* Each entry must carry the signature and fit within the directory, together with its name,
       extra field and comment; the loop ends at the first status other than ZIP_OK. */
    for (; status == ZIP_OK && archive->count < total; ++archive->count) {
        const unsigned char *entry = directory + at;
        if (size - at < CENTRAL_HEADER_SIZE || memcmp(entry, "PK\1\2", 4) != 0) {
            status = ZIP_NOT_AN_ARCHIVE;
            break;
        }
        const size_t entry_size =
            CENTRAL_HEADER_SIZE + le16(entry + 28) + le16(entry + 30) + le16(entry + 32);
        if (entry_size > size - at) {
            status = ZIP_NOT_AN_ARCHIVE;
            break;
        }
        /* offset, the directory's start, bounds each member's local header and data. */
        status = read_member(archive, entry, offset, &archive->members[archive->count]);
        at += entry_size;
    }
    free(directory);
    return status;
}

/* Inflates or copies the member's data into out and checks its length and checksum. */
static ZipStatus write_data(const Archive *archive, const Member *member, int out) {
    /* Seeks once; every later read continues sequentially from here. */
    if (fseek(archive->file, (long)member->data_offset, SEEK_SET) != 0) return ZIP_READ_FAILED;
    /* Static, so the two 64 KiB buffers stay off the stack; calls must therefore not overlap. */
    static unsigned char in_piece[PIECE], out_piece[PIECE];
    z_stream stream;
    /* Zeroed so avail_in starts at 0; the stored path also uses the stream's input fields as its
       cursor. */
    memset(&stream, 0, sizeof stream);
    /* Negative window bits select raw deflate without a zlib header, which is how ZIP stores it. */
    if (member->method == METHOD_DEFLATED && inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return ZIP_NO_MEMORY;
    uint32_t packed_left = member->packed_size;
    uint64_t written = 0;
    uLong crc = crc32(0L, Z_NULL, 0);
    ZipStatus status = ZIP_OK;
    int finished = 0;
    while (status == ZIP_OK && !finished) {
        /* A new piece is read only when the previous one is used up, and never beyond packed_size. */
        if (stream.avail_in == 0 && packed_left > 0) {
            const size_t want = packed_left < PIECE ? packed_left : PIECE;
            if (fread(in_piece, 1, want, archive->file) != want) {
                status = ZIP_READ_FAILED;
                break;
            }
            packed_left -= (uint32_t)want;
            stream.next_in = in_piece;
            stream.avail_in = (uInt)want;
        }
        size_t produced;
        if (member->method == METHOD_STORED) {
            produced = stream.avail_in;
            /* An empty stored member has nothing to copy and no input piece yet. */
            if (produced > 0) memcpy(out_piece, stream.next_in, produced);
            stream.avail_in = 0;
            /* A stored member is done once its last packed byte has been copied. */
            finished = packed_left == 0;
        } else {
            stream.next_out = out_piece;
            stream.avail_out = PIECE;
            const int result = inflate(&stream, Z_NO_FLUSH);
            produced = PIECE - stream.avail_out;
            /* Inflate that produces nothing, with no input left and nothing more to read, has been
               given truncated data; any other error code also marks the member damaged. */
            if (result == Z_STREAM_END)
                finished = 1;
            else if (result != Z_OK || (produced == 0 && stream.avail_in == 0 && !packed_left))
                status = ZIP_DAMAGED_MEMBER;
        }
        if (status != ZIP_OK) break;
        /* Checked after every piece, so output beyond the declared size stops at once. */
        written += produced;
        if (written > member->size) {
            status = ZIP_DAMAGED_MEMBER;
            break;
        }
        crc = crc32(crc, out_piece, (uInt)produced);
        /* Retries after a signal; a zero or failing write sets the status, which also ends the
           outer loop. */
        for (size_t done = 0; done < produced;) {
            const ssize_t n = write(out, out_piece + done, produced - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                status = ZIP_WRITE_FAILED;
                break;
            }
            done += (size_t)n;
        }
    }
    if (member->method == METHOD_DEFLATED) inflateEnd(&stream);
    /* Both the total length and the CRC-32 must match the central directory. */
    if (status == ZIP_OK && written != member->size) status = ZIP_DAMAGED_MEMBER;
    if (status == ZIP_OK && crc != member->crc) status = ZIP_CRC_MISMATCH;
    return status;
}

/* The member replaces the entry whose name equals its own without regard to case. A
   link planted there is replaced, never followed. */
static ZipStatus extract_member(const Archive *archive, const Member *member, int folder) {
    char name[RUNNER_PATH_MAX];
    /* folder_resolve_name gives the name to use in the folder; if it fails, the member is
       unsupported. */
    if (folder_resolve_name(folder, member->name, name, sizeof name) != 0) return ZIP_UNSUPPORTED;
    struct stat existing;
    /* AT_SYMLINK_NOFOLLOW inspects a link itself. Any existing entry other than a folder is
       unlinked, and a folder fails the member. */
    if (fstatat(folder, name, &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISDIR(existing.st_mode) || unlinkat(folder, name, 0) != 0) return ZIP_WRITE_FAILED;
    }
    /* O_EXCL and O_NOFOLLOW make the open fail if an entry reappeared after the unlink, rather
       than writing through it; the file is readable by its owner only. */
    const int out =
        openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) return ZIP_WRITE_FAILED;
    ZipStatus status = write_data(archive, member, out);
    /* A failed close can lose written data, so it fails a member that was otherwise fine. */
    if (close(out) != 0 && status == ZIP_OK) status = ZIP_WRITE_FAILED;
    /* The partial or mismatched file is removed on any failure. */
    if (status != ZIP_OK) unlinkat(folder, name, 0);
    return status;
}

ZipStatus zip_extract_all(const char *path, const char *folder_path) {
    /* Opened in binary mode; the length comes from seeking to the end. */
    Archive archive = {fopen(path, "rb"), 0, NULL, 0};
    if (!archive.file) return ZIP_READ_FAILED;
    ZipStatus status = ZIP_OK;
    if (fseek(archive.file, 0, SEEK_END) != 0 || (archive.length = ftell(archive.file)) < 0)
        status = ZIP_READ_FAILED;
    if (status == ZIP_OK) status = read_directory(&archive);
    /* The folder is opened only after the whole directory has been read; O_NOFOLLOW refuses a path
       whose last step is a link. */
    const int folder =
        status == ZIP_OK ? open(folder_path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC) : -1;
    if (status == ZIP_OK && folder < 0) status = ZIP_WRITE_FAILED;
    /* The first failure ends the loop, and files written before it stay. */
    for (size_t i = 0; status == ZIP_OK && i < archive.count; ++i)
        status = extract_member(&archive, &archive.members[i], folder);
    /* Cleanup runs on every path: folder is -1 when it was never opened, and members may be null. */
    if (folder >= 0) close(folder);
    free(archive.members);
    fclose(archive.file);
    return status;
}
