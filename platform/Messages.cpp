/*
 * Builds a MessageBoxRequest from either a catalogue key or a raw text, adds the program title,
 * and hands it to the installed message box service, returning its numeric answer.
 */
#include "platform/Messages.h"

#include "platform/Services.h"

namespace platform {

QString messageText(const QString &key, const QStringList &values)
{
    const IMessageCatalogue *source = catalogue();
    // Without an installed catalogue the text is empty, yet showMessage still shows the box.
    return source ? source->loadStringEx(key, values) : QString();
}

int showMessage(const QString &key, const QStringList &values, MsgIcon icon, MsgButtons buttons,
                int defaultButton)
{
    MessageBoxRequest request;
    // showText leaves key empty, which marks a text that did not come from the catalogue.
    request.key = key;
    request.text = messageText(key, values);
    request.title = programTitle();
    request.icon = icon;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    return messageBox().show(request);
}

int showText(const QString &text, MsgIcon icon, MsgButtons buttons, int defaultButton)
{
    MessageBoxRequest request;
    request.text = text;
    request.title = programTitle();
    request.icon = icon;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    return messageBox().show(request);
}

} // namespace platform
