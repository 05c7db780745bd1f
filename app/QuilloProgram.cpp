#include "app/QuilloProgram.h"

#include "app/CommandLine.h"
#include "app/frm_Quillo.h"
#include "app/InstanceLock.h"
#include "app/IProgramParts.h"
#include "app/StartProcedure.h"
#include "tray/cls_Shortcut.h"

#include <QApplication>

int runQuillo(const QStringList &arguments, IMailController &pages, IProgramParts &parts) {
    const QString commandLine = commandline::joined(arguments);
    if (!StartProcedure(parts).run(commandLine)) return 0;

    const InstanceLock lock;
    frm_Quillo window(pages, parts, {commandLine, !lock.isFirstInstance()});
    // The program ends when the main window closes, whatever other windows are still up.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&window, &frm_Quillo::programEnded, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    window.Form_Load();
    window.show();
    cls_Shortcut().of_AddQLOShortcut();
    return QApplication::exec();
}
