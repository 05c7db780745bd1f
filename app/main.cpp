#include "app/mail/cls_Pages.h"
#include "app/NotYetBuilt.h"
#include "app/QuilloProgram.h"
#include "platform/DesktopServices.h"
#include "platform/PlainTextDefault.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillo"));
    platform::installDesktopServices();
    platform::installPlainTextDefault();
    // The parts of the program that are still to come answer from here.
    NotYetBuilt notYetBuilt;
    cls_Pages pages(notYetBuilt);
    notYetBuilt.setPlayerMail(&pages);
    notYetBuilt.setMailParmHost(&pages);
    return runQuillo(QApplication::arguments(), pages, notYetBuilt);
}
