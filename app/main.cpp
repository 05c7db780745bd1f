#include "app/mail/cls_Pages.h"
#include "app/ProgramParts.h"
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
    ProgramParts programParts;
    cls_Pages pages(programParts);
    programParts.setPlayerMail(&pages);
    programParts.setMailParmHost(&pages);
    return runQuillo(QApplication::arguments(), pages, programParts);
}
