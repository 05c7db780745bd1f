/*
 * Prepares each main-window test and starts the window the way the program does. SetUp writes a
 * start-up setting that hides the splash. start builds frm_Quillo on the fake controller and
 * parts, then loads, shows and activates it, and settle lets deferred work run. TearDown destroys
 * the window before clearing the shared mail-changed flag and dialog exchange.
 */
#include "MainWindowFixture.h"

#include "locale/MessageCatalogue.h"

#include <QCoreApplication>
#include <QTest>

void MainWindowFixture::SetUp() {
    // The catalogue is read once; the texts stay for every test.
    static const bool catalogue = localization::installMessageCatalogue();
    ASSERT_TRUE(catalogue);
    // With the splash hidden by default, a plain start shows no modal dialog; tests that want the
    // splash write their own settings over this.
    home.write("User/User.INI", "[Startup]\nHideSplash=1\n");
}

void MainWindowFixture::TearDown() {
    // The window goes first, so nothing it owns touches the shared globals after they are reset.
    window.reset();
    ClearMailChanged();
    ResetDialogExchange();
}

frm_Quillo &MainWindowFixture::start(const QString &commandLine, bool anotherInstance) {
    return startWith(parts, commandLine, anotherInstance);
}

frm_Quillo &MainWindowFixture::startWith(IProgramParts &programParts, const QString &commandLine,
                                         bool anotherInstance) {
    window = std::make_unique<frm_Quillo>(pages, programParts,
                                          frm_Quillo::StartFacts{commandLine, anotherInstance});
    window->Form_Load();
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    settle();
    return *window;
}

void MainWindowFixture::settle() {
    // Three passes let events posted while earlier ones were handled run as well.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}
