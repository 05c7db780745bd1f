/*
 * Tests the click action an object carries: what a click shows, opens or plays, how its keys are
 * stored, and how it works on a running page. ClickActionTest drives a cls_Action registered on a
 * bare lmPic through the fakes of ClickActionTestBase: message boxes, a recording opener, a fake
 * media device with a movable clock and a help owner. PageClickActionTest writes hand-made page
 * files, loads them into a page and reaches the action through the page's object data. Sound tests
 * open a page voice first, then check that it is the open sound again once the click sound
 * finishes, is stopped or its action is destroyed.
 */
#include "ClickActionTest.h"

#include "controls/lmPic.h"
#include "document/cls_IOItem.h"
#include "document/cls_IOPage.h"
#include "document/cls_Profile.h"
#include "sound/cls_MCI.h"
#include "util/InvalidPropertyValue.h"

#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace page_test {
namespace {

using platform::MsgButtons;
using platform::MsgIcon;

// The action belongs to picture; members are built in declaration order, so picture exists before
// the constructor registers it.
class ClickActionTest : public ClickActionTestBase {
protected:
    ClickActionTest() { action.of_Register(&picture); }

    lmPic picture;
    cls_Action action{&controller};
};

TEST_F(ClickActionTest, ApplicationTextIsTrimmedAndWebAddressesGetTheirScheme) {
    const struct {
        const char *typed;
        const char *stored;
    } cases[] = {
        {"www.example.com", "http://www.example.com"},
        {"  WwW.Example.com/a b ", "http://WwW.Example.com/a b"},
        {"http://www.example.com", "http://www.example.com"},
        {" mailto:ann@example.com\t", "mailto:ann@example.com"},
        {"wwwexample.com", "wwwexample.com"},
        {"   ", ""},
    };
    for (const auto &c : cases) {
        action.setApplication(QString::fromUtf8(c.typed));
        EXPECT_EQ(action.Application(), QString::fromUtf8(c.stored)) << c.typed;
    }
}

// A click message is a friendly note from the mail's author, not a warning.
TEST_F(ClickActionTest, AMessageIsAnInformationBoxAndNothingElse) {
    // Created in each test that checks what was opened; its arguments are the opened targets, each
    // followed by a newline.
    FakeOpener opener;
    action.setMessage(QStringLiteral("Happy birthday!"));
    EXPECT_TRUE(action.of_HasParm());
    EXPECT_EQ(action.of_Run(), 0);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("Happy birthday!"));
    EXPECT_EQ(boxes.shown()[0].icon, MsgIcon::Information);
    EXPECT_EQ(boxes.shown()[0].buttons, MsgButtons::OK);
    EXPECT_TRUE(opener.arguments().isEmpty());
    EXPECT_EQ(plays(), 0);
}

TEST_F(ClickActionTest, OnlyFlipFlagsKeepTheActionButAClickDoesNothing) {
    FakeOpener opener;
    // An empty action has no parameters; one flip flag alone is enough to give it some.
    EXPECT_FALSE(action.of_HasParm());
    action.setFlipTopBottom(-1);
    EXPECT_TRUE(action.of_HasParm());
    EXPECT_EQ(action.of_Run(), 0);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_TRUE(opener.arguments().isEmpty());
    EXPECT_TRUE(media.commands().isEmpty());
    // Running does not change the picture's FlipTopBottom property, which stays at 0.
    EXPECT_EQ(picture.property("FlipTopBottom").toInt(), 0) << "running does not mirror";

    action.setFlipLeftRight(1);
    EXPECT_EQ(action.FlipLeftRight(), 1);
    // 2 is refused with InvalidPropertyValue and the earlier value 1 stays.
    EXPECT_THROW(action.setFlipLeftRight(2), InvalidPropertyValue);
    EXPECT_EQ(action.FlipLeftRight(), 1);
}

// What is started, and whether the user is asked first, by where the mail came from.
TEST_F(ClickActionTest, AReceivedMailAsksBeforeStartingAnythingButAnAddress) {
    // The question is asked only when the mail was received and this is not the author's test run;
    // web and mailto addresses open without asking even then.
    const struct {
        const char *application;
        bool received;
        bool authorTest;
        // Zero means no answer is queued because no question is expected.
        int answer; // to the question, when one is asked
        bool asks;
        const char *opened;
    } cases[] = {
        {"/usr/bin/gedit", false, false, 0, false, "/usr/bin/gedit"},
        {"/usr/bin/gedit", true, false, platform::MsgNo, true, ""},
        {"/usr/bin/gedit", true, false, platform::MsgYes, true, "/usr/bin/gedit"},
        {"/usr/bin/gedit", true, true, 0, false, "/usr/bin/gedit"},
        {"file:///etc/passwd", true, false, platform::MsgNo, true, ""},
        {"www.example.com/a b;c", true, false, 0, false, "http://www.example.com/a b;c"},
        {"HTTPS://example.com/$(x)", true, false, 0, false, "HTTPS://example.com/$(x)"},
        {"mailto:ann@example.com?subject=Hi there", true, false, 0, false,
         "mailto:ann@example.com?subject=Hi there"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.application);
        SCOPED_TRACE(c.received);
        FakeOpener opener;
        boxes.clear();
        controller.received = c.received;
        action.setApplication(QString::fromUtf8(c.application));
        action.setAuthorTest(c.authorTest);
        // Queued only when a question is expected.
        if (c.answer) boxes.answer(c.answer);
        EXPECT_EQ(action.of_RunApplication(), 0);
        if (c.asks) {
            ASSERT_EQ(boxes.keys(), QStringList{QStringLiteral("msg_SureToStartFromMail")});
            EXPECT_TRUE(boxes.shown()[0].text.contains(action.Application()))
                << boxes.shown()[0].text.toStdString();
            EXPECT_EQ(boxes.shown()[0].buttons, MsgButtons::YesNo);
            // The question shows Yes and No, and default button 2.
            EXPECT_EQ(boxes.shown()[0].defaultButton, 2);
        } else {
            EXPECT_TRUE(boxes.shown().isEmpty());
        }
        const QString opened = QString::fromUtf8(c.opened);
        // No means nothing is opened; otherwise exactly the expected target followed by a newline.
        EXPECT_EQ(opener.arguments(), opened.isEmpty() ? QString() : opened + '\n');
    }
    // Left off so later uses of the action start from the usual case.
    action.setAuthorTest(false);
}

TEST_F(ClickActionTest, AnAttachedFileOpensFromTheWorkFolderOnly) {
    FakeOpener opener;
    // The name in the work folder differs in letter case from the name set below, which still
    // finds it.
    QFile attached(work() + QStringLiteral("att_report.DOC"));
    ASSERT_TRUE(attached.open(QIODevice::WriteOnly));
    attached.close();
    action.setApplication(QStringLiteral("ATT_Report.doc"));
    EXPECT_EQ(action.of_RunApplication(), 0);
    // The opener gets the full work-folder path with the file's own letter case.
    EXPECT_EQ(opener.arguments(), work() + QStringLiteral("att_report.DOC\n"));

    // A received mail asks for an attached file too, naming the file in the work folder.
    controller.received = true;
    boxes.answer(platform::MsgNo);
    EXPECT_EQ(action.of_RunApplication(), 0);
    ASSERT_EQ(boxes.shown().size(), 1);
    // The question names the resolved work-folder path, not the typed name.
    EXPECT_TRUE(boxes.shown()[0].text.contains(work() + QStringLiteral("att_report.DOC")));

    boxes.clear();
    // A name that would leave the work folder fails with -1 and msg_FailedToRun, and the opener
    // still holds only the first open.
    action.setApplication(QStringLiteral("ATT_../../etc/passwd"));
    EXPECT_EQ(action.of_RunApplication(), -1);
    EXPECT_EQ(boxes.keys(), QStringList{QStringLiteral("msg_FailedToRun")});
    EXPECT_EQ(opener.arguments(), work() + QStringLiteral("att_report.DOC\n"));
}

TEST_F(ClickActionTest, AHelpReferenceOpensANumberedTopicOrTheContents) {
    FakeOpener opener;
    const struct {
        const char *application;
        // The expected help requests: a number gives that topic, no number gives one empty topic,
        // a word gives none.
        QStringList topics;
    } cases[] = {
        {"quillo.hlp 12", {"12"}},
        {"Quillo.HLP", {""}},
        {"quillo.hlp intro", {}},
    };
    for (const auto &c : cases) {
        owner.helpTopics.clear();
        action.setApplication(QString::fromUtf8(c.application));
        EXPECT_EQ(action.of_RunApplication(), 0);
        EXPECT_EQ(owner.helpTopics, c.topics) << c.application;
    }
    // Help references never go to the opener.
    EXPECT_TRUE(opener.arguments().isEmpty());
}

TEST_F(ClickActionTest, ASoundPlaysItsRepeatsAroundThePageVoice) {
    const QString voice = wave(QStringLiteral("page voice.wav"), 1000);
    // The page voice is open before the click sound so its return can be checked.
    ASSERT_EQ(sound.of_Open(voice, false, true, 0, 0), 0);
    action.setSound(wave(QStringLiteral("ding.wav"), 100));
    action.setSoundRepeat(3);
    QList<int> pointers;
    // Runs while the action waits for its sound, so the pointer and playing state are sampled
    // mid-play.
    keepClockMoving([&] {
        pointers.append(picture.MousePointer());
        EXPECT_TRUE(action.IsPlayingSound());
    });
    media.clear();
    EXPECT_EQ(action.of_PlaySound(true, nullptr), 0);
    stopClock();
    EXPECT_EQ(plays(), 3);
    EXPECT_FALSE(action.IsPlayingSound());
    EXPECT_EQ(sound.SoundFile(), voice) << "the page voice is back";
    ASSERT_FALSE(pointers.isEmpty());
    // 13 is the pointer while playing; it is 0 again afterwards.
    EXPECT_EQ(pointers.first(), 13) << "the hourglass shows while it plays";
    EXPECT_EQ(picture.MousePointer(), 0);
}

TEST_F(ClickActionTest, AStopDuringTheSecondPlayEndsTheWaitAndRestoresTheVoice) {
    const QString voice = wave(QStringLiteral("page voice.wav"), 1000);
    ASSERT_EQ(sound.of_Open(voice, false, true, 0, 0), 0);
    action.setSound(wave(QStringLiteral("ding.wav"), 100));
    action.setSoundRepeat(3);
    keepClockMoving([&] {
        // Stopping during the second play ends the wait, so the third play never starts.
        if (plays() == 2) action.of_StopSound();
    });
    media.clear();
    EXPECT_EQ(action.of_PlaySound(true, nullptr), 0);
    stopClock();
    EXPECT_EQ(plays(), 2);
    EXPECT_EQ(sound.SoundFile(), voice);
}

TEST_F(ClickActionTest, AClickDuringARecordingKeepsWhatWasRecorded) {
    const QString voice = wave(QStringLiteral("page voice.wav"), 1000);
    ASSERT_EQ(sound.of_Open(voice, false, true, 0, 0), 0);
    // Recording starts at 1000 ms into the 1000 ms voice, so it extends the file.
    ASSERT_EQ(sound.device().of_Seek(QStringLiteral("1000")), 0);
    ASSERT_EQ(sound.of_Record(true), 0);
    // 500 ms recorded before the click; the saved voice is 1000 + 500 = 1500 ms.
    media.advance(500);
    action.setMessage(QStringLiteral("Hello"));
    action.setSound(wave(QStringLiteral("ding.wav"), 100));
    keepClockMoving();
    // The click shows the message and plays the sound once; the voice must keep what was recorded
    // before the click.
    EXPECT_EQ(action.of_Run(), 0);
    stopClock();
    EXPECT_EQ(plays(), 1);
    EXPECT_EQ(sound.SoundFile(), voice);
    media::PcmRecording saved;
    ASSERT_EQ(wavefile::read(voice, saved), 0);
    EXPECT_EQ(media::voiceFormat().msForBytes(saved.samples().size()), 1500);
}

TEST_F(ClickActionTest, AnActionEndedWhileItsSoundPlaysGivesThePageVoiceBack) {
    const QString voice = wave(QStringLiteral("page voice.wav"), 1000);
    ASSERT_EQ(sound.of_Open(voice, false, true, 0, 0), 0);
    auto ending = std::make_unique<cls_Action>(&controller);
    ending->setSound(wave(QStringLiteral("ding.wav"), 100));
    ending->setSoundRepeat(5);
    keepClockMoving([&] {
        // Destroys the action while its own of_PlaySound is still waiting; the call then returns
        // -1.
        if (plays() == 2) ending.reset();
    });
    media.clear();
    EXPECT_EQ(ending->of_PlaySound(true, nullptr), -1);
    stopClock();
    EXPECT_FALSE(ending);
    EXPECT_EQ(plays(), 2);
    EXPECT_EQ(sound.SoundFile(), voice);
}

TEST_F(ClickActionTest, PlayOnlyWithRestoredVoicesPlaysTheTestCopyAndSavesTheName) {
    ASSERT_TRUE(QDir(work()).mkdir(QStringLiteral("Test")));
    action.setSound(wave(QStringLiteral("ding.wav"), 100));
    const QString copy = wave(QStringLiteral("Test/ding.wav"), 100);
    // With restored voices, Sound() gives the copy in the Test subfolder.
    controller.restoredVoices = true;
    EXPECT_EQ(action.Sound(), copy);
    keepClockMoving();
    media.clear();
    EXPECT_EQ(action.of_PlaySound(true, nullptr), 0);
    stopClock();
    // The device was opened on the Test copy.
    EXPECT_TRUE(media.commands().filter(QStringLiteral("open")).join('\n').contains(copy));

    const QString pageFile = cls_IOPage().of_Create(work(), QString());
    cls_IOItem items;
    ASSERT_EQ(items.of_Register(pageFile), 0);
    EXPECT_EQ(action.of_Save(items, QStringLiteral("Control_0")), 0);
    // Only the bare file name is saved, not the Test path.
    EXPECT_EQ(items.Sound(QStringLiteral("Control_0_ClickAction")), QStringLiteral("ding.wav"));
}

TEST_F(ClickActionTest, AMissingSoundPlaysNothingAfterTheMessage) {
    action.setMessage(QStringLiteral("Listen"));
    action.setSound(work() + QStringLiteral("gone.wav"));
    // The missing file is reported by -1, and the message still shows on a run.
    EXPECT_EQ(action.of_PlaySound(true, nullptr), -1);
    EXPECT_EQ(action.of_Run(), 0);
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(plays(), 0);
    EXPECT_FALSE(QFile::exists(work() + QStringLiteral("gone.wav")))
        << "no empty recording is made in its place";
}

TEST_F(ClickActionTest, EveryKeyRoundTripsThroughThePageDescription) {
    const QString pageFile = cls_IOPage().of_Create(work(), QString());
    ASSERT_FALSE(pageFile.isEmpty());
    action.setSound(wave(QStringLiteral("ding.wav"), 100));
    action.setSoundRepeat(7);
    // Control characters inside the message must come back unchanged after loading.
    action.setMessage(QStringLiteral("Two\x01\x01lines"));
    action.setApplication(QStringLiteral("www.example.com"));
    action.setFlipLeftRight(-1);
    cls_IOItem items;
    ASSERT_EQ(items.of_Register(pageFile), 0);
    EXPECT_EQ(action.of_Save(items, QStringLiteral("Control_3")), 0);

    cls_Profile file;
    file.of_Register(pageFile);
    const QString section = QStringLiteral("Control_3_ClickAction");
    EXPECT_EQ(file.of_Read(section, QStringLiteral("Sound")), QStringLiteral("ding.wav"));
    // Group1 holds the repeat count, then the left-right and top-bottom flip flags.
    EXPECT_EQ(file.of_Read(section, QStringLiteral("Group1")), QStringLiteral("7`~-1`~0"));
    EXPECT_EQ(file.of_Read(section, QStringLiteral("Application")),
              QStringLiteral("http://www.example.com"));

    // Read into another work folder: the sound is that folder's file of the same name.
    QTemporaryDir other;
    const QString otherWork = other.path() + QLatin1Char('/');
    cls_Action loaded(&controller);
    EXPECT_EQ(loaded.of_Load(items, QStringLiteral("Control_3"), otherWork), 0);
    // Only the file name is stored, so the path is rebuilt in whatever work folder the load is
    // given.
    EXPECT_EQ(loaded.Sound(), otherWork + QStringLiteral("ding.wav"));
    EXPECT_EQ(loaded.SoundRepeat(), 7);
    EXPECT_EQ(loaded.Message(), action.Message());
    EXPECT_EQ(loaded.Application(), action.Application());
    EXPECT_EQ(loaded.FlipLeftRight(), -1);
    EXPECT_EQ(loaded.FlipTopBottom(), 0);
}

TEST_F(ClickActionTest, StoredValuesAreReadSafely) {
    const QString pageFile = cls_IOPage().of_Create(work(), QString());
    cls_Profile file;
    file.of_Register(pageFile);
    const struct {
        const char *sound;
        const char *group1;
        QString path;
        int repeat, left, top;
    } cases[] = {
        {"", "2.6`~1`~0", QString(), 3, 1, 0},
        {"../../home/x.wav", "1`~-1`~-1", work() + "x.wav", 1, -1, -1},
        {"C:\\Sounds\\Ding.WAV", "", work() + "Ding.WAV", 1, 0, 0},
        {"..", "x`~5`~0", QString(), 1, -1, 0},
        // The repeat count keeps to the dialog's 1 to 10.
        {"", "32767`~0`~0", QString(), 10, 0, 0},
        {"", "1e300`~0`~0", QString(), 10, 0, 0},
        {"", "0`~0`~0", QString(), 1, 0, 0},
        {"", "-32768`~0`~0", QString(), 1, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sound);
        file.of_Write(QStringLiteral("Control_1_ClickAction"), QStringLiteral("Sound"),
                      QString::fromUtf8(c.sound));
        file.of_Write(QStringLiteral("Control_1_ClickAction"), QStringLiteral("Group1"),
                      QString::fromUtf8(c.group1));
        cls_IOItem items;
        ASSERT_EQ(items.of_Register(pageFile), 0);
        cls_Action loaded(&controller);
        EXPECT_EQ(loaded.of_Load(items, QStringLiteral("Control_1"), work()), 0);
        EXPECT_EQ(loaded.Sound(), c.path);
        EXPECT_EQ(loaded.SoundRepeat(), c.repeat);
        EXPECT_EQ(loaded.FlipLeftRight(), c.left);
        EXPECT_EQ(loaded.FlipTopBottom(), c.top);
    }
}

// ---- On a page

class PageClickActionTest : public ClickActionTestBase {
protected:
    // Always the same file name, so each call replaces the previous page file; the [Page] header
    // comes before the given objects.
    QString writePageFile(const QString &objects) const {
        const QString path = work() + QStringLiteral("$QLO$_PGhand.INI");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("[Page]\nProduct=QLO\nVersion=1.01\nText=Hand made\n" + objects).toUtf8());
        return path;
    }
};

TEST_F(PageClickActionTest, ResavingAPageKeepsTheActionAndWhatItDoesNotOwn) {
    wave(QStringLiteral("ding.wav"), 100);
    // Sound is written in capitals while the work folder file is lower case, and Later is a key
    // the action does not read.
    const QString pageFile = writePageFile(QStringLiteral(
        "Count=1\n"
        "[Control_0]\nObjType=lbl_ObjTitle\nAction=0`~0`~0`~-1\nObject=300`~300`~3000`~600\n"
        "[Control_0_ClickAction]\nApplication=mailto:ann@example.com\nMessage=Hi\n"
        "Sound=DING.WAV\nGroup1=4`~0`~-1\nLater=kept\n"));
    auto page = newPage();
    ASSERT_EQ(page->of_Load(pageFile), 0);
    QWidget *title = objectsFrontToBack(*page).value(0);
    const cls_ObjData *data = page->icls_Objects.find(title);
    ASSERT_TRUE(data && data->clickAction());
    // The loaded sound is the work-folder file with its own letter case.
    EXPECT_EQ(data->clickAction()->Sound(), work() + QStringLiteral("ding.wav"));
    EXPECT_EQ(data->clickAction()->SoundRepeat(), 4);

    const QString resaved = cls_IOPage().of_Create(work(), QString());
    ASSERT_EQ(page->of_Save(0, 0, resaved), 0);
    cls_Profile file;
    file.of_Register(resaved);
    const QString section = QStringLiteral("Control_0_ClickAction");
    EXPECT_EQ(file.of_Read(QStringLiteral("Control_0"), QStringLiteral("Action")),
              QStringLiteral("0`~0`~0`~-1"));
    EXPECT_EQ(file.of_Read(section, QStringLiteral("Application")),
              QStringLiteral("mailto:ann@example.com"));
    EXPECT_EQ(file.of_Read(section, QStringLiteral("Message")), QStringLiteral("Hi"));
    EXPECT_EQ(file.of_Read(section, QStringLiteral("Sound")), QStringLiteral("DING.WAV"))
        << "a name in another letter case is written back as it was";
    EXPECT_EQ(file.of_Read(section, QStringLiteral("Group1")), QStringLiteral("4`~0`~-1"));
    EXPECT_EQ(file.of_Read(section, QStringLiteral("Later")), QStringLiteral("kept"));
}

TEST_F(PageClickActionTest, ALeftClickOnARunningObjectRunsItsAction) {
    const QString pageFile = writePageFile(QStringLiteral(
        "Count=1\n"
        "[Control_0]\nObjType=lbl_ObjTitle\nAction=0`~0`~0`~-1\nObject=300`~300`~3000`~600\n"
        "[Control_0_ClickAction]\nMessage=Clicked\nGroup1=1`~0`~0\n"));
    auto page = newPage();
    ASSERT_EQ(page->of_Load(pageFile), 0);
    page->show();
    QWidget *title = objectsFrontToBack(*page).value(0);
    ASSERT_TRUE(title);

    // Clicks on a page being edited do not run the action.
    QTest::mouseClick(title, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(boxes.shown().isEmpty()) << "an edited page moves objects instead";

    page->of_Go(-1, 0, 0);
    QTest::mouseClick(title, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(boxes.shown().isEmpty()) << "not started before the first tick";
    // The first timer tick after of_Go is what lets clicks run actions.
    page->tm_Timer_Timer();
    QTest::mouseClick(title, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().value(0).text, QStringLiteral("Clicked"));
    page->of_Go(0, 0, 0);
}

TEST_F(PageClickActionTest, StoppingThePageEndsARepeatingClickSound) {
    const QString voice = wave(QStringLiteral("page voice.wav"), 1000);
    ASSERT_EQ(sound.of_Open(voice, false, true, 0, 0), 0);
    wave(QStringLiteral("ding.wav"), 100);
    const QString pageFile = writePageFile(QStringLiteral(
        "Count=1\n"
        "[Control_0]\nObjType=lbl_ObjTitle\nAction=0`~0`~0`~-1\nObject=300`~300`~3000`~600\n"
        "[Control_0_ClickAction]\nSound=ding.wav\nGroup1=5`~0`~0\n"));
    auto page = newPage();
    ASSERT_EQ(page->of_Load(pageFile), 0);
    page->show();
    QWidget *title = objectsFrontToBack(*page).value(0);
    ASSERT_TRUE(title);
    page->of_Go(-1, 0, 0);
    page->tm_Timer_Timer();
    keepClockMoving([&] {
        // Stops the page once when the second play is reached; of_IsRunning keeps later calls from
        // stopping it again.
        if (plays() == 2 && page->of_IsRunning()) page->of_Go(0, 0, 0);
    });
    media.clear();
    QTest::mouseClick(title, Qt::LeftButton, {}, QPoint(5, 5));
    stopClock();
    EXPECT_FALSE(page->of_IsRunning());
    EXPECT_EQ(plays(), 2) << "the remaining repeats are not played";
    EXPECT_FALSE(page->icls_Objects.find(title)->clickAction()->IsPlayingSound());
    EXPECT_EQ(sound.SoundFile(), voice) << "the page voice is back";
}

TEST_F(PageClickActionTest, TheMenuItemSetsTheActionAndCancelLeavesNone) {
    const QString pageFile = writePageFile(QStringLiteral(
        "Count=1\n"
        "[Control_0]\nObjType=lbl_ObjTitle\nAction=0`~0`~0`~0\nObject=300`~300`~3000`~600\n"));
    auto page = newPage();
    ASSERT_EQ(page->of_Load(pageFile), 0);
    QWidget *title = objectsFrontToBack(*page).value(0);
    page->ictl_Current = title;
    QAction *item = page->menus().action(QStringLiteral("mn_Title_ClickAction"));

    // Text typed into a cancelled dialog must not create an action or mark the page changed.
    dialogs.answerModal([](QDialog &dialog) {
        dialog.findChild<QLineEdit *>(QStringLiteral("txt_Message"))->setText(QStringLiteral("Hi"));
        return QDialog::Rejected;
    });
    item->trigger();
    EXPECT_EQ(dialogs.modalsShown(), QStringList{QStringLiteral("frm_ActionParm")});
    EXPECT_FALSE(page->icls_Objects.find(title)->clickAction());
    EXPECT_FALSE(controller.changed);

    // Only an application is entered; OK stores it with the scheme added.
    dialogs.answerModal([](QDialog &dialog) {
        dialog.findChild<QLineEdit *>(QStringLiteral("txt_Application"))
            ->setText(QStringLiteral("www.example.com"));
        dialog.findChild<QPushButton *>(QStringLiteral("cmd_OK"))->click();
        return dialog.result();
    });
    item->trigger();
    const cls_Action *set = page->icls_Objects.find(title)->clickAction();
    ASSERT_TRUE(set);
    EXPECT_EQ(set->Application(), QStringLiteral("http://www.example.com"));
    EXPECT_TRUE(controller.changed);
    // The menu check mark appears after updateMenu.
    page->updateMenu(PageMenus::Kind::Title);
    EXPECT_TRUE(item->isChecked());

    // Remove followed by OK empties the action, and the object loses it.
    dialogs.answerModal([](QDialog &dialog) {
        dialog.findChild<QPushButton *>(QStringLiteral("cmd_Remove"))->click();
        dialog.findChild<QPushButton *>(QStringLiteral("cmd_OK"))->click();
        return dialog.result();
    });
    // Yes to the confirmation that Remove asks for.
    boxes.answer(platform::MsgYes);
    item->trigger();
    EXPECT_EQ(boxes.keys(), QStringList{QStringLiteral("msg_SureToRemoveSetting")});
    EXPECT_FALSE(page->icls_Objects.find(title)->clickAction());
    const QString saved = cls_IOPage().of_Create(work(), QString());
    ASSERT_EQ(page->of_Save(0, 0, saved), 0);
    cls_Profile file;
    file.of_Register(saved);
    // With the action gone, every Action field is written as 0.
    EXPECT_EQ(file.of_Read(QStringLiteral("Control_0"), QStringLiteral("Action")),
              QStringLiteral("0`~0`~0`~0"));
}

} // namespace
} // namespace page_test
