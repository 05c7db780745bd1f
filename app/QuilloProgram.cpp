#include "app/QuilloProgram.h"

#include "app/CommandLine.h"
#include "app/frm_Quillo.h"
#include "app/IMailController.h"
#include "app/InstanceLock.h"
#include "app/IProgramParts.h"
#include "app/StartProcedure.h"
#include "document/MailParameters.h"
#include "player/IPlayerMail.h"
#include "tray/cls_Shortcut.h"
#include "util/ProgramValues.h"

#include <algorithm>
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
    // Mails a program that ended without closing them left behind, once the window is up.
    QTimer::singleShot(0, &window, [&pages] { pages.of_OfferRecovery(); });
    // Tests of autosave give the mail opened from the command line an unsaved change, as
    // the mail parameters dialog would, without a dialog to answer.
    const QString testSubject = qEnvironmentVariable("QUILLO_TEST_SUBJECT");
    if (auto *mail = dynamic_cast<IPlayerMail *>(&pages); mail && !testSubject.isEmpty()) {
        auto *changer = new QTimer(&window);
        QObject::connect(changer, &QTimer::timeout, &window, [&pages, mail, changer, testSubject] {
            if (!pages.of_HasMailFile()) return;
            changer->stop();
            mail->of_MailGetParm().Subject = testSubject;
            MarkMailChanged();
            QTextStream(stdout) << "Quillo: test change made" << Qt::endl;
        });
        changer->start(50);
    }
    // An installation check starts the program and ends it once its first window is up (the
    // main window, or the player for a mail from elsewhere), leaving a picture of the screen
    // where QUILLO_SCREENSHOT says.
    if (qEnvironmentVariableIsSet("QUILLO_QUIT_WHEN_SHOWN"))
        QTimer::singleShot(kSettleTime, &window, [] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            const bool shown = std::any_of(windows.cbegin(), windows.cend(),
                                           [](const QWidget *w) { return w->isVisible(); });
            if (shown) QTextStream(stdout) << "Quillo: window shown" << Qt::endl;
            const QString screenshot = qEnvironmentVariable("QUILLO_SCREENSHOT");
            if (shown && !screenshot.isEmpty() && QGuiApplication::primaryScreen())
                QGuiApplication::primaryScreen()->grabWindow(0).save(screenshot);
            QCoreApplication::exit(shown ? 0 : 1);
        });
    return QApplication::exec();
}
