#pragma once

#include <QString>
#include <QtGui/qwindowdefs.h>

// Opens a document, program or address with the desktop's program for it (xdg-open; the
// command goes to it as one argument and never through a shell). Results follow the
// classic scale: above 32 is success, -1 is failure.
class cls_ShellExecute {
public:
    int of_Run(const QString &command, bool warn);
    // The desktop opener decides how the started program's window appears, so maximized
    // and focus cannot be passed on; they are kept for the callers' sake.
    int of_RunEx(const QString &command, bool warn, bool maximized, bool focus);

    // The started program's window would be a window of another process, which this
    // desktop does not let a program look up (and Wayland has no global window list), so
    // it is always none (0).
    WId MainWindowHwnd() const { return 0; }
};
