/*
 * Drives frm_Page through its window-level behaviour with the fake owner and controller from
 * PageTest: adding titles, pictures, attachments and messages through of_ProcessDragDrop, asking
 * before removal, routing keys, reordering objects, running and stopping, closing, activation,
 * menus with their catalogue, and replacing or removing the page voice. Each test makes its own
 * page with newPage, pushes the answers a prompt will need (owner.texts, owner.chosen,
 * boxes.answer) before the call that asks, then acts through events, menu actions or direct calls.
 * Results are read back from the recording fakes, such as controller.changed,
 * controller.formatted, owner.keys and controller.soundCalls.
 */
#include "FormCatalogueCheck.h"
#include "PageTestSupport.h"

#include "controls/lmLabel.h"
#include "controls/lmPic.h"
#include "locale/cls_LOCALSwitch.h"
#include "locale/MessageCatalogue.h"
#include "page/ColorNumber.h"
#include "page/MessageFrame.h"
#include "page/Twips.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace page_test {
namespace {

using platform::MsgNo;
using platform::MsgYes;

class PageWindowTest : public PageTest {
protected:
    // The widget is a child of the fake main window, so it lives until the fixture ends, not the
    // page; only its object name is given, as tests pass names such as cmd_Title or cmd_Picture.
    QWidget *button(const char *name) {
        auto *widget = new QWidget(&owner.window);
        widget->setObjectName(QLatin1String(name));
        return widget;
    }
};

// Clicking Add Title (no drop) puts the new title somewhere in the middle fifth of the
// page, switches the format pad on and makes the title current.
TEST_F(PageWindowTest, ClickedTitleLandsInTheMiddleOfThePage) {
    auto page = newPage();
    QWidget *source = button("cmd_Title");
    // Eight titles, each with its own queued text, all dropped at (0, 0), so each one exercises
    // the no-drop placement; one run alone could land in the middle by chance.
    for (int i = 0; i < 8; ++i) {
        owner.texts.push_back(QStringLiteral("Hello %1").arg(i));
        QWidget *title = page->of_ProcessDragDrop(source, 0, 0);
        ASSERT_TRUE(title);
        const QPointF centre = twips::geometry(title).center();
        // The centre must lie between 40% and 60% of the page's scale size, with 15 units of
        // slack; for a scale width of 12000 that is 4785 to 7215.
        EXPECT_GE(centre.x(), page->ii_ScaleWidth * 0.4 - 15);
        EXPECT_LE(centre.x(), page->ii_ScaleWidth * 0.6 + 15);
        EXPECT_GE(centre.y(), page->ii_ScaleHeight * 0.4 - 15);
        EXPECT_LE(centre.y(), page->ii_ScaleHeight * 0.6 + 15);
        EXPECT_EQ(page->ictl_Current, title);
    }
    // The first prompt is offered the default proposal text, not an empty field.
    EXPECT_EQ(owner.proposals.value(0), QStringLiteral("Your Message..."));
    EXPECT_TRUE(owner.toggleValue(IPageOwner::Toggle::FormatPad));
    EXPECT_TRUE(controller.changed);
    // The last object passed to the controller for formatting is the title just made current.
    EXPECT_EQ(controller.formatted.last(), page->ictl_Current);
}

TEST_F(PageWindowTest, CancelledTitleOrPictureCreatesNothing) {
    auto page = newPage();
    // std::nullopt stands for a cancelled text prompt; the empty string queued next stands for an
    // accepted but empty answer, and both must create no title.
    owner.texts.push_back(std::nullopt);
    EXPECT_EQ(page->of_ProcessDragDrop(button("cmd_Title"), 0, 0), nullptr);
    owner.texts.push_back(QString());
    EXPECT_EQ(page->of_ProcessDragDrop(button("CMD_TITLE"), 0, 0), nullptr);
    // No file is queued in owner.chosen, so the picture request yields nothing; the single
    // recorded media request shows that the picture was still asked for once.
    EXPECT_EQ(page->of_ProcessDragDrop(button("cmd_Picture"), 0, 0), nullptr);
    EXPECT_EQ(owner.mediaRequests, QStringList({QStringLiteral("Picture")}));
    EXPECT_TRUE(objectsFrontToBack(*page).isEmpty());
    // Nothing was created, so the page must not be marked as changed.
    EXPECT_FALSE(controller.changed);
}

TEST_F(PageWindowTest, DroppedPictureTakesItsNaturalSizeAtThePoint) {
    auto page = newPage();
    owner.chosen.push_back(writePicture(QStringLiteral("cat.png"), Qt::gray, QSize(60, 40)));
    auto *picture =
        qobject_cast<lmPic *>(page->of_ProcessDragDrop(button("cmd_Picture"), 3000, 2400));
    ASSERT_TRUE(picture);
    // The 60 by 40 pixel picture becomes 900 by 600 twips here, and it is centred on the drop
    // point: 3000 - 450 = 2550 across and 2400 - 300 = 2100 down.
    EXPECT_EQ(twips::geometry(picture), QRectF(3000 - 450, 2400 - 300, 900, 600));
    EXPECT_EQ(picture->CopyStyle(), 0);
    EXPECT_FALSE(picture->AutoSize());
    // The Tag keeps the picture's full path between [File] markers.
    EXPECT_EQ(picture->property("Tag").toString(),
              QStringLiteral("[File]") + work() + QStringLiteral("cat.png[File]"));
}

TEST_F(PageWindowTest, AttachmentShowsItsIconInAGreenFrame) {
    auto page = newPage();
    const QString icon = writePicture(QStringLiteral("ATT_Report.bmp"), Qt::white, QSize(40, 40));
    QFile(work() + QStringLiteral("ATT_Report.doc")).open(QIODevice::WriteOnly);
    // The chosen string carries an [Attachment] marker, the icon's path, a blank line and the
    // attached file's path; the empty .doc file exists so the path points at a real file.
    owner.chosen.push_back(QStringLiteral("[Attachment]") + icon + QStringLiteral("\r\n\r\n") +
                           work() + QStringLiteral("ATT_Report.doc"));
    auto *picture =
        qobject_cast<lmPic *>(page->of_ProcessDragDrop(button("cmd_Picture"), 3000, 3000));
    ASSERT_TRUE(picture);
    // The back colour is compared through its colour number, together with its back and border
    // styles and CopyStyle 2.
    EXPECT_EQ(colornumber::fromColor(picture->BackColor()), 8454016u);
    EXPECT_EQ(picture->BackStyle(), 1);
    EXPECT_EQ(picture->BorderStyle(), 1);
    EXPECT_EQ(picture->CopyStyle(), 2);
    // 600 twips wide, grown by a tenth of that on every side.
    EXPECT_EQ(twips::geometry(picture), QRectF(3000 - 300 - 60, 3000 - 300 - 60, 720, 720));
    // The picture menu's enabled states are only brought up to date by updateMenu, so it must run
    // before the action is checked.
    page->updateMenu(PageMenus::Kind::Picture);
    EXPECT_TRUE(page->menus().action(QStringLiteral("mn_Picture_SaveAttachment"))->isEnabled());
    // The attached file is what a click during a run opens.
    EXPECT_EQ(page->icls_DragDrop.of_GetApplicationString(picture),
              QStringLiteral("ATT_Report.doc"));
    EXPECT_TRUE(page->icls_Objects.of_ClickActionCanClick(picture));

    // Answering No keeps the attachment; the question must use its key, a question icon, Yes/No
    // buttons and default button 2, and one object must remain.
    boxes.answer(MsgNo);
    page->of_RemoveObject();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].key, QStringLiteral("msg_SureToRemove"));
    EXPECT_EQ(boxes.shown()[0].icon, platform::MsgIcon::Question);
    EXPECT_EQ(boxes.shown()[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(boxes.shown()[0].defaultButton, 2);
    EXPECT_EQ(objectsFrontToBack(*page).size(), 1);
}

TEST_F(PageWindowTest, AddedMessageSelectsItsFrame) {
    auto page = newPage();
    QWidget *text = page->of_ProcessDragDrop(button("cmd_Message"), 4000, 3000);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->objectName(), QStringLiteral("rtxt_Message"));
    // of_ProcessDragDrop returns the message's text field, but the current object is its frame,
    // the text's parent.
    EXPECT_EQ(page->ictl_Current, text->parentWidget());
    EXPECT_EQ(page->ictl_Current->objectName(), QStringLiteral("pic_ObjMessage"));
}

TEST_F(PageWindowTest, DeleteKeyOnATitleRemovesItAfterAsking) {
    auto page = newPage();
    QWidget *title = page->icls_DragDrop.of_CreateTitle(QStringLiteral("Bye"), 3000, 2000, false);
    page->ictl_Current = title;
    boxes.answer(MsgYes);
    // The key goes to the title itself; with Yes queued the title is removed after one question.
    QTest::keyClick(title, Qt::Key_Delete);
    EXPECT_EQ(boxes.keys(), QStringList({QStringLiteral("msg_SureToRemove")}));
    EXPECT_TRUE(objectsFrontToBack(*page).isEmpty());
    // After removal nothing is selected: the current control falls back to the page's key field
    // and the format target to the pictures' template control.
    EXPECT_EQ(page->ictl_Current, page->rtxt_KillExtraKeyStroke);
    EXPECT_EQ(controller.formatted.last(), page->pictures().templateControl());
    EXPECT_TRUE(controller.changed);
    // A key the page took goes nowhere else.
    for (const FakeOwner::Key &key : owner.keys)
        EXPECT_NE(key.key, int(Qt::Key_Delete));
}

// Ctrl keys on a selected picture keep the focus on the page and reach the main window's
// keyboard table; inside a message text the keys the text takes stay there, and only the
// ones it leaves (Ctrl+S) go on. Alt hands the keyboard to the main window for its menus.
TEST_F(PageWindowTest, CtrlKeysReachTheMainWindowOnlyWhenNoTextTakesThem) {
    auto page = newPage();
    QWidget *picture = page->icls_DragDrop.of_CreatePicture(
        writePicture(QStringLiteral("p.png"), Qt::red, QSize(10, 10)), 2000, 2000);
    page->ictl_Current = picture;
    // Pressing Ctrl on its own first, then Ctrl+D, as a user types it; neither must hand the
    // keyboard to the main window (ownerWindowCalls stays 0), while the D reaches the owner's key
    // table with its modifier.
    QTest::keyPress(picture, Qt::Key_Control, Qt::ControlModifier);
    QTest::keyClick(picture, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(owner.ownerWindowCalls, 0);
    ASSERT_FALSE(owner.keys.isEmpty());
    EXPECT_EQ(owner.keys.last().key, int(Qt::Key_D));
    EXPECT_EQ(owner.keys.last().modifiers, Qt::ControlModifier);

    auto *frame =
        qobject_cast<MessageFrame *>(page->icls_DragDrop.of_CreateMessage(3000, 3000, true));
    page->ictl_Current = frame;
    frame->text()->setPlainText(QStringLiteral("copy me"));
    frame->text()->selectAll();
    // The Ctrl key itself, which the text leaves, runs nothing there.
    auto commandKeys = [this] {
        QList<int> keys;
        for (const FakeOwner::Key &key : owner.keys)
            if (key.key != Qt::Key_Control) keys.append(key.key);
        return keys;
    };
    // Snapshot of the command keys before typing in the text, so the text's own keys can be shown
    // to add nothing.
    const QList<int> seen = commandKeys();
    // Ctrl+C and Ctrl+A are taken by the text: the selection lands on the clipboard and the
    // owner's list stays as it was.
    QTest::keyClick(frame->text(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(frame->text(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("copy me"));
    EXPECT_EQ(commandKeys(), seen);

    // Ctrl+S is not a text key, so it goes on to the owner, still without handing over the
    // keyboard.
    QTest::keyClick(frame->text(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(commandKeys(), seen + QList<int>{Qt::Key_S});
    EXPECT_EQ(owner.ownerWindowCalls, 0);
    // Alt is the one modifier that hands the keyboard to the main window, counted once.
    QTest::keyClick(frame->text(), Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(owner.ownerWindowCalls, 1);
}

TEST_F(PageWindowTest, EscapeStopsARunningPageAndF1ShowsHelp) {
    auto page = newPage();
    // of_Go(-1, 0, 0) starts a run, so Escape has a run to stop; it must reach both the owner and
    // the controller's sound once.
    page->of_Go(-1, 0, 0);
    QTest::keyClick(page->rtxt_KillExtraKeyStroke, Qt::Key_Escape);
    EXPECT_EQ(owner.stops, 1);
    EXPECT_EQ(controller.soundStops, 1);
    QTest::keyClick(page->rtxt_KillExtraKeyStroke, Qt::Key_F1);
    // F1 on the page's key field asks for the ActionMenu help topic.
    EXPECT_EQ(owner.helpTopics, QStringList({QStringLiteral("ActionMenu")}));
}

TEST_F(PageWindowTest, SendToBackKeepsTheBackgroundBehind) {
    auto page = newPage();
    QWidget *a = page->icls_DragDrop.of_CreateTitle(QStringLiteral("a"), 2000, 2000, false);
    QWidget *b = page->icls_DragDrop.of_CreateMessage(3000, 3000, true);
    QWidget *c = page->icls_DragDrop.of_CreatePicture(
        writePicture(QStringLiteral("c.png"), Qt::red, QSize(10, 10)), 2000, 2000);
    // Objects were made a, b, c; the newest is front-most because objectsFrontToBack walks the
    // children from the last one.
    EXPECT_EQ(objectsFrontToBack(*page), QList<QWidget *>({c, b, a}));
    page->ictl_Current = c;
    page->menus().action(QStringLiteral("mn_Picture_ToBack"))->trigger();
    EXPECT_EQ(objectsFrontToBack(*page), QList<QWidget *>({b, a, c}));
    // Sending c to the back must still leave pic_Background as the page's first child, behind
    // every object.
    EXPECT_EQ(page->children().indexOf(page->pic_Background), 0);
    page->of_ChangeZOrder(qobject_cast<MessageFrame *>(b)->text(),
                          false); // the text moves its frame
    // Passing the message's text with false moves its frame b to the back; passing b with true
    // brings it to the front again.
    EXPECT_EQ(objectsFrontToBack(*page), QList<QWidget *>({a, c, b}));
    page->of_ChangeZOrder(b, true);
    EXPECT_EQ(objectsFrontToBack(*page), QList<QWidget *>({b, a, c}));
    EXPECT_TRUE(controller.changed);
}

TEST_F(PageWindowTest, RunMaximisedAndBackToTheOldPlace) {
    // With the controller asking for maximised runs, starting the run maximises the page and
    // stopping it puts back the geometry set before.
    controller.maximized = true;
    auto page = newPage();
    page->show();
    page->setGeometry(100, 80, 500, 400);
    // Lets the show and the new geometry take effect before the run starts, so the place that must
    // come back is the one set here.
    QCoreApplication::processEvents();
    page->of_Go(-1, 0, 0);
    EXPECT_TRUE(page->windowState() & Qt::WindowMaximized);
    page->of_Go(0, 0, 0);
    EXPECT_FALSE(page->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(page->geometry(), QRect(100, 80, 500, 400));
}

TEST_F(PageWindowTest, PlayOnlyPageIgnoresEditingAndHidesWhenItStops) {
    // A play-only page reports itself as running even before of_Go.
    controller.playOnly = true;
    auto page = newPage();
    EXPECT_TRUE(page->of_IsPlayOnly());
    EXPECT_TRUE(page->of_IsRunning());
    page->of_Go(-1, 0, 0);
    EXPECT_TRUE(page->isVisible());
    // A right click on the background during a play-only run must open no menu and send nothing to
    // be formatted.
    QTest::mouseClick(page->pic_Background, Qt::RightButton);
    EXPECT_FALSE(page->menus().menu(PageMenus::Kind::Background)->isVisible());
    EXPECT_TRUE(controller.formatted.isEmpty());
    page->of_Go(0, 0, 0);
    // Stopping a play-only run hides the page.
    EXPECT_FALSE(page->isVisible());
}

TEST_F(PageWindowTest, RightClickOnATitleStopsTheRunAndPopsItsMenu) {
    auto page = newPage();
    page->show();
    QWidget *title = page->icls_DragDrop.of_CreateTitle(QStringLiteral("Menu"), 3000, 2000, false);
    // The page is not started here, yet one stop reaches the owner: the right click itself stops
    // the run before the menu appears.
    QTest::mouseClick(title, Qt::RightButton, {}, QPoint(5, 5));
    QMenu *menu = page->menus().menu(PageMenus::Kind::Title);
    EXPECT_TRUE(menu->isVisible());
    // The popped menu is hidden at once so it does not stay open over the following checks.
    menu->hide();
    EXPECT_EQ(page->ictl_Current, title);
    EXPECT_EQ(owner.stops, 1);
    EXPECT_EQ(controller.formatted.last(), title);
    // The Fly entry is not visible in the title menu popped this way.
    EXPECT_FALSE(page->menus().action(QStringLiteral("mn_Title_Fly"))->isVisible());
}

TEST_F(PageWindowTest, ChangeTextAsksWithTheCurrentText) {
    auto page = newPage();
    auto *title = qobject_cast<lmLabel *>(
        page->icls_DragDrop.of_CreateTitle(QStringLiteral("Old"), 3000, 2000, false));
    page->ictl_Current = title;
    owner.texts.push_back(QStringLiteral("New"));
    page->menus().action(QStringLiteral("mn_Title_ChangeText"))->trigger();
    // The prompt is offered the title's current caption, and the answer becomes the new caption.
    EXPECT_EQ(owner.proposals, QStringList({QStringLiteral("Old")}));
    EXPECT_EQ(title->Caption(), QStringLiteral("New"));
    EXPECT_TRUE(controller.changed);
}

TEST_F(PageWindowTest, CloseAsksTheControllerAndActivationIsReported) {
    auto page = newPage();
    // An unload answer of -1 makes the page refuse the close event; 0 lets it close.
    controller.unloadAnswer = -1;
    QCloseEvent refused;
    QCoreApplication::sendEvent(page.get(), &refused);
    EXPECT_FALSE(refused.isAccepted());
    controller.unloadAnswer = 0;
    QCloseEvent accepted;
    QCoreApplication::sendEvent(page.get(), &accepted);
    EXPECT_TRUE(accepted.isAccepted());

    // The page is flagged as loading; the first activation is ignored and the second, with no call
    // clearing the flag in between, is reported.
    page->of_SetLoading(true);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(page.get(), &activate);
    EXPECT_EQ(controller.activations, 0); // the activation of a page being loaded is ignored
    QCoreApplication::sendEvent(page.get(), &activate);
    EXPECT_EQ(controller.activations, 1);
}

TEST_F(PageWindowTest, UserContentIsTitlesAndMessageTexts) {
    auto page = newPage();
    QWidget *title = page->icls_DragDrop.of_CreateTitle(QStringLiteral("t"), 3000, 2000, false);
    auto *frame =
        qobject_cast<MessageFrame *>(page->icls_DragDrop.of_CreateMessage(3000, 3000, true));
    // Titles and message texts count as user input; the message frame and the background do not.
    EXPECT_TRUE(page->of_IsUserInput(title));
    EXPECT_TRUE(page->of_IsUserInput(frame->text()));
    EXPECT_FALSE(page->of_IsUserInput(frame));
    EXPECT_FALSE(page->of_IsUserInput(page->pic_Background));
    // of_Switchfont sets the font family of the title and message template controls.
    page->of_Switchfont(1, QStringLiteral("Noto Sans CJK JP"));
    EXPECT_EQ(page->titles().templateControl()->font().family(),
              QStringLiteral("Noto Sans CJK JP"));
    EXPECT_EQ(page->messages().templateControl()->font().family(),
              QStringLiteral("Noto Sans CJK JP"));
}

// The page's menus have their catalogue in both languages.
TEST_F(PageWindowTest, TheCatalogueCoversThePageMenus) {
    const auto page = newPage();
    // Checks that every text of the page's form has an entry in the catalogue for both languages.
    testing_support::checkFormCatalogue(page.get());

    // The background menu in Japanese, grabbed for looking at.
    cls_LOCALSwitch japanese(localization::localeMaster());
    japanese.setForm(page.get());
    japanese.of_Load(testing_support::sourceResources() + "/Locale/frm_Page.txt");
    // Loads the page's locale text from the source resources and switches to index 1, Japanese, to
    // check one menu entry.
    japanese.of_Switch(1);
    EXPECT_EQ(page->menus().action("mn_Background_Color")->text(), "背景色の変更(&L)…");
    QMenu *menu = page->menus().menu(PageMenus::Kind::Background);
    // adjustSize gives the menu its size without showing it, so the grab has the whole background
    // menu.
    menu->adjustSize();
    EXPECT_TRUE(menu->grab().save(QStringLiteral(QUILLO_PAGE_SCREENSHOT)
                                      .replace("page.png", "screenshots/frm_Page_menu_ja.png")));
}

// Adds a page voice file of a chosen size, so tests can tell it apart from a replacement by length
// and content.
class PageAudioTest : public PageWindowTest {
protected:
    // Writes the given number of 'v' bytes to the page voice name in the work folder and returns
    // its path.
    QString writeVoice(int bytes) {
        const QString path = work() + QStringLiteral("$QLO$_voice.wav");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(bytes, 'v'));
        return path;
    }
};

TEST_F(PageAudioTest, RemoveAudioPutsTheEmptyRecordingInPlace) {
    auto page = newPage();
    const QString voice = writeVoice(4000);
    page->of_SetSoundFile(voice);
    boxes.answer(MsgNo);
    // Answering No keeps the recording and makes no sound call; the box must carry the full
    // removal question.
    EXPECT_EQ(page->of_RemoveAudio(true), 0);
    EXPECT_TRUE(controller.soundCalls.isEmpty());
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("Sure to remove your audio contents (both speech and music)?"));

    boxes.answer(MsgYes);
    EXPECT_EQ(page->of_RemoveAudio(true), 0);
    // Answering Yes closes the sound, writes the initial recording over the voice file and opens
    // it again, in that order.
    EXPECT_EQ(controller.soundCalls,
              QStringList({QStringLiteral("close"), QStringLiteral("initial ") + voice,
                           QStringLiteral("open ") + voice}));
    EXPECT_TRUE(controller.changed);
}

TEST_F(PageAudioTest, AddAudioFileReplacesTheVoiceAfterAsking) {
    auto page = newPage();
    const QString voice = writeVoice(2000);
    page->of_SetSoundFile(voice);
    // A 3000-byte replacement, so it can be told apart from the 2000-byte voice after the copy.
    const QString chosen = work() + QStringLiteral("hello.wav");
    QFile file(chosen);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(3000, 'h'));
    file.close();
    owner.chosen.push_back(chosen);
    boxes.answer(MsgYes);
    page->menus().action(QStringLiteral("mn_Background_AddAudio"))->trigger();
    // A voice already exists, so the user is asked before it is replaced, and the file is then
    // chosen through a Sound;Choose request.
    EXPECT_EQ(boxes.keys(), QStringList({QStringLiteral("msg_SureToReplaceAudio")}));
    EXPECT_EQ(owner.mediaRequests, QStringList({QStringLiteral("Sound;Choose")}));
    QFile replaced(voice);
    ASSERT_TRUE(replaced.open(QIODevice::ReadOnly));
    // The chosen file's bytes are copied over the page voice path, rather than the page pointing
    // at the chosen file.
    EXPECT_EQ(replaced.readAll(), QByteArray(3000, 'h'));
    EXPECT_EQ(controller.soundCalls,
              QStringList({QStringLiteral("close"), QStringLiteral("open ") + voice}));
    // After a voice is added, updateMenu enables Remove Audio in the background menu.
    page->updateMenu(PageMenus::Kind::Background);
    EXPECT_TRUE(page->menus().action(QStringLiteral("mn_Background_RemoveAudio"))->isEnabled());
}

} // namespace
} // namespace page_test
