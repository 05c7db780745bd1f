#include "app/StartProcedure.h"

#include "app/CommandLine.h"
#include "app/IProgramParts.h"
#include "app/SpecialDays.h"
#include "app/UserFolders.h"
#include "locale/MessageCatalogue.h"
#include "picture/UserLibrary.h"
#include "tray/cls_StartUp.h"
#include "util/ProgramValues.h"

#include <QCoreApplication>

bool StartProcedure::run(const QString &commandLine) {
    localization::installMessageCatalogue();
    // At the first start the user's folders are made and given the starter library.
    userlibrary::ensureUserFolders();
    if (commandline::isStartUp(commandLine)) return startFromStartUpFolder();
    return true;
}

bool StartProcedure::startFromStartUpFolder() {
    const cls_StartUp options(userfolders::settingsFile());
    if (options.AddToSystray == cls_StartUp::SystrayNever) return false;
    if (options.AddToSystray == cls_StartUp::SystrayWithSpecialDay &&
        specialdays::silentCheck(m_parts).isEmpty())
        return false;

    ResetDialogExchange();
    gv_DialogResult = 0;
    m_parts.runSystray();
    // The tray window answers from its menu; an unset answer counts as none yet.
    while (gv_DialogResult.toInt() == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return gv_DialogResult.toInt() != -1;
}
