/*
 * Drives the main window end to end on the fakes: start-up with and without a command-line file,
 * the splash and wizard, keys and menus, enabling, sending, the connection toggle, the player,
 * closing and the special-days line. Each test starts the window through the fixture, then reads
 * back what reached the fakes: the call strings of the controller and parts, the message boxes and
 * modal dialogs shown, and the state of child widgets found by object name. Some tests leave files
 * in the throwaway program folder first, such as a waiting Outbox mail, to steer what the window
 * decides. Shared globals such as the mail-changed flag and scanned addresses are reset by the
 * fixture or by the test itself.
 */
#include "app/frm_ShowInTaskBar.h"
#include "app/frm_Wizard.h"
#include "app/MainMenus.h"
#include "app/ProgressStrip.h"
#include "app/UserFolders.h"
#include "controls/lmTgl.h"
#include "document/cls_ProductInfo.h"
#include "document/DeliveryRecord.h"

#include "MainWindowFixture.h"
#include "platform/Messages.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using platform::MsgButtons;
using platform::MsgIcon;

namespace {

class MainWindowTest : public MainWindowFixture {
protected:
    // A current page, as the controller has one while a mail is open.
    FakePage *openPage() {
        // The page is made a separate top-level window owned by the main window, so it is deleted
        // with it and can be minimised on its own.
        auto *page = new FakePage;
        page->setParent(window.get(), Qt::Window);
        pages.pages.append(page);
        pages.currentPage = page;
        // The enabling is redone here, so the buttons that need a page see the new one.
        window->of_EnableDisable();
        return page;
    }
    QString savedMail(const QString &name = QStringLiteral("trip.qlo")) {
        // The file is written so it exists on disk, and mailFile makes the controller report it as
        // the open mail.
        pages.mailFile = home.write("Mine/" + name, "PK mail");
        return pages.mailFile;
    }
};

TEST_F(MainWindowTest, LoadBindsTheControllerAndShowsWizardAndTaskBarEntry) {
    start();
    EXPECT_EQ(pages.owner, window.get());
    EXPECT_TRUE(pages.calls.contains("of_Register"));
    EXPECT_EQ(parts.count("loadMailDestination"), 1);
    // The speed spinner is set up for 5 to 100 in steps of 5, starting at 50.
    EXPECT_EQ(parts.count("registerSpeedSpinner(5,100,5,50)"), 1);
    // The silent special-days check ran once the event loop ran, and only once.
    EXPECT_EQ(parts.count("runListEdit(specialDays,-1)"), 1);
    // A second activation runs the events again; the count staying at one shows the check is not
    // tied to each activation.
    window->activateWindow();
    settle();
    EXPECT_EQ(parts.count("runListEdit(specialDays,-1)"), 1);

    ASSERT_TRUE(window->wizard());
    EXPECT_TRUE(window->wizard()->isVisible());
    ASSERT_TRUE(window->taskBarEntry());
    EXPECT_TRUE(window->taskBarEntry()->isVisible());
    EXPECT_TRUE(window->taskBarEntry()->windowTitle().startsWith("Quillo "));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    // The window is cut at the status line: the menu buttons below it are out of sight.
    const QLabel *status = find<QLabel>("lbl_Message");
    // The window's height ends three pixels below the status line's bottom edge.
    EXPECT_EQ(window->height(), status->geometry().bottom() + 3);
    EXPECT_GE(find<QPushButton>("cmd_MenuPage")->y(), window->height());
    // The menu labels show the menus' captions.
    EXPECT_EQ(find<QLabel>("lbl_MenuPage")->text(), "<u>P</u>age");
}

TEST_F(MainWindowTest, SplashChoiceAndHiddenWizardFollowTheOptions) {
    home.write("User/User.INI", "[Startup]\nHideSplash=0\nHideWizard=1\n");
    // The modal splash is answered by pressing Learn, which closes it and asks for the help topic.
    dialogs.answerModal([](QDialog &splash) {
        splash.findChild<QPushButton *>("cmd_Learn")->click();
        return splash.result();
    });
    start();
    EXPECT_EQ(dialogs.modalsShown(), QStringList{"frm_Splash"});
    EXPECT_EQ(parts.count("showHelp(HowCanIGetHelp)"), 1);
    // HideWizard=1 keeps the wizard hidden at start.
    EXPECT_FALSE(window->wizard()->isVisible());
}

namespace {
// Notes, each time the splash is hidden, what the main window had done by then.
class SplashWatch : public QObject {
public:
    explicit SplashWatch(std::function<QString()> progress) : m_progress(std::move(progress)) {
        // Filters events for every object in the application, so the splash is seen even though
        // the main window creates it.
        qApp->installEventFilter(this);
    }
    ~SplashWatch() override { qApp->removeEventFilter(this); }
    bool shown = false;
    QStringList doneWhenHidden;

protected:
    // Matches the splash by object name and widget type; returning false lets every event go on as
    // usual.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched->objectName() == QLatin1String("frm_Splash") && watched->isWidgetType()) {
            if (event->type() == QEvent::Show) shown = true;
            // Records, at each hide, whatever m_progress reports at that moment, so a hide before
            // the mail opened records an empty string.
            if (event->type() == QEvent::Hide) doneWhenHidden << m_progress();
        }
        return false;
    }

private:
    std::function<QString()> m_progress;
};
} // namespace

TEST_F(MainWindowTest, SplashOverACommandLineMailClosesByItselfOnceTheMailIsOpen) {
    home.write("User/User.INI", "[Startup]\nHideSplash=0\nHideWizard=1\n");
    const QString mail = home.write("Mine/Birthday.qlo", "PK\x03\x04");
    const QString opened = "of_MailOpen(" + mail + "|)";
    // Reports the open call only once the controller has received it, so doneWhenHidden shows
    // whether the splash stayed up until then.
    SplashWatch watch([&] { return pages.calls.contains(opened) ? opened : QString(); });
    // Without a key the splash is not answered: a modal splash would wait for its timer.
    start("\"" + mail + "\"");
    // Lets the splash's timers and the posted open run for a moment.
    QTest::qWait(50);
    EXPECT_TRUE(dialogs.modalsShown().isEmpty());
    EXPECT_TRUE(watch.shown);
    // Exactly one hide, and it came after the mail was opened.
    EXPECT_EQ(watch.doneWhenHidden, QStringList{opened});
    EXPECT_EQ(pages.calls.count(opened), 1);
    for (QWidget *top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->objectName() == "frm_Splash" && top->isVisible());
}

TEST_F(MainWindowTest, LearnOnTheSplashOverACommandLineMailStillOpensTheHelp) {
    home.write("User/User.INI", "[Startup]\nHideSplash=0\nHideWizard=1\n");
    const QString mail = home.write("Mine/Birthday.qlo", "PK\x03\x04");
    // The window is built here instead of through start, so a visible splash can be clicked before
    // the events are run.
    window = std::make_unique<frm_Quillo>(pages, parts, frm_Quillo::StartFacts{mail, false});
    dialogs.answerModal([](QDialog &splash) {
        splash.findChild<QPushButton *>("cmd_Learn")->click();
        return splash.result();
    });
    window->Form_Load();
    // If the splash is up as a plain window rather than answered as a modal, Learn is clicked on
    // it directly.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == "frm_Splash" && top->isVisible())
            top->findChild<QPushButton *>("cmd_Learn")->click();
    settle();
    // Learn still opens the help once, and the mail is still opened once.
    EXPECT_EQ(parts.count("showHelp(HowCanIGetHelp)"), 1);
    EXPECT_EQ(pages.calls.count("of_MailOpen(" + mail + "|)"), 1);
}

TEST_F(MainWindowTest, AnotherInstanceShowsNoSplash) {
    home.write("User/User.INI", "[Startup]\nHideSplash=0\n");
    // true marks another instance: the splash setting is on, but nothing is shown.
    start({}, true);
    EXPECT_TRUE(dialogs.modalsShown().isEmpty());
    EXPECT_EQ(parts.count("showHelp(HowCanIGetHelp)"), 0);
}

TEST_F(MainWindowTest, CommandLineWithWrongExtensionWarnsAndKeepsRunning) {
    const QString notes = home.write("Mine/notes.txt", "hello");
    start(notes);
    // Only one warning appears and it names the file; no open call reaches the controller.
    ASSERT_EQ(boxes.keys(), QStringList{"msg_InvalidFile"});
    EXPECT_EQ(boxes.shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(boxes.shown()[0].text.contains(notes));
    EXPECT_TRUE(window->isVisible());
    for (const QString &call : pages.calls)
        EXPECT_FALSE(call.startsWith("of_MailOpen"));
}

TEST_F(MainWindowTest, CommandLineArchiveWithoutExtensionOpensAsMail) {
    // The name has no extension, and the archive content makes it a mail to be renamed.
    const QString saved = home.write("Attach/ATT0001%Trip", "PK\x03\x04");
    start("\"" + saved + "\"");
    EXPECT_TRUE(boxes.keys().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(saved));
    ASSERT_TRUE(pages.mailFile.endsWith(".qlo"));
    EXPECT_TRUE(QFileInfo(pages.mailFile).fileName().startsWith("Trip"));
    EXPECT_TRUE(pages.calls.contains("of_MailOpen(" + pages.mailFile + "|)"));
    // The opened mail is the newest recent mail.
    EXPECT_EQ(window->editHistory().of_GetFile(1), pages.mailFile);
}

TEST_F(MainWindowTest, CommandLineGroupFilePlaysIt) {
    const QString group = home.write("Mine/holiday.qlg", "[Group]\n");
    start(group);
    EXPECT_EQ(window->of_GetGroupFileName(), group);
    // showPlayer records the dialog result it was started with: 2 here, and 1 for a mail run from
    // the menu.
    EXPECT_EQ(parts.count("showPlayer(2)"), 1);
    EXPECT_EQ(gfrm_Caller, window.get());
    // The task-bar entry is hidden while the group plays and comes back with of_PlayFinished.
    EXPECT_FALSE(window->taskBarEntry()->isVisible());
    window->of_PlayFinished();
    EXPECT_TRUE(window->taskBarEntry()->isVisible());
}

TEST_F(MainWindowTest, CommandLineMailOpensOnceTheEventLoopRunsWithoutAnActivation) {
    // A desktop that does not activate new windows: the window is never activated here.
    const QString mail = home.write("Mine/Birthday.qlo", "PK\x03\x04");
    window = std::make_unique<frm_Quillo>(pages, parts, frm_Quillo::StartFacts{mail, false});
    window->Form_Load();
    // Right after Form_Load the mail is not yet open, because the open waits for the event loop.
    EXPECT_FALSE(pages.calls.contains("of_MailOpen(" + mail + "|)"));
    settle();
    EXPECT_EQ(pages.calls.count("of_MailOpen(" + mail + "|)"), 1);
    EXPECT_EQ(parts.count("runListEdit(specialDays,-1)"), 1);

    // A later activation opens nothing again.
    window->show();
    window->activateWindow();
    settle();
    // Activating afterwards neither opens the mail again nor repeats the special-days check.
    EXPECT_EQ(pages.calls.count("of_MailOpen(" + mail + "|)"), 1);
    EXPECT_EQ(parts.count("runListEdit(specialDays,-1)"), 1);
}

TEST_F(MainWindowTest, ScanEMailCollectsAddressesAndOpensNothing) {
    start("SCAN_EMAIL");
    // The scan fills the shared gs_ScannedAddresses with what scanEMails returned and shows no
    // box; the global is cleared so later tests start empty.
    EXPECT_EQ(gs_ScannedAddresses, "a@example.org");
    EXPECT_TRUE(boxes.keys().isEmpty());
    gs_ScannedAddresses.clear();
}

TEST_F(MainWindowTest, CtrlSSavesOnlyWhenSaveIsEnabled) {
    start();
    const QString mail = savedMail();
    // With no change marked, Save is disabled, so the shortcut does nothing.
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(pages.calls.contains("of_MailSave(0)"));

    // MarkMailChanged sets the shared changed flag, which enables Save; ClearMailChanged at the
    // end disables it again.
    MarkMailChanged();
    EXPECT_TRUE(find<QToolButton>("cmd_Save")->isEnabled());
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    // A plain save passes false for the Outbox flag, written as 0.
    EXPECT_EQ(pages.calls.count("of_MailSave(0)"), 1);
    // The save also records the mail as the newest recent file.
    EXPECT_EQ(window->editHistory().of_GetFile(1), mail);
    // After the command the status line shows the mail's file and size.
    EXPECT_TRUE(window->statusText().startsWith(mail + "  ")) << window->statusText().toStdString();
    // The saved mail is offered in the Open Mail menu.
    const QAction *recent = window->findChild<QAction *>("mn_file_Recent_1");
    EXPECT_TRUE(recent->isVisible());
    EXPECT_TRUE(recent->text().endsWith("trip.qlo"));
    EXPECT_FALSE(window->findChild<QAction *>("mn_file_Recent_2")->isVisible());

    ClearMailChanged();
    EXPECT_FALSE(find<QToolButton>("cmd_Save")->isEnabled());
}

TEST_F(MainWindowTest, KeysPressedInOtherWindowsReachTheTable) {
    start();
    FakePage *page = openPage();
    // of_KeyDown is invoked by name, the way a key forwarded from another window arrives.
    QMetaObject::invokeMethod(window.get(), "of_KeyDown", Q_ARG(int, Qt::Key_Q),
                              Q_ARG(Qt::KeyboardModifiers, Qt::ControlModifier),
                              Q_ARG(bool, false));
    // Ctrl+Q tells the current page of_Go(-1), and the key is kept as lastKey.
    EXPECT_EQ(page->goStates, QList<int>{-1});
    EXPECT_EQ(window->lastKey(), int(Qt::Key_Q));
    // Opening the Tools menu stops the page first.
    window->menus().mn_Tool->popup(QPoint(0, 0));
    window->menus().mn_Tool->close();
    EXPECT_EQ(page->goStates, (QList<int>{-1, 0}));

    // Ctrl+D, Ctrl+T and Ctrl+R reach the controller as a new page, a title change and mail
    // settings.
    QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(pages.calls.contains("of_PageNew"));
    EXPECT_TRUE(pages.calls.contains("of_ChangeTitle"));
    EXPECT_TRUE(pages.calls.contains("of_MailParmSet"));
    QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier);
    // Ctrl+K opens the list edit on the address book in mode 0.
    EXPECT_EQ(parts.count("runListEdit(addressBook,0)"), 1);
}

TEST_F(MainWindowTest, F2FlipsTheWizard) {
    start();
    frm_Wizard *wizard = window->wizard();
    ASSERT_TRUE(wizard->isVisible());
    // Each plain F2 hides the wizard if it is shown and shows it if it is hidden.
    QTest::keyClick(window.get(), Qt::Key_F2);
    EXPECT_FALSE(wizard->isVisible());
    QTest::keyClick(window.get(), Qt::Key_F2);
    EXPECT_TRUE(wizard->isVisible());
    // With Ctrl held F2 is no wizard key.
    QTest::keyClick(window.get(), Qt::Key_F2, Qt::ControlModifier);
    EXPECT_TRUE(wizard->isVisible());
}

TEST_F(MainWindowTest, F1ShowsTheMainWindowsHelp) {
    start();
    // The window is made active first, so the F1 key is taken as the main window's own.
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_F1);
    EXPECT_EQ(parts.count("showHelp(MainWindow)"), 1);
}

TEST_F(MainWindowTest, AltPPopsThePageMenuBelowItsLabel) {
    start();
    QMenu *menu = window->menus().mn_Page;
    // Alt+P is the label's access key.
    QTest::keyClick(window.get(), Qt::Key_P, Qt::AltModifier);
    // The access key clicks the hidden menu button, which pops the menu a moment later.
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
    const QLabel *label = find<QLabel>("lbl_MenuPage");
    // The menu pops at the label's left edge, three quarters of the way down it, in global
    // coordinates: a label at y 10 and 20 high puts it at local y 10 + 15 = 25.
    EXPECT_EQ(menu->pos(),
              window->mapToGlobal(QPoint(label->x(), label->y() + int(0.75 * label->height()))));
    // The labels are usable again once the keys are up.
    EXPECT_TRUE(label->isEnabled());
    menu->close();

    // A click on a label pops its menu the same way.
    QTest::mouseClick(find<QLabel>("lbl_MenuHelp"), Qt::LeftButton);
    EXPECT_TRUE(window->menus().mn_Help->isVisible());
    window->menus().mn_Help->close();
}

TEST_F(MainWindowTest, HoldingAltDisablesTheMenuLabels) {
    start();
    // While Alt is down the labels are disabled; on release they come back, and no key is left as
    // lastKey.
    QTest::keyPress(window.get(), Qt::Key_Alt);
    EXPECT_FALSE(find<QLabel>("lbl_MenuFile")->isEnabled());
    QTest::keyRelease(window.get(), Qt::Key_Alt);
    EXPECT_TRUE(find<QLabel>("lbl_MenuFile")->isEnabled());
    EXPECT_EQ(window->lastKey(), 0);
}

TEST_F(MainWindowTest, EnablingFollowsTheMail) {
    start();
    // enabled reads widgets and item reads menu actions, both found by object name.
    const auto enabled = [this](const char *name) { return find<QWidget>(name)->isEnabled(); };
    const auto item = [this](const char *name) {
        return window->findChild<QAction *>(QLatin1String(name))->isEnabled();
    };
    // No mail: nothing that needs a page.
    for (const char *name :
         {"cmd_Print", "cmd_Picture", "cmd_Title", "cmd_Message", "cmd_Page", "tgl_FormatPad",
          "tgl_RunPage", "cmd_RunHTML", "tgl_AudioPad", "cmd_Send", "cmd_Save"})
        EXPECT_FALSE(enabled(name)) << name;
    EXPECT_FALSE(item("mn_Page_Delete"));
    EXPECT_FALSE(item("mn_file_Delete"));
    EXPECT_TRUE(enabled("cmd_New"));
    EXPECT_TRUE(enabled("cmd_Open"));
    EXPECT_TRUE(enabled("tgl_Connect"));

    openPage();
    for (const char *name :
         {"cmd_Print", "cmd_Picture", "cmd_Title", "cmd_Message", "cmd_Page", "tgl_FormatPad",
          "tgl_RunPage", "cmd_RunHTML", "tgl_AudioPad", "cmd_Send"})
        EXPECT_TRUE(enabled(name)) << name;
    // With one page, Delete Page stays off, and so does the speed label until Ctrl+Q.
    EXPECT_FALSE(item("mn_Page_Delete"));
    EXPECT_FALSE(enabled("lbl_Speed"));

    // A second page and a saved mail enable page deletion, page ordering and mail deletion.
    openPage();
    savedMail();
    // Without a sound card, the audio pad button and its menu item stay off even with pages open.
    pages.soundCard = false;
    window->of_EnableDisable();
    EXPECT_TRUE(item("mn_Page_Delete"));
    EXPECT_TRUE(item("mn_Page_Order"));
    EXPECT_TRUE(item("mn_file_Delete"));
    EXPECT_FALSE(enabled("tgl_AudioPad"));
    EXPECT_FALSE(item("mn_tool_AudioPad"));

    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    // Ctrl+Q with a page open enables the speed label.
    EXPECT_TRUE(enabled("lbl_Speed"));
}

TEST_F(MainWindowTest, SendWithoutPageNeedsMailInOutboxAndConnection) {
    start();
    // With no page, Send needs both mail waiting in the Outbox and a connection.
    home.write("User/Mail/Outbox/waiting.qlo", "PK");
    window->of_EnableDisable();
    EXPECT_FALSE(find<QWidget>("cmd_Send")->isEnabled());
    // setValue(-1) turns the toggle on, which asks the parts to connect.
    find<lmTgl>("tgl_Connect")->setValue(-1);
    EXPECT_EQ(parts.count("setConnected(1)"), 1);
    EXPECT_TRUE(find<QWidget>("cmd_Send")->isEnabled());

    // Send then sends only the Outbox; no current mail is saved into it.
    find<QToolButton>("cmd_Send")->click();
    EXPECT_EQ(parts.count("sendOutbox"), 1);
    EXPECT_FALSE(pages.calls.contains("of_MailSave(1)"));
}

// A connection that was not made, or is lost, raises the toggle again; sending reports on the
// status line, and an empty report puts the mail's file back there.
TEST_F(MainWindowTest, ALostOrFailedConnectionRaisesTheToggle) {
    start();
    // A refused connection puts the toggle back to 0 without a disconnect call.
    parts.connectResult = false;
    auto *toggle = find<lmTgl>("tgl_Connect");
    toggle->setValue(-1);
    EXPECT_EQ(parts.count("setConnected(1)"), 1);
    EXPECT_EQ(toggle->Value(), 0);
    EXPECT_EQ(parts.count("setConnected(0)"), 0);
    parts.connectResult = true;
    toggle->setValue(-1);
    EXPECT_NE(toggle->Value(), 0);
    // Going offline later raises it on the next tick of the connection watch.
    auto *watch = window->findChild<QTimer *>("tm_Connect");
    ASSERT_TRUE(watch && watch->isActive());
    // The watch sees stillConnected false on its next tick; it raises the toggle, disconnects once
    // and stops itself.
    parts.stillConnected = false;
    // Waits one interval plus a 200 ms margin for that tick.
    QTest::qWait(watch->interval() + 200);
    EXPECT_EQ(toggle->Value(), 0);
    EXPECT_EQ(parts.count("setConnected(0)"), 1);
    EXPECT_FALSE(watch->isActive());

    ASSERT_TRUE(parts.mailStatus);
    // The callback writes its text to the status label as given.
    parts.mailStatus(QStringLiteral("Sending 'trip.qlo'"));
    EXPECT_EQ(find<QLabel>("lbl_Message")->text(), QStringLiteral("Sending 'trip.qlo'"));
    // An empty report clears the label here, because no mail file is open.
    parts.mailStatus(QString());
    EXPECT_TRUE(find<QLabel>("lbl_Message")->text().isEmpty());
}

// Sending shows how far the batch has come on the main window's bar; Escape stops it.
TEST_F(MainWindowTest, SendingFillsTheBarAndEscapeStopsIt) {
    start();
    ASSERT_TRUE(parts.mailProgress);
    // 1500 of 4000 fills the bar to 0.375, and a total of 0 gives 0.
    parts.mailProgress(1500, 4000);
    EXPECT_DOUBLE_EQ(find<ProgressStrip>("pic_Indicator")->fraction(), 0.375);
    parts.mailProgress(0, 0);
    EXPECT_DOUBLE_EQ(find<ProgressStrip>("pic_Indicator")->fraction(), 0.0);
    // Escape reaches the parts as cancelSending.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(parts.count("cancelSending"), 1);
}

TEST_F(MainWindowTest, SendMovesTheSavedMailIntoTheOutbox) {
    start();
    openPage();
    const QString mail = savedMail();
    // A delivery record an earlier "trip.qlo" left behind (its package deleted by hand).
    const QString queued = userfolders::mailBox("Outbox") + "trip.qlo";
    QDir().mkpath(userfolders::mailBox("Outbox"));
    DeliveryRecord stale(queued);
    ASSERT_TRUE(stale.markAccepted(QStringLiteral("ann@example.com")));
    // Ctrl+E saves the mail for the Outbox, closes it and moves the file there.
    QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier);

    // The Outbox save is followed directly by the close, with no call in between.
    EXPECT_EQ(pages.calls.mid(pages.calls.indexOf("of_MailSave(1)")),
              (QStringList{"of_MailSave(1)", "of_MailClose"}));
    EXPECT_FALSE(QFileInfo::exists(mail));
    EXPECT_TRUE(QFileInfo::exists(queued));
    // The old record's acceptance is gone, so the new mail counts as not yet delivered to that
    // address.
    EXPECT_FALSE(DeliveryRecord(queued).accepted(QStringLiteral("ann@example.com")));
    EXPECT_EQ(parts.count("sendOutbox"), 0); // not connected
    // Not connected, so the Outbox is not sent; the parts are told that a mail waits instead.
    EXPECT_EQ(parts.count("tellMailWaits"), 1);
    // The recent mails find it in the Outbox.
    window->editHistory().of_Load();
    EXPECT_EQ(window->editHistory().of_GetFile(1), userfolders::mailBox("Outbox") + "trip.qlo");
}

TEST_F(MainWindowTest, TemplatesAreNotMovedToTheOutbox) {
    start();
    openPage();
    // A mail under the Template mailbox.
    const QString mail = home.write("User/Mail/Template/Birthday.qlo", "PK mail");
    pages.mailFile = mail;
    find<lmTgl>("tgl_Connect")->setValue(-1);
    QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier);

    // A template is refused with a warning that names it; it stays where it was and is not closed.
    ASSERT_EQ(boxes.keys(), QStringList{"msg_CanNotSendTemplate"});
    EXPECT_EQ(boxes.shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(boxes.shown()[0].text.contains(mail));
    EXPECT_TRUE(QFileInfo::exists(mail));
    EXPECT_FALSE(userfolders::outboxHasMail());
    EXPECT_FALSE(pages.calls.contains("of_MailClose"));
    // The Outbox is still sent without it.
    EXPECT_EQ(parts.count("sendOutbox"), 1);
}

TEST_F(MainWindowTest, ObjectButtonsAndToggleReachTheCurrentPage) {
    start();
    FakePage *page = openPage();
    // The Picture button and the Title and Message commands each drop themselves on the page,
    // which records each source's object name in order.
    find<QToolButton>("cmd_Picture")->click();
    window->runCommand("mn_object_Title_Click");
    window->runCommand("mn_object_message_Click");
    EXPECT_EQ(page->droppedButtons, (QStringList{"cmd_Picture", "cmd_Title", "cmd_Message"}));

    // Ctrl+P and Ctrl+F switch on the audio and format pads.
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(pages.calls.contains("of_ToggleAudioPad(1)"));
    EXPECT_TRUE(pages.calls.contains("of_ToggleFormatPad(1)"));
    EXPECT_NE(find<lmTgl>("tgl_AudioPad")->Value(), 0);

    // The player switches both pads off and puts them back when it ends.
    window->runCommand("mn_File_Run_Click");
    // Running the mail saves the sound first, and the player starts with dialog result 1.
    EXPECT_EQ(parts.count("showPlayer(1)"), 1);
    EXPECT_TRUE(pages.calls.contains("of_SoundSave"));
    EXPECT_EQ(find<lmTgl>("tgl_AudioPad")->Value(), 0);
    window->of_PlayFinished();
    EXPECT_NE(find<lmTgl>("tgl_AudioPad")->Value(), 0);
    EXPECT_NE(find<lmTgl>("tgl_FormatPad")->Value(), 0);

    // Minimise All minimises the page; printing brings it back and makes it the caller before
    // showPrint.
    window->runCommand("mn_Page_MinimizeAll_Click");
    EXPECT_TRUE(page->isMinimized());
    window->runCommand("mn_Page_Print_Click");
    EXPECT_FALSE(page->isMinimized());
    EXPECT_EQ(gfrm_Caller, page);
    EXPECT_EQ(parts.count("showPrint"), 1);
}

TEST_F(MainWindowTest, UnknownCommandNamesAreRefused) {
    start();
    // runCommand returns false for a name it does not know and true once it has run one.
    EXPECT_FALSE(window->runCommand("mn_file_Nothing_Click"));
    EXPECT_TRUE(window->runCommand("mn_help_About_Click"));
    EXPECT_EQ(dialogs.modalsShown(), QStringList{"frm_About"});
}

TEST_F(MainWindowTest, AboutBoxShowsTheProductAndClosesWithOk) {
    // The program's mark as the build drew it.
    QFile mark(QStringLiteral(QUILLO_PROGRAM_FOLDER "/cursor_main.ico"));
    ASSERT_TRUE(mark.open(QIODevice::ReadOnly));
    home.write("cursor_main.ico", mark.readAll());
    start();
    QString product;
    QString version;
    QString line;
    // The modal About box is answered by reading its labels, saving a picture of it and clicking
    // OK, which must be the default button.
    dialogs.answerModal([&](QDialog &about) {
        about.show();
        product = about.findChild<QLabel *>("lbl_Product")->text();
        version = about.findChild<QLabel *>("lbl_Version")->text();
        line = about.findChild<QLabel *>("lbl_Line")->text();
        EXPECT_TRUE(about.findChild<QLabel *>("pic_Logo")->isVisible());
        EXPECT_TRUE(about.grab().save(QStringLiteral(QUILLO_APP_SCREENSHOTS "/about.png")));
        auto *ok = about.findChild<QPushButton *>("cmd_OK");
        EXPECT_TRUE(ok->isDefault());
        ok->click();
        return about.result();
    });
    // The About command is triggered through its menu action rather than through runCommand.
    window->menus().action(Command::About)->trigger();
    EXPECT_EQ(dialogs.modalsShown(), QStringList{"frm_About"});
    EXPECT_EQ(product, cls_ProductInfo::ProductName());
    EXPECT_EQ(version, "Version " + cls_ProductInfo::ProductVersion() + " by Orvane");
    // The extra line comes from the message catalogue and must not be empty.
    EXPECT_EQ(line, platform::messageText("msg_AboutLine"));
    EXPECT_FALSE(line.isEmpty());
}

TEST_F(MainWindowTest, AudioPropertiesStartTheSoundSettingsOrSaySoThereIsNone) {
    start();
    QTemporaryDir bin;
    const QByteArray oldPath = qgetenv("PATH");
    // PATH is pointed at an empty folder, so no mixer program can be found, and a box says so.
    qputenv("PATH", QFile::encodeName(bin.path()));
    window->runCommand("mn_tool_Audio_Click");
    EXPECT_EQ(boxes.keys(), QStringList{"msg_NoSoundSettings"});

    // A mixer installed: it is started, and nothing is said.
    QFile mixer(bin.path() + "/pavucontrol");
    ASSERT_TRUE(mixer.open(QIODevice::WriteOnly));
    // The mixer is a shell script that creates a file named started in the same folder, leaving a
    // mark the test can wait for.
    mixer.write(QString("#!/bin/sh\n: > '%1/started'\n").arg(bin.path()).toUtf8());
    mixer.close();
    mixer.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    window->runCommand("mn_tool_Audio_Click");
    // PATH is restored right after the command, before waiting, so later tests see the old value;
    // the start is detected through the started file.
    qputenv("PATH", oldPath);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(bin.path() + "/started"); }));
    // No second box was shown.
    EXPECT_EQ(boxes.keys().size(), 1);
}

TEST_F(MainWindowTest, CopyMailFileNameShowsIt) {
    start();
    const QString mail = savedMail();
    // The Copy Name item is checked while the File menu is open.
    window->menus().mn_file->popup(QPoint(0, 0));
    ASSERT_TRUE(window->findChild<QAction *>("mn_file_CopyName")->isEnabled());
    window->menus().mn_file->close();
    window->runCommand("mn_file_CopyName_Click");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), mail);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].icon, MsgIcon::Information);
    // The box is informational and begins with the file name and a blank line.
    EXPECT_TRUE(boxes.shown()[0].text.startsWith(mail + "\n\n"));
}

TEST_F(MainWindowTest, ClosingWithMailInTheOutboxAsksAndNoKeepsRunning) {
    start();
    // programEnded is counted to tell a real end from a refused close.
    QSignalSpy ended(window.get(), &frm_Quillo::programEnded);
    home.write("User/Mail/Outbox/waiting.qlo", "PK");

    // No to the Outbox question refuses the close: close returns false and the window stays.
    boxes.answer(platform::MsgNo);
    EXPECT_FALSE(window->close());
    ASSERT_EQ(boxes.keys(), QStringList{"msg_MailInOutbox"});
    EXPECT_EQ(boxes.shown()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(boxes.shown()[0].icon, MsgIcon::Question);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(ended.count(), 0);

    boxes.answer(platform::MsgYes);
    // Yes, through the close label, ends the program: the controller is unregistered, dial-up and
    // help are tidied up, and the wizard is gone.
    QTest::mouseClick(find<QLabel>("lbl_Close"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(pages.calls.contains("of_UnRegister"));
    EXPECT_EQ(parts.count("reportActiveDialUp"), 1);
    EXPECT_EQ(parts.count("closeHelp"), 1);
    EXPECT_FALSE(window->wizard() && window->wizard()->isVisible());
}

TEST_F(MainWindowTest, ClosingStopsWhenTheMailIsNotClosed) {
    start();
    home.write("User/Mail/Outbox/waiting.qlo", "PK");
    // A controller that fails to close the mail stops the close before the Outbox question is
    // asked.
    pages.closeResult = -1;
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(boxes.keys().isEmpty());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowTest, SpecialDayDueStartsTheLine) {
    // Tab, CR and LF each become two blanks, and the picture part between its tags is removed,
    // giving Ann, two blanks, birthday, today and four trailing blanks.
    parts.specialDaysText = "Ann\tbirthday[Picture]cake.gif[Picture] today\r\n";
    start();
    EXPECT_EQ(parts.count("startBillboard(Ann  birthday today    )"), 1);
    EXPECT_TRUE(find<QLabel>("lbl_SpecialDays")->isVisible());
    EXPECT_TRUE(find<QWidget>("cmd_SpecialDays")->isEnabled());

    // The button hides the line and opens the special-days list in mode 0.
    find<QToolButton>("cmd_SpecialDays")->click();
    EXPECT_FALSE(find<QLabel>("lbl_SpecialDays")->isVisible());
    EXPECT_EQ(parts.count("runListEdit(specialDays,0)"), 1);
}

TEST_F(MainWindowTest, WithoutBillboardTheLineStaysHidden) {
    parts.specialDaysText = "Ann's birthday";
    // startBillboard refusing leaves the line hidden.
    parts.billboardRuns = false;
    start();
    EXPECT_FALSE(find<QLabel>("lbl_SpecialDays")->isVisible());
}

TEST_F(MainWindowTest, ProgressAndStatusForOtherWindows) {
    start();
    // of_MailProgress(1, 4) fills a quarter of the bar, and of_LoadProgress with a total of 0
    // empties it.
    QMetaObject::invokeMethod(window.get(), "of_MailProgress", Q_ARG(int, 1), Q_ARG(int, 4));
    EXPECT_DOUBLE_EQ(find<ProgressStrip>("pic_Indicator")->fraction(), 0.25);
    QMetaObject::invokeMethod(window.get(), "of_LoadProgress", Q_ARG(int, 3), Q_ARG(int, 0));
    EXPECT_DOUBLE_EQ(find<ProgressStrip>("pic_Indicator")->fraction(), 0.0);
}

TEST_F(MainWindowTest, NoSoundCardIsReported) {
    pages.soundCard = false;
    start();
    ASSERT_EQ(boxes.keys(), QStringList{"msg_CheckComputer"});
    // The box is the computer-check message ending with the no-sound text, which also stays on the
    // status line.
    EXPECT_TRUE(boxes.shown()[0].text.endsWith(platform::messageText("msg_NoSoundCard")));
    EXPECT_EQ(window->statusText(), platform::messageText("msg_NoSoundCard"));
}

TEST_F(MainWindowTest, NoSoundCardIsToldInABoxOnceThenOnlyOnTheStatusLine) {
    pages.soundCard = false;
    start();
    ASSERT_EQ(boxes.keys(), QStringList{"msg_CheckComputer"});
    boxes.clear();
    for (int again = 0; again < 2; ++again) {
        // Later starts in the same folder show no box, only the status line.
        start();
        EXPECT_TRUE(boxes.keys().isEmpty()) << "start " << again + 2;
        EXPECT_EQ(window->statusText(), platform::messageText("msg_NoSoundCard"));
    }
}

TEST_F(MainWindowTest, ASoundCardStartLeavesTheNoSoundBoxForLater) {
    start();
    EXPECT_TRUE(boxes.keys().isEmpty());
    pages.soundCard = false;
    // A start with a sound card does not use up the one box.
    start();
    EXPECT_EQ(boxes.keys(), QStringList{"msg_CheckComputer"});
}

TEST_F(MainWindowTest, MinimisingTheTaskBarEntryHidesTheWindow) {
    start();
    // The minimise label minimises the task-bar entry, which hides the main window; restoring the
    // entry shows the window again, and the controller hears both changes.
    QTest::mouseClick(find<QLabel>("lbl_Minimize"), Qt::LeftButton);
    EXPECT_TRUE(window->taskBarEntry()->isMinimized());
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(pages.calls.contains("of_WindowState(1)"));
    window->taskBarEntry()->showNormal();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(pages.calls.contains("of_WindowState(0)"));
}

TEST_F(MainWindowTest, DraggingTheStripMovesTheWindow) {
    start();
    QWidget *strip = find<QWidget>("pic_Strip");
    const QPoint before = window->pos();
    const QPoint grip(4, 50); // between the buttons
    QTest::mousePress(strip, Qt::LeftButton, {}, grip);
    // The move is built by hand so it carries the held left button; the window follows the drag
    // offset exactly.
    QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(-30, 12)),
                     QPointF(strip->mapToGlobal(grip + QPoint(-30, 12))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(strip, &move);
    QTest::mouseRelease(strip, Qt::LeftButton, {}, grip + QPoint(-30, 12));
    EXPECT_EQ(window->pos(), before + QPoint(-30, 12));
}

} // namespace
