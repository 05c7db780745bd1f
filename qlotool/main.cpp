#include "document/tool/ConsoleMessageBox.h"
#include "document/tool/QloTool.h"

#include "locale/MessageCatalogue.h"
#include "platform/Services.h"

#include <QCoreApplication>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    ConsoleMessageBox messages(err);
    platform::setMessageBox(&messages);
    localization::installMessageCatalogue();
    QloTool tool(out, err);
    const int code = tool.run(app.arguments().mid(1));
    platform::setMessageBox(nullptr);
    return code;
}
