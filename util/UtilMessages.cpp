/*
 * Builds message-box requests around catalogue text, and turns errno values into readable text.
 */
#include "util/UtilMessages.h"

#include "platform/Messages.h"
#include "platform/Services.h"

#include <cstring>

namespace utilmsg {

int showAround(const QString &prefix, const QString &key, const QStringList &values,
               const QString &suffix, platform::MsgIcon icon, platform::MsgButtons buttons,
               int defaultButton) {
    platform::MessageBoxRequest request;
    request.key = key;
    // Only the middle part comes from the catalogue; the title is always the program's title.
    request.text = prefix + platform::messageText(key, values) + suffix;
    request.title = platform::programTitle();
    request.icon = icon;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    return platform::messageBox().show(request);
}

QString systemError(int errorNumber) {
    // strerror gives the C library's text in the locale's encoding, hence the local 8-bit
    // decoding.
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

} // namespace utilmsg
