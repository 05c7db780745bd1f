/*
 * Formats a failure with its error number in hex and decimal plus a help line, and passes it with
 * a caption to a registered handler or, without one, writes it to stderr.
 */
#include "lmLocale/ErrorBox.h"

#include "lmLocale/lmLocale.h"

#include "QuilloVersion.h"

#include <stdio.h>

static const char g_caption[] = "Quillo Mail Runner Version " QUILLO_VERSION;
static const char g_support[] =
    "If this keeps happening, the Quillo Web site and Quillo support can help.";

/* Static, so null until lmLocale_SetMessageHandler is called; setting null brings back stderr. */
static lmLocale_MessageHandler g_handler;

void lmLocale_SetMessageHandler(lmLocale_MessageHandler handler) {
    g_handler = handler;
}

void lm_show_error(const char *message, int error_number) {
    char text[8192];
    snprintf(text, sizeof text, "%s\r\nError Code: 0x%X  (%dL)\r\n%s", message,
             (unsigned)error_number, error_number, g_support);
    if (g_handler)
        g_handler(text, g_caption);
    else
        fprintf(stderr, "%s: %s\n", g_caption, text);
}
