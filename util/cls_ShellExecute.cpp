#include "util/cls_ShellExecute.h"

#include "platform/Messages.h"
#include "platform/Shell.h"
#include "util/UtilMessages.h"

namespace {

constexpr int kStarted = 33;
// The opener's answers on the classic result scale.
constexpr int kFileNotFound = 2;
constexpr int kNoProgram = 31;
constexpr int kGeneralError = 1;

// xdg-open's exit status on the classic result scale; anything else (1 bad command line,
// 4 the opener's action failed) is a general error.
struct OpenerResult {
    int exitStatus;
    int result;
};
constexpr OpenerResult kOpenerResults[] = {
    {0, kStarted},      // opened
    {2, kFileNotFound}, // the file does not exist
    {3, kNoProgram},    // no program for it
    {-1, kNoProgram},   // xdg-open itself is missing or could not start
};

int resultOf(int exitStatus) {
    for (const OpenerResult &entry : kOpenerResults)
        if (entry.exitStatus == exitStatus) return entry.result;
    return kGeneralError;
}

// The message that says, after "Failed to run", what went wrong and what the user can do.
QString reasonKey(int result) {
    switch (result) {
    case kFileNotFound:
        return QStringLiteral("msg_FailedToRunMissing");
    case kNoProgram:
        return QStringLiteral("msg_FailedToRunNoProgram");
    default:
        return QStringLiteral("msg_FailedToRunError");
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
                            platform::messageText(reasonKey(result)),
                            platform::MsgIcon::Exclamation);
    return -1;
}
