#pragma once

#include <QString>
#include <QStringList>

namespace platform {

class IMessageBox;
class IDialogs;

// Turns a catalogue key and its values into the user's text; the message catalogue
// registers itself here so that lower layers can show catalogue messages.
class IMessageCatalogue {
public:
    virtual ~IMessageCatalogue() = default;
    virtual QString loadStringEx(const QString &key, const QStringList &values) const = 0;
};

// The program-wide services. main() installs the real ones; tests install fakes.
// Without an installed service, boxes answer with their default button and dialogs cancel.
IMessageBox &messageBox();
IDialogs &dialogs();
const IMessageCatalogue *catalogue();

// Each setter returns the previous service so a scope can put it back.
IMessageBox *setMessageBox(IMessageBox *service);
IDialogs *setDialogs(IDialogs *service);
const IMessageCatalogue *setCatalogue(const IMessageCatalogue *service);

// Caption of the program's message boxes.
QString programTitle();

} // namespace platform
