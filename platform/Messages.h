#pragma once

#include "platform/MessageBox.h"

#include <QStringList>

namespace platform {

// Shows the catalogue text of key with its "@@" placeholders filled from values and
// returns the answer (MsgResult).
int showMessage(const QString &key, const QStringList &values = {},
                MsgIcon icon = MsgIcon::None, MsgButtons buttons = MsgButtons::OK,
                int defaultButton = 1);

// The catalogue text of key with values filled in; empty without a catalogue.
QString messageText(const QString &key, const QStringList &values = {});

// A box whose text is not from the catalogue (texts the program keeps as they stand).
int showText(const QString &text, MsgIcon icon = MsgIcon::None,
             MsgButtons buttons = MsgButtons::OK, int defaultButton = 1);

} // namespace platform
