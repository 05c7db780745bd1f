#pragma once

/* lmGIF: reads a GIF87a/GIF89a file, decodes every image of it at load time and paints any
 * frame onto a 32-bit pixel buffer, opaque or with one colour see-through.
 *
 * Every call takes the reader handle first and returns 0 for a null or unknown handle, an
 * index out of range or a failed step. A handle may be used by one thread at a time.
 *
 * Memory ceiling: all decoded frames of one file (plus the file itself while it is read)
 * may take at most QUILLO_GIF_MAX_BYTES bytes, read from the environment at each
 * ReadGIFFile (a positive decimal number; default 536870912, 512 MB). A file needing more
 * fails to read and leaves the reader empty. */

#include <stdint.h>

#if defined(LMGIF_BUILD)
#define LMGIF_API __attribute__((visibility("default")))
#else
#define LMGIF_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The device context: pixels in the memory layout of QImage::Format_RGB32 (0xFFRRGGBB),
   rows `stride` bytes apart. Painting clips to width x height. */
typedef struct lmGIF_DC {
    uint32_t *bits;
    int32_t width;
    int32_t height;
    int32_t stride;
} lmGIF_DC;

/* Releases old_handle when it is a live reader and returns a new, empty reader (null on
   failure). */
LMGIF_API void *RegisterGIFClass(void *old_handle);
/* Destroys the reader: 1, or 0 for a bad handle. */
LMGIF_API int32_t UnRegisterGIFClass(void *handle);
/* Reads the file and decodes all its images: 1, else 0 with the reader left empty. */
LMGIF_API int32_t ReadGIFFile(void *handle, const char *path);
/* Frame indices are 16-bit signed, so at most 32767 images of a file are read. */
LMGIF_API int16_t FrameCount(void *handle);
/* Sizes and positions are the file's unsigned 16-bit fields, 0 to 65535. */
LMGIF_API uint16_t GetLogicalScreenWidth(void *handle);
LMGIF_API uint16_t GetLogicalScreenHeight(void *handle);
/* The transparent index of a frame that has none. */
#define LMGIF_NO_TRANSPARENCY 0xFFFFu
/* delay in hundredths of a second (10 for a zero delay in a file of two or more images);
   transparent is LMGIF_NO_TRANSPARENCY when the frame has none; disposal = graphic-control
   flags >> 2 & 7. Null out pointers are skipped. */
LMGIF_API int32_t GetFrameInfo(void *handle, int16_t frame, uint16_t *left, uint16_t *top,
                               uint16_t *width, uint16_t *height, uint16_t *delay,
                               uint16_t *transparent, uint16_t *disposal);
/* flag is always 1. Fails for an index at or beyond the frame's colour table size. */
LMGIF_API int32_t GetFramePalette(void *handle, int16_t frame, int16_t index, uint8_t *red,
                                  uint8_t *green, uint8_t *blue, uint8_t *flag);
/* Paints the frame at its (left, top). colorref is 0x00BBGGRR; it replaces the frame's
   transparent colour table entry for good. With transparent non-zero, every pixel of that
   colour is see-through (the target keeps its pixel there). Non-zero when painted. */
LMGIF_API int32_t GetFrame(void *handle, lmGIF_DC *dc, int16_t frame, uint32_t colorref,
                           int32_t transparent);

#ifdef __cplusplus
}
#endif
