#include "app/QuilloProgram.h"

#include "app/CommandLine.h"
#include "app/frm_Quillo.h"
#include "app/InstanceLock.h"
#include "app/IProgramParts.h"
#include "app/StartProcedure.h"
#include "tray/cls_Shortcut.h"

#include <QApplication>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

namespace {

// Long enough for the opened mail's pages to be laid out and painted.
constexpr int kSettleTime = 1500;

} // namespace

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
    // An installation check starts the program and ends it once its main window is up,
    // leaving a picture of the screen where QUILLO_SCREENSHOT says.
    if (qEnvironmentVariableIsSet("QUILLO_QUIT_WHEN_SHOWN"))
        QTimer::singleShot(kSettleTime, &window, [&window] {
            const bool shown = window.isVisible();
            if (shown) QTextStream(stdout) << "Quillo: main window shown" << Qt::endl;
            const QString screenshot = qEnvironmentVariable("QUILLO_SCREENSHOT");
            if (shown && !screenshot.isEmpty() && QGuiApplication::primaryScreen())
                QGuiApplication::primaryScreen()->grabWindow(0).save(screenshot);
            QCoreApplication::exit(shown ? 0 : 1);
        });
    return QApplication::exec();
}
