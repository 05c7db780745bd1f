#include "util/cls_ShellExecute.h"

#include "platform/Shell.h"
#include "util/UtilMessages.h"

namespace {

constexpr int kStarted = 33;
// A result without a reason of its own, shown as " General error".
constexpr int kGeneralError = 1;

// xdg-open's exit status on the classic result scale; anything else (1 bad command line,
// 4 the opener's action failed) is a general error.
struct OpenerResult {
    int exitStatus;
    int result;
};
constexpr OpenerResult kOpenerResults[] = {
    {0, kStarted}, // opened
    {2, 2},        // the file does not exist: "File not found"
    {3, 31},       // no program for it: "No application associated ..."
    {-1, 31},      // xdg-open itself is missing or could not start
};

int resultOf(int exitStatus) {
    for (const OpenerResult &entry : kOpenerResults)
        if (entry.exitStatus == exitStatus) return entry.result;
    return kGeneralError;
}

QString reasonOf(int result) {
    switch (result) {
    case 0:
    case 8:
        return QStringLiteral("Out of memory");
    case 2:
        return QStringLiteral("File not found");
    case 3:
        return QStringLiteral("Path not found");
    case 5:
        return QStringLiteral("Access denied");
    case 11:
        return QStringLiteral("Non-Win32 .EXE or error in .EXE image");
    case 26:
        return QStringLiteral("Sharing violation");
    case 27:
        return QStringLiteral("File association incomplete or invalid");
    case 28:
        return QStringLiteral("DDE transaction time out");
    case 29:
        return QStringLiteral("DDE transaction failed");
    case 30:
        return QStringLiteral("DDE transaction busy");
    case 31:
        return QStringLiteral("No application associated with the given filename extension");
    case 32:
        return QStringLiteral("DLL not found");
    default:
        return QStringLiteral(" General error");
    }
}

} // namespace

int cls_ShellExecute::of_Run(const QString &command, bool warn) {
    return of_RunEx(command, warn, false, true);
}

int cls_ShellExecute::of_RunEx(const QString &command, bool warn, bool, bool) {
    const int result = resultOf(platform::shellOpen(command));
    if (result > 32) return result;
    if (warn)
        utilmsg::showAround({}, QStringLiteral("msg_FailedToRun"), {command},
                            QStringLiteral(": ") + reasonOf(result) +
                                QStringLiteral(".  Please ensure that the related application"
                                               " is set up property,"
                                               " close applications not being used at this moment,"
                                               " then try again."),
                            platform::MsgIcon::Exclamation);
    return -1;
}
