#pragma once

/* Runner attachment, Base64, byte-string routines and the mail hand-off.
   Other programs bind these by name; keep the prototypes as they are.
   Strings are NUL-terminated UTF-8. */

#include <stdint.h>

#if defined(__GNUC__)
#define LMLOCALE_API __attribute__((visibility("default")))
#else
#define LMLOCALE_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Appends the payload file and the 24-byte trailer to the runner file (library_flag 1
   marks a library archive). 0, or -1 after the error box. */
LMLOCALE_API int32_t AddZip(const char *payload, const char *runner, int32_t library_flag);

/* Copies the payload appended to a runner file into output. 0; -1 silently when the file
   carries no trailer, or -1 after the error box. */
LMLOCALE_API int32_t ExtractZip(const char *runner, const char *output);

/* buffer: Base64 text, NUL, output file name (empty for none), NUL. Decodes in place from
   the start of buffer and writes the bytes to the file when named. Returns the number of
   bytes, -1 for a character outside the alphabet (buffer untouched), -2 when the file
   cannot be created, -3 when it cannot be written. */
LMLOCALE_API int32_t Base64Decode(char *buffer);

/* The byte at index, sign-extended (bytes from 128 up are negative); 0 for a null string
   or an index outside the string. */
LMLOCALE_API int16_t GetByte(int32_t index, const char *text);

/* Length in bytes; 0 for a null pointer. */
LMLOCALE_API int32_t GetStringLen(const char *text);

/* The message record of lmMAPISendMail, fields in this order. */
typedef struct lmMapiMessage {
    uint32_t reserved;
    const char *subject;
    const char *note_text;
    const char *message_type;
    const char *date_received;
    const char *conversation_id;
    uint32_t flags;
    uint32_t recipient_count;
    uint32_t file_count;
} lmMapiMessage;

/* One attached file of lmMAPISendMail. */
typedef struct lmMapiFileDesc {
    uint32_t reserved;
    uint32_t flags;
    uint32_t position;
    const char *path_name;
    const char *file_name;
    const void *file_type;
} lmMapiFileDesc;

/* Results of lmMAPISendMail. */
#define LMMAPI_SUCCESS 0
#define LMMAPI_E_FAILURE 2
#define LMMAPI_E_ATTACHMENT_NOT_FOUND 11
#define LMMAPI_E_ATTACHMENT_OPEN_FAILURE 12
#define LMMAPI_E_NO_MEMORY (-998)
#define LMMAPI_E_NO_MAIL_PROGRAM (-999)

/* Hands the message to the desktop's mail program ("xdg-email" on PATH), which shows it
   for sending. Waits at most a second for xdg-email's answer and never for the mail
   program: success means the message was handed over, not that it was sent, and the
   attached files must stay readable until the mail program has read them. recipients holds recipient_count
   consecutive NUL-terminated entries, each a class character ("1" To, "2" CC, any other
   BCC) followed by the address. files points to file_count descriptions. session,
   parent_window, flags and reserved are accepted for the callers' sake; the mail program
   always shows its own window. */
LMLOCALE_API int32_t lmMAPISendMail(uintptr_t session, uintptr_t parent_window,
                                    const lmMapiMessage *message, const char *recipients,
                                    const lmMapiFileDesc *files, uint32_t flags, uint32_t reserved);

/* Where AddZip and ExtractZip show their error box; null sends the text to stderr. */
typedef void (*lmLocale_MessageHandler)(const char *text, const char *caption);
LMLOCALE_API void lmLocale_SetMessageHandler(lmLocale_MessageHandler handler);

#ifdef __cplusplus
}
#endif
