/* lmMAPISendMail: hands a message to the desktop's mail program through xdg-email.
   Every value is its own argument of a directly started program, so nothing reaches a
   shell, and every value follows the option it belongs to, so none can pose as one. */

#define _POSIX_C_SOURCE 200809L /* posix_spawn, stpcpy */

#include "lmLocale/lmLocale.h"

#include <errno.h>
#include <pthread.h>
#include <spawn.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

enum { PROGRAM_PATH_CAPACITY = 4096 };

/* Empty PATH entries (the current folder) are not searched, so a program planted in
   whatever folder the caller happens to be in is never run. */
static int find_program(const char *name, char *found, size_t capacity) {
    const char *entry = getenv("PATH");
    const size_t name_length = strlen(name);
    while (entry && *entry) {
        const char *end = strchr(entry, ':');
        const size_t length = end ? (size_t)(end - entry) : strlen(entry);
        if (length > 0 && length + 1 + name_length < capacity) {
            memcpy(found, entry, length);
            found[length] = '/';
            memcpy(found + length + 1, name, name_length + 1);
            struct stat info;
            if (stat(found, &info) == 0 && S_ISREG(info.st_mode) && access(found, X_OK) == 0)
                return 1;
        }
        entry = end ? end + 1 : NULL;
    }
    return 0;
}

/* One packed recipient entry: class character, then the address. */
static char entry_class(const char *entry) {
    return *entry;
}
static const char *entry_name(const char *entry) {
    return *entry ? entry + 1 : entry;
}
static const char *next_entry(const char *entry) {
    return entry + strlen(entry) + 1;
}

static int is_unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '@';
}

static char *append_byte(char *out, unsigned char c) {
    static const char hex[] = "0123456789ABCDEF";
    if (is_unreserved(c)) {
        *out++ = (char)c;
    } else {
        *out++ = '%';
        *out++ = hex[c >> 4];
        *out++ = hex[c & 15];
    }
    return out;
}

/* Percent-encodes text; every line break (CR LF, LF or CR) becomes %0D%0A as mailto:
   URIs want it. At most 6 characters per byte of text. */
static char *append_encoded(char *out, const char *text) {
    for (; *text; ++text) {
        if (*text == '\r' || *text == '\n') {
            if (text[0] == '\r' && text[1] == '\n') ++text;
            memcpy(out, "%0D%0A", 6);
            out += 6;
        } else {
            out = append_byte(out, (unsigned char)*text);
        }
    }
    return out;
}

static char *append_field(char *out, const char *separator, const char *name, const char *text) {
    if (!text || !*text) return out;
    out = stpcpy(out, separator);
    out = stpcpy(out, name);
    return append_encoded(out, text);
}

static size_t encoded_size(const char *text) {
    return text ? 6 * strlen(text) : 0;
}

static void add_option(const char **argv, size_t *count, const char *option, const char *value) {
    if (!value || !*value) return;
    argv[(*count)++] = option;
    argv[(*count)++] = value;
}

/* Maps xdg-email's exit status to the mail result codes the callers know. */
static int32_t result_of(int status) {
    if (!WIFEXITED(status)) return LMMAPI_E_FAILURE;
    switch (WEXITSTATUS(status)) {
    case 0:
        return LMMAPI_SUCCESS;
    case 2: /* an attachment does not exist */
        return LMMAPI_E_ATTACHMENT_NOT_FOUND;
    case 3: /* no mail program to hand the message to */
        return LMMAPI_E_NO_MAIL_PROGRAM;
    case 5: /* an attachment cannot be read */
        return LMMAPI_E_ATTACHMENT_OPEN_FAILURE;
    default:
        return LMMAPI_E_FAILURE;
    }
}

/* Waits for a child that outlived the answer, so that it leaves no zombie behind. */
static void *reap(void *child) {
    while (waitpid((pid_t)(intptr_t)child, NULL, 0) < 0 && errno == EINTR) {
    }
    return NULL;
}

/* xdg-email answers at once when it cannot hand the message over, but when it has to start
   the mail program it may wait until the user quits that program. So it gets a moment for
   a refusal; still running after it, the message is with the mail program. */
static int32_t run(const char *program, const char **argv) {
    enum { ANSWER_POLLS = 100, POLL_NANOSECONDS = 10 * 1000 * 1000 }; /* one second */
    pid_t child = 0;
    if (posix_spawn(&child, program, NULL, NULL, (char *const *)argv, environ) != 0)
        return LMMAPI_E_NO_MAIL_PROGRAM;
    for (int poll = 0; poll < ANSWER_POLLS; ++poll) {
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) return result_of(status);
        if (done < 0 && errno != EINTR) return LMMAPI_E_FAILURE;
        const struct timespec pause = {0, POLL_NANOSECONDS};
        nanosleep(&pause, NULL);
    }
    pthread_t reaper;
    pthread_attr_t detached;
    if (pthread_attr_init(&detached) == 0) {
        pthread_attr_setdetachstate(&detached, PTHREAD_CREATE_DETACHED);
        pthread_create(&reaper, &detached, reap, (void *)(intptr_t)child);
        pthread_attr_destroy(&detached);
    }
    return LMMAPI_SUCCESS;
}

/* The To addresses, the subject and the body travel inside the mailto: URI, encoded here:
   xdg-email would pass them through echo, which takes backslashes as escapes. CC, BCC and
   attachments are its options, so it checks that every attached file exists. */
static int32_t hand_off(const char *program, const lmMapiMessage *message, const char *recipients,
                        const lmMapiFileDesc *files) {
    size_t mailto_size = sizeof "mailto:?subject=&body=" + encoded_size(message->subject) +
                         encoded_size(message->note_text);
    const char *entry = recipients;
    for (uint32_t i = 0; i < message->recipient_count; ++i, entry = next_entry(entry))
        mailto_size += encoded_size(entry_name(entry)) + 1;

    const size_t slots = 4 + 2 * (size_t)message->recipient_count + 2 * (size_t)message->file_count;
    const char **argv = calloc(slots, sizeof *argv);
    char *mailto = malloc(mailto_size);
    if (!argv || !mailto) {
        free(argv);
        free(mailto);
        return LMMAPI_E_NO_MEMORY;
    }

    size_t count = 0;
    argv[count++] = program;
    argv[count++] = "--utf8";
    char *const addresses = stpcpy(mailto, "mailto:");
    char *end = addresses;
    entry = recipients;
    for (uint32_t i = 0; i < message->recipient_count; ++i, entry = next_entry(entry)) {
        const char *name = entry_name(entry);
        if (!*name) continue;
        switch (entry_class(entry)) {
        case '1':
            if (end != addresses) *end++ = ',';
            end = append_encoded(end, name);
            break;
        case '2':
            add_option(argv, &count, "--cc", name);
            break;
        default:
            add_option(argv, &count, "--bcc", name);
            break;
        }
    }
    char *const fields = end;
    end = append_field(end, "?", "subject=", message->subject);
    end = append_field(end, end == fields ? "?" : "&", "body=", message->note_text);
    *end = '\0';
    for (uint32_t i = 0; i < message->file_count; ++i)
        add_option(argv, &count, "--attach", files[i].path_name);
    argv[count++] = mailto;
    argv[count] = NULL;

    const int32_t result = run(program, argv);
    free(argv);
    free(mailto);
    return result;
}

int32_t lmMAPISendMail(uintptr_t session, uintptr_t parent_window, const lmMapiMessage *message,
                       const char *recipients, const lmMapiFileDesc *files, uint32_t flags,
                       uint32_t reserved) {
    (void)session;
    (void)parent_window;
    (void)flags;
    (void)reserved;
    char program[PROGRAM_PATH_CAPACITY];
    if (!find_program("xdg-email", program, sizeof program)) return LMMAPI_E_NO_MAIL_PROGRAM;
    if (!message || (message->recipient_count > 0 && !recipients) ||
        (message->file_count > 0 && !files))
        return LMMAPI_E_FAILURE;
    return hand_off(program, message, recipients, files);
}
