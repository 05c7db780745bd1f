#pragma once

#include "platform/MessageBox.h"

#include <QStringList>

// Message boxes whose text is a catalogue message with words of the program around it.
namespace utilmsg {

// Shows prefix + the catalogue text of key (values filled in) + suffix; the box records
// the key like any catalogue message.
int showAround(const QString &prefix, const QString &key, const QStringList &values,
               const QString &suffix, platform::MsgIcon icon,
               platform::MsgButtons buttons = platform::MsgButtons::OK, int defaultButton = 1);

// The system's text for an errno value.
QString systemError(int errorNumber);

} // namespace utilmsg
