#pragma once

/* Extracts a mail package: a flat PKWARE archive of stored and deflated members.
   Everything about every member is checked before the first byte is written, so a
   package that is refused leaves nothing behind; nothing is ever written outside the
   folder. */

typedef enum {
    ZIP_OK = 0,
    ZIP_READ_FAILED = 1,    /* the archive cannot be opened or read */
    ZIP_NOT_AN_ARCHIVE = 2, /* no end record, or a damaged central directory */
    ZIP_UNSUPPORTED = 3,    /* encryption, ZIP64, several disks, other methods, folders */
    ZIP_UNSAFE_MEMBER = 4,  /* a name that would leave the folder, a link or device */
    ZIP_DAMAGED_MEMBER = 5, /* data outside the archive, bad deflate data, wrong size */
    ZIP_CRC_MISMATCH = 6,
    ZIP_WRITE_FAILED = 7, /* the folder cannot be opened or a member cannot be written */
    ZIP_NO_MEMORY = 8
} ZipStatus;

/* Extracts every member into folder, replacing a file whose name equals the member's
   without regard to case. A member that fails is removed again. */
ZipStatus zip_extract_all(const char *archive, const char *folder);
