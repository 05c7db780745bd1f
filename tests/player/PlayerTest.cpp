#include "FakeOpener.h"
#include "FormCatalogueCheck.h"
#include "PlayerFixture.h"

#include "player/cls_SlideShow.h"
#include "player/frm_MailSlideshow.h"
#include "text/frm_TextInput.h"
#include "util/ProgramValues.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

inline void PrintTo(const QRect &rect, std::ostream *out) {
    *out << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height();
}

namespace {

QString voiceOf(frm_Page *page) {
    return QFileInfo(page->of_GetSoundFile()).fileName();
}

void press(frm_QLOPlayer *player, Qt::Key key) {
    QTest::keyClick(player, key);
    QCoreApplication::processEvents();
}

} // namespace

// Run Mail hides the main window; the keys step through the pages, each running alone with
// its voice; Return gives the pages and the main window back.
TEST_F(PlayerFixture, PlaysTheOpenMailPageByPageWithItsVoices) {
    makeMail(box("Inbox") + QStringLiteral("Walk.qlo"), {"Gate", "Bridge", "Hill"});
    const QStringList voices{voiceOf(pages->of_GetPage(0)), voiceOf(pages->of_GetPage(1)),
                             voiceOf(pages->of_GetPage(2))};
    media.clear();
    frm_QLOPlayer *player = runMail();
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(player->cmb_Mail->currentText(), QStringLiteral("[No Subject]"));
    EXPECT_EQ(player->cmb_Page->count(), 3);
    EXPECT_EQ(player->cmd_About->text(), QStringLiteral("Return"));
    EXPECT_TRUE(player->windowTitle().startsWith(QStringLiteral("Walk.qlo - ")));

    const auto shown = [&] {
        QList<int> visible;
        for (int i = 0; i < 3; ++i)
            if (pages->of_GetPage(i)->isVisible()) visible << i;
        return visible;
    };
    EXPECT_EQ(player->shownPage(), pages->of_GetPage(0));
    EXPECT_TRUE(player->shownPage()->of_IsPlayOnly());
    EXPECT_EQ(shown(), QList<int>{0});
    EXPECT_FALSE(player->cmd_PreviousPage->isEnabled());

    // Keys typed on the running page reach the player too.
    QTest::keyClick(player->shownPage(), Qt::Key_Right);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(), QList<int>{1});
    QTest::keyClick(player->cmb_Mail, Qt::Key_Space); // the list in focus passes it on
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(), QList<int>{2});
    EXPECT_FALSE(player->cmd_NextPage->isEnabled());
    press(player, Qt::Key_Period); // the end of the mail: nothing moves
    EXPECT_EQ(shown(), QList<int>{2});
    EXPECT_EQ(playedVoices(), voices);

    // A page moved by the user leaves the next one at the same place.
    const QPoint moved = player->shownPage()->pos() + QPoint(30, -20);
    player->shownPage()->move(moved);
    press(player, Qt::Key_Left);
    EXPECT_EQ(player->shownPage()->pos(), moved);
    press(player, Qt::Key_Comma);
    EXPECT_EQ(shown(), QList<int>{0});
    press(player, Qt::Key_PageDown);
    EXPECT_EQ(shown(), QList<int>{1});
    press(player, Qt::Key_PageUp);
    EXPECT_EQ(shown(), QList<int>{0});

    // Esc pauses the running page; Play runs it again.
    press(player, Qt::Key_Escape);
    EXPECT_FALSE(player->tgl_RunMail->isChecked());
    EXPECT_FALSE(player->spn_Speed->isEnabled());
    player->tgl_RunMail->click();
    EXPECT_TRUE(player->spn_Speed->isEnabled());

    // Muted, a new page stays silent.
    player->tgl_Mute->click();
    media.clear();
    press(player, Qt::Key_Right);
    EXPECT_TRUE(playedVoices().isEmpty());
    player->tgl_Mute->click();
    EXPECT_EQ(playedVoices(), QStringList{voices[1]});

    player->cmd_About->click();
    settle();
    EXPECT_EQ(programParts.player(), nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(shown(), (QList<int>{0, 1, 2}));
    EXPECT_FALSE(pages->of_GetPage(0)->of_IsPlayOnly());
}

// Every page change puts the page window at the place the one before had: walking back
// and forth never lets the pages creep towards the player's buttons. The creep needs a window
// manager that frames windows: ctest runs it again as player_placement_framed, under one.
TEST_F(PlayerFixture, EveryPageTakesThePlaceOfTheOneBefore) {
    makeMail(box("Inbox") + QStringLiteral("Steps.qlo"), {"One", "Two", "Three"});
    MailParameters &parameters = pages->of_MailGetParm();
    parameters.SlideAutoRun = 1;
    // The longest interval, so the slideshow's own clock stays out of the waits below.
    parameters.SlideAutoInterval = cls_SlideShow::MaxIntervalSeconds;
    parameters.SlideAutoRandom = 0;
    frm_QLOPlayer *player = runMail();
    ASSERT_NE(player, nullptr);
    settle();
    QTest::qWait(300);
    const QRect first = player->shownPage()->geometry();
    // The slideshow first, then the keys (a key ends the slideshow).
    const struct {
        Qt::Key key; // none: a second of the slideshow
        int page;
    } steps[] = {{Qt::Key_unknown, 1}, {Qt::Key_unknown, 2}, {Qt::Key_unknown, 0},
                 {Qt::Key_Right, 1},   {Qt::Key_Right, 2},   {Qt::Key_Left, 1},
                 {Qt::Key_Left, 0}};
    for (const auto &step : steps) {
        if (step.key == Qt::Key_unknown)
            for (int second = 0; second < cls_SlideShow::MaxIntervalSeconds; ++second)
                player->tm_Slide_Timer();
        else
            press(player, step.key);
        settle();
        QTest::qWait(300); // a window manager answers a move in its own time
        ASSERT_EQ(player->shownPage(), pages->of_GetPage(step.page));
        EXPECT_EQ(player->shownPage()->geometry(), first) << "page " << step.page + 1;
    }
}

// The slideshow counts seconds down and goes on in page order, wrapping within the mail;
// pressing Next by hand ends it.
TEST_F(PlayerFixture, SlideshowRunsThePagesInOrder) {
    makeMail(box("Inbox") + QStringLiteral("Show.qlo"), {"A", "B", "C"});
    MailParameters &parameters = pages->of_MailGetParm();
    parameters.SlideAutoRun = 1;
    parameters.SlideAutoInterval = 2;
    parameters.SlideAutoRandom = 0;
    frm_QLOPlayer *player = runMail();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->tgl_Slide->isVisible());
    EXPECT_TRUE(player->tgl_Slide->isChecked());
    EXPECT_EQ(player->lbl_SlideCountDown->text(), QStringLiteral("2"));

    QList<int> order;
    for (int second = 0; second < 8; ++second) {
        player->tm_Slide_Timer();
        order << player->cmb_Page->currentIndex();
    }
    EXPECT_EQ(order, (QList<int>{0, 1, 1, 2, 2, 0, 0, 1}));
    EXPECT_EQ(player->shownPage(), pages->of_GetPage(1));

    player->cmd_NextPage->click();
    EXPECT_FALSE(player->tgl_Slide->isChecked());
    player->tm_Slide_Timer();
    player->tm_Slide_Timer();
    EXPECT_EQ(player->cmb_Page->currentIndex(), 2);
}

TEST_F(PlayerFixture, RandomSlideshowShowsEveryPageOncePerRound) {
    makeMail(box("Inbox") + QStringLiteral("Dice.qlo"), {"1", "2", "3", "4"});
    MailParameters &parameters = pages->of_MailGetParm();
    parameters.SlideAutoRun = 1;
    parameters.SlideAutoInterval = 1;
    parameters.SlideAutoRandom = 1;
    frm_QLOPlayer *player = runMail();
    ASSERT_NE(player, nullptr);
    QList<int> seen{0};
    for (int second = 0; second < 11; ++second) {
        player->tm_Slide_Timer();
        seen << player->cmb_Page->currentIndex();
        EXPECT_EQ(player->shownPage(), pages->of_GetPage(seen.last()));
    }
    for (int round = 0; round < 3; ++round) {
        QList<int> pagesOfRound = seen.mid(round * 4, 4);
        std::sort(pagesOfRound.begin(), pagesOfRound.end());
        EXPECT_EQ(pagesOfRound, (QList<int>{0, 1, 2, 3})) << "round " << round;
    }
}

TEST_F(PlayerFixture, AMailOfOnePageHasNoSlideshow) {
    makeMail(box("Inbox") + QStringLiteral("One.qlo"), {"Only"});
    pages->of_MailGetParm().SlideAutoRun = 1;
    frm_QLOPlayer *player = runMail();
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(player->tgl_Slide->isVisible());
    EXPECT_FALSE(player->slideShow().isOn());
}

// Print page prints the page on show; Help and F1 open the player's help page.
TEST_F(PlayerFixture, PrintAndHelpButtonsReachTheirDialogs) {
    makeMail(box("Inbox") + QStringLiteral("Card.qlo"), {"Front", "Inside"});
    frm_QLOPlayer *player = runMail();
    ASSERT_NE(player, nullptr);
    press(player, Qt::Key_Right);
    ASSERT_EQ(player->shownPage(), pages->of_GetPage(1));

    frm_Page *printed = nullptr;
    dialogs.answerModal([&printed](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Print - ") + printed->windowTitle());
        return int(QDialog::Rejected);
    });
    printed = player->shownPage();
    EXPECT_TRUE(player->cmd_Print->isVisibleTo(player));
    player->cmd_Print->click();
    ASSERT_FALSE(dialogs.modalsShown().isEmpty());
    EXPECT_EQ(dialogs.modalsShown().last(), "frm_Print");

    testing_support::FakeOpener opener(0);
    player->cmd_Help->click();
    QApplication::setActiveWindow(player); // F1 belongs to the active window
    QTest::keyClick(player, Qt::Key_F1);
    const QString page = home.path() + QStringLiteral("help/en/frm_QLOPlayer.htm");
    EXPECT_EQ(opener.opened(), QStringList({page, page}));
}

// The page rests while its print dialog is open, and Play is left as the user had it.
TEST_F(PlayerFixture, PrintPausesThePageAndLeavesPlayAsItWas) {
    makeMail(box("Inbox") + QStringLiteral("Paper.qlo"), {"Front", "Inside"});
    frm_QLOPlayer *player = runMail();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->cmd_Print->isEnabled());
    for (const bool playing : {true, false}) {
        player->tgl_RunMail->setChecked(playing);
        bool playingWhilePrinting = true;
        dialogs.answerModal([&](QDialog &) {
            playingWhilePrinting = player->tgl_RunMail->isChecked();
            return int(QDialog::Rejected);
        });
        const qsizetype before = dialogs.modalsShown().size();
        player->cmd_Print->click();
        ASSERT_EQ(dialogs.modalsShown().size(), before + 1) << "playing " << playing;
        EXPECT_FALSE(playingWhilePrinting) << "playing " << playing;
        EXPECT_EQ(player->tgl_RunMail->isChecked(), playing);
        EXPECT_EQ(player->spn_Speed->isEnabled(), playing);
    }
}

// A group whose only mail is gone has no page to print.
TEST_F(PlayerFixture, PrintIsDisabledWithNoPages) {
    const QString group = box("Inbox") + QStringLiteral("Empty.qlg");
    home.write(QDir(home.path()).relativeFilePath(group).toUtf8(),
               "[MailGroup]\nProduct=QLO\nVersion=1.01\nPlayerTitle=Nothing\n"
               "MailListTitle=Day\n[Mail]\nCount=1\nMail_1=Gone.qlo\n");
    window.reset();
    window =
        std::make_unique<frm_Quillo>(*pages, programParts, frm_Quillo::StartFacts{group, false});
    window->Form_Load();
    settle();
    frm_QLOPlayer *player = programParts.player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->cmb_Page->count(), 0);
    EXPECT_TRUE(player->cmd_Print->isVisibleTo(player));
    EXPECT_FALSE(player->cmd_Print->isEnabled());
    player->close();
    settle();
}

// The dialog shows the settings, enables its other controls only with Run, and OK stores
// them in the mail description through the next save.
TEST_F(PlayerFixture, SlideshowSettingsRoundTripThroughTheMail) {
    const QString file = box("Inbox") + QStringLiteral("Round.qlo");
    makeMail(file, {"A", "B"});
    MailParameters &parameters = pages->of_MailGetParm();
    parameters.SlideAutoInterval = 0;
    dialogs.answerModal([](QDialog &dialog) {
        auto &slideshow = static_cast<frm_MailSlideshow &>(dialog);
        EXPECT_EQ(slideshow.spn_Interval->value(), 10); // 0 is offered as 10
        EXPECT_FALSE(slideshow.cx_Run->isChecked());
        EXPECT_FALSE(slideshow.spn_Interval->isEnabled());
        EXPECT_FALSE(slideshow.cx_Random->isEnabled());
        slideshow.cx_Run->click();
        EXPECT_TRUE(slideshow.spn_Interval->isEnabled());
        slideshow.spn_Interval->setValue(7);
        slideshow.cx_Random->click();
        QDir().mkpath(QStringLiteral(QUILLO_PLAYER_SCREENSHOT));
        EXPECT_TRUE(
            slideshow.grab().save(QStringLiteral(QUILLO_PLAYER_SCREENSHOT "/slideshow.png")));
        slideshow.cmd_OK->click();
        return dialog.result();
    });
    command("mn_file_Slideshow_Click");
    EXPECT_TRUE(IsMailChanged());
    ASSERT_EQ(pages->of_MailSave(false), 0);
    ASSERT_EQ(pages->of_MailClose(false, true), 0);
    ASSERT_EQ(pages->of_MailOpen(file, {}), 0);
    EXPECT_EQ(pages->of_MailGetParm().SlideAutoRun, 1);
    EXPECT_EQ(pages->of_MailGetParm().SlideAutoInterval, 7);
    EXPECT_EQ(pages->of_MailGetParm().SlideAutoRandom, 1);
    // The generated pages carry the slideshow too.
    EXPECT_TRUE(QFileInfo::exists(pages->of_GetWorkDir() + QStringLiteral("$QLO$_SlideInfo.js")));

    // Cancel leaves the settings alone.
    ClearMailChanged();
    dialogs.answerModal([](QDialog &dialog) {
        static_cast<frm_MailSlideshow &>(dialog).cx_Run->click();
        dialog.reject();
        return dialog.result();
    });
    command("mn_file_Slideshow_Click");
    EXPECT_FALSE(IsMailChanged());
    EXPECT_EQ(pages->of_MailGetParm().SlideAutoRun, 1);
}

// A group plays mail after mail; a missing and a damaged mail are each reported once and
// skipped both ways.
TEST_F(PlayerFixture, GroupSkipsAMissingAndADamagedMail) {
    makeMail(box("Inbox") + QStringLiteral("First.qlo"), {"F1", "F2"});
    makeMail(box("Inbox") + QStringLiteral("Third.qlo"), {"T1"});
    ASSERT_EQ(pages->of_MailClose(false, true), 0);
    const QString group = box("Inbox") + QStringLiteral("Trip.qlg");
    home.write(QDir(home.path()).relativeFilePath(group).toUtf8(),
               "[MailGroup]\nProduct=QLO\nVersion=1.01\nPlayerTitle=Our Trip\n"
               "MailListTitle=Day\n[Mail]\nCount=4\nMail_1=First.qlo\nMail_2=Gone.qlo\n"
               "Mail_3=Broken.qlo\nMail_4=Third.qlo\n");
    home.write(
        QDir(home.path()).relativeFilePath(box("Inbox") + QStringLiteral("Broken.qlo")).toUtf8(),
        "PK\x03\x04 not a whole package");
    boxes.clear();

    // The program started for the group plays it at once.
    window.reset();
    window =
        std::make_unique<frm_Quillo>(*pages, programParts, frm_Quillo::StartFacts{group, false});
    window->Form_Load();
    settle();
    frm_QLOPlayer *player = programParts.player();
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(player->windowTitle(), QStringLiteral("Our Trip"));
    EXPECT_EQ(player->lbl_Mail->text(), QStringLiteral("Day:"));
    EXPECT_FALSE(player->cmd_About->isVisible());
    EXPECT_EQ(player->cmb_Mail->count(), 4);
    EXPECT_EQ(player->shownMail(), 0);
    EXPECT_EQ(player->cmb_Page->count(), 2);

    press(player, Qt::Key_Right);
    EXPECT_EQ(player->cmb_Page->currentIndex(), 1);
    press(player, Qt::Key_Right); // over the missing and the damaged mail to the last
    EXPECT_EQ(player->cmb_Mail->currentIndex(), 3);
    EXPECT_EQ(player->shownPage(), pages->of_GetPage(0));
    EXPECT_EQ(player->shownPage()->windowTitle(), QStringLiteral("T1"));
    EXPECT_FALSE(player->cmd_NextPage->isEnabled());
    ASSERT_EQ(boxes.keys().size(), 2);
    EXPECT_EQ(boxes.keys().first(), QStringLiteral("msg_FileNotFound"));

    press(player, Qt::Key_Left); // back to the last page of the first mail, silently
    EXPECT_EQ(player->cmb_Mail->currentIndex(), 0);
    EXPECT_EQ(player->shownPage()->windowTitle(), QStringLiteral("F2"));
    EXPECT_EQ(boxes.keys().size(), 2);

    // Closing the player ends the program that was started for the group.
    player->close();
    settle();
    EXPECT_EQ(programParts.player(), nullptr);
    EXPECT_TRUE(pages->of_GetMailFileName().isEmpty());
    EXPECT_FALSE(window->isVisible());
}

// The player in its corner over the running page, as one picture of the screen.
TEST_F(PlayerFixture, Screenshot) {
    makeMail(box("Inbox") + QStringLiteral("Look.qlo"), {"Garden", "Pond"});
    pages->of_GetPage(0)->of_SetBackColor(QColor(200, 230, 255));
    dialogs.answerModal([](QDialog &dialog) {
        auto &input = static_cast<frm_TextInput &>(dialog);
        static_cast<QPlainTextEdit *>(input.inputField())->setPlainText(QStringLiteral("Welcome!"));
        dialog.findChild<QPushButton *>(QStringLiteral("cmd_OK"))->click();
        return dialog.result();
    });
    pages->of_SetCurrentPageIndex(pages->of_GetPage(0));
    command("mn_object_Title_Click");
    ASSERT_EQ(pages->of_GetPage(0)->titles().elements().size(), 1);
    frm_QLOPlayer *player = runMail();
    ASSERT_NE(player, nullptr);
    frm_Page *page = player->shownPage();
    ASSERT_NE(page, nullptr);
    settle();

    const QRect area = player->screen()->availableGeometry();
    QImage screen(area.size(), QImage::Format_RGB32);
    screen.fill(QColor(60, 60, 70));
    QPainter painter(&screen);
    painter.drawPixmap(page->geometry().topLeft() - area.topLeft(), page->grab());
    painter.drawPixmap(player->geometry().topLeft() - area.topLeft(), player->grab());
    painter.end();
    QDir().mkpath(QStringLiteral(QUILLO_PLAYER_SCREENSHOT));
    EXPECT_TRUE(screen.save(QStringLiteral(QUILLO_PLAYER_SCREENSHOT "/player.png")));
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(page->of_IsRunning());
}

// The player over a running mail and the slideshow settings, both in either language.
TEST_F(PlayerFixture, PlayerAndSlideshowHaveBothLanguages) {
    makeMail(box("Inbox") + QStringLiteral("Words.qlo"), {"A", "B"});
    frm_QLOPlayer *player = runMail();
    ASSERT_NE(player, nullptr);
    testing_support::checkFormCatalogue(player);
    EXPECT_EQ(player->cmd_About->text(), QStringLiteral("Return")); // not the group's About
    frm_MailSlideshow slideshow(pages->of_MailGetParm());
    testing_support::checkFormCatalogue(&slideshow);
}
