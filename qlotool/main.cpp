#include "qlotool/Commands.h"
#include "qlotool/ConsoleMessageBox.h"

#include "locale/MessageCatalogue.h"
#include "platform/Services.h"

#include <QCoreApplication>

// Runs the qlotool command line on the arguments after the program name, with console message
// boxes on stderr and the message catalogue installed.
int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    ConsoleMessageBox messages(err);
    platform::setMessageBox(&messages);
    localization::installMessageCatalogue();
    qlotool::Console console{out, err};
    const int code = qlotool::run(console, app.arguments().mid(1));
    // Unregisters the box before messages goes out of scope, so no stale pointer stays registered.
    platform::setMessageBox(nullptr);
    return code;
}
