/*
 * Tests that drive the mail controller as a user would: menu commands, key presses and direct
 * calls on pages, each with the chooser, text or box answer queued before the step that asks for
 * it. They follow a mail through making pages and objects, saving, closing and reopening, and
 * check page titles and order, the current page, the changed flag, files in the work folder and
 * the box folders, and the keys of the messages shown. A few tests replace parts of the desktop,
 * such as the opener on PATH or the order dialog, to see what the program hands them.
 */
#include "MailFiles.h"
#include "MailFixture.h"

#include "app/ProgressStrip.h"
#include "controls/lmLabel.h"
#include "controls/lmPic.h"
#include "html/cls_HTMLWebPublish.h"
#include "platform/Messages.h"
#include "util/ProgramValues.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

using platform::MsgCancel;
using platform::MsgNo;
using platform::MsgYes;

// Captions of the page's title objects in element order; the static_cast assumes every title
// element is an lmLabel.
QStringList titleCaptions(frm_Page *page) {
    QStringList captions;
    for (QWidget *title : page->titles().elements())
        captions.append(static_cast<lmLabel *>(title)->Caption());
    return captions;
}

// The controller's current page follows window activation, so each test waits until the page is
// really active before the next command.
void activate(frm_Page *page) {
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page));
}

using MailControllerTest = MailFixture;

// A user makes a two-page mail with objects, saves it, closes it and opens it again.
TEST_F(MailControllerTest, MailSurvivesSaveCloseAndOpen) {
    // The page made last becomes current, as the next check shows.
    makeMail({QStringLiteral("Hello Gran"), QStringLiteral("Our Garden")});
    ASSERT_EQ(pages->of_GetPageCount(), 2);
    EXPECT_EQ(pages->pageTitles(), QStringList({"Hello Gran", "Our Garden"}));
    EXPECT_EQ(pages->of_GetCurrentPage(), page(1));

    activate(page(0));
    EXPECT_EQ(pages->of_GetCurrentPage(), page(0));
    // The title command asks for its text, so the answer must be queued first.
    answerText(QStringLiteral("Dear Gran"));
    command("mn_object_Title_Click");
    activate(page(1));
    // The picture is taken from the work folder: copying chosen pictures there belongs to
    // the page's object creation.
    answerChooser(writePicture(pages->of_GetWorkDir() + QStringLiteral("rose.png"), Qt::red));
    command("mn_object_picture_Click");
    ASSERT_EQ(page(1)->pictures().elements().size(), 1);
    EXPECT_TRUE(IsMailChanged());

    const QString file = box("Inbox") + QStringLiteral("Garden.qlo");
    answerChooser(file);
    // The mail has no file yet, so this save takes its name from the queued chooser answer.
    command("mn_file_Save_Click");
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(pages->of_GetMailFileName(), file);
    EXPECT_FALSE(IsMailChanged());
    EXPECT_TRUE(pages->of_HasMailFile());

    answerText(QStringLiteral("Roses"));
    command("mn_object_Title_Click");
    EXPECT_TRUE(IsMailChanged());
    command("mn_file_Save_Click");
    // The second save writes to the known file and clears the changed flag again.
    EXPECT_FALSE(IsMailChanged());
    const QString workFolder = pages->of_GetWorkDir();

    command("mn_file_Close_Click");
    EXPECT_FALSE(pages->of_HasMail());
    EXPECT_EQ(pages->of_GetPageCount(), 0);
    // Closing removes the mail's work folder with the mail.
    EXPECT_FALSE(QDir(workFolder).exists());
    EXPECT_TRUE(boxes.keys().isEmpty()) << boxes.keys().join(',').toStdString();

    answerChooser(file);
    command("mn_file_OpenInbox_Click");
    ASSERT_EQ(pages->of_GetPageCount(), 2);
    EXPECT_EQ(pages->pageTitles(), QStringList({"Hello Gran", "Our Garden"}));
    // Reopening makes the last page current, as after making the mail.
    EXPECT_EQ(pages->of_GetCurrentPage(), page(1));
    EXPECT_EQ(titleCaptions(page(0)), QStringList({"Dear Gran"}));
    EXPECT_EQ(titleCaptions(page(1)), QStringList({"Roses"}));
    ASSERT_EQ(page(1)->pictures().elements().size(), 1);
    // The path in the Tag names the new work folder, so reopening points each picture at its
    // freshly unpacked copy.
    EXPECT_EQ(static_cast<lmPic *>(page(1)->pictures().elements()[0])->property("Tag").toString(),
              QStringLiteral("[File]") + pages->of_GetWorkDir() + QStringLiteral("rose.png[File]"));
    EXPECT_TRUE(QFile::exists(pages->of_GetWorkDir() + QStringLiteral("rose.png")));
    EXPECT_FALSE(IsMailChanged());
    EXPECT_EQ(pages->of_GetMailFileName(), file);
    // Loading showed its progress in the main window's strip, up to the last page.
    EXPECT_DOUBLE_EQ(
        window->findChild<ProgressStrip *>(QStringLiteral("pic_Indicator"))->fraction(), 1.0);
}

// Saving writes every page's Web pages beside its description, and Run Mail opens the
// start page in the browser, writing the pages first for a mail that came without them.
TEST_F(MailControllerTest, RunMailOpensTheSavedPageSet) {
    QTemporaryDir bin;
    const QString args = bin.path() + QStringLiteral("/args");
    QFile opener(bin.path() + QStringLiteral("/xdg-open"));
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    opener.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n").arg(args).toUtf8());
    opener.close();
    // Owner-only execute permission is enough for the shell to run the script.
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8() + ':' + path);

    makeMail({QStringLiteral("Hello Gran"), QStringLiteral("Our Garden")});
    answerChooser(box("Inbox") + QStringLiteral("Garden.qlo"));
    command("mn_file_Save_Click");
    const QString work = pages->of_GetWorkDir();
    // Two pages give two sets of page-numbered files, plus the start page and the shared script.
    for (const char *name : {"$QLO$_ie1.htm", "$QLO$_nc1.htm", "$QLO$_1.js", "$QLO$_ie2.htm",
                             "$QLO$_Index.htm", "$QLO$_main.js"})
        EXPECT_TRUE(QFile::exists(work + QLatin1String(name))) << name;
    QFile second(work + QStringLiteral("$QLO$_ie2.htm"));
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    // Each page's Web page carries that page's title.
    EXPECT_TRUE(second.readAll().contains("<title>Our Garden</title>"));

    // Without the start page the mail looks like one that came without its pages, so Run Mail must
    // write them again.
    QFile::remove(work + QStringLiteral("$QLO$_Index.htm"));
    command("cmd_RunHTML_Click");
    // PATH is restored right after the run, so later tests reach the real opener.
    qputenv("PATH", path);
    EXPECT_TRUE(QFile::exists(work + QStringLiteral("$QLO$_Index.htm")));
    QFile opened(args);
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    // A single line means the opener ran once, with the rebuilt start page.
    EXPECT_EQ(QString::fromUtf8(opened.readAll()), work + QStringLiteral("$QLO$_Index.htm\n"));
    EXPECT_TRUE(boxes.keys().isEmpty()) << boxes.keys().join(',').toStdString();
}

// The Web-card commands write the open mail as a card, with its "Your Message" title as
// the visitor's text box: the trial form beside the pages, the publishing form on the
// card server; web-card mode ends with that save.
TEST_F(MailControllerTest, WebCardCommandsSaveTheMailAsACard) {
    makeMail({QStringLiteral("Hello Gran")});
    answerText(QStringLiteral("Your Message to Gran"));
    command("mn_object_Title_Click");
    answerChooser(box("Inbox") + QStringLiteral("Card.qlo"));
    command("mn_file_Save_Click");
    // Page one's Web page as saved, or empty text while it does not exist.
    const auto firstPage = [this] {
        QFile file(pages->of_GetWorkDir() + QStringLiteral("$QLO$_ie1.htm"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    // An ordinary save writes no visitor's text box; only the card commands add it.
    EXPECT_FALSE(firstPage().contains(QStringLiteral("TEXTAREA")));

    const cls_HTMLWebPublish &publish = cls_HTMLWebPublish::instance();
    // Each asks first; No leaves the mail as it is.
    const QString saved = firstPage();
    boxes.answer(MsgNo);
    // Ctrl+Shift+F12 writes the publishing form; answering No keeps the page byte for byte.
    QTest::keyClick(window.get(), Qt::Key_F12, Qt::ShiftModifier | Qt::ControlModifier);
    settle();
    EXPECT_EQ(firstPage(), saved);
    boxes.answer(MsgYes);
    // Ctrl+Shift+F11 writes the trial form, whose script is read from beside the pages.
    QTest::keyClick(window.get(), Qt::Key_F11, Qt::ShiftModifier | Qt::ControlModifier);
    settle();
    QString html = firstPage();
    EXPECT_TRUE(html.contains(QStringLiteral("Your Message to Gran</TEXTAREA>")));
    EXPECT_TRUE(html.contains(QStringLiteral("SRC='$QLO$_main.js'")));
    // Both flags are down again once the card is saved, so the next ordinary save writes plain
    // pages.
    EXPECT_FALSE(publish.SaveForWeb || publish.ForEmail);

    boxes.answer(MsgYes);
    QTest::keyClick(window.get(), Qt::Key_F12, Qt::ShiftModifier | Qt::ControlModifier);
    settle();
    html = firstPage();
    EXPECT_TRUE(html.contains(QStringLiteral("TEXTAREA")));
    // The publishing form loads the script from the card server's address instead.
    EXPECT_TRUE(html.contains(QStringLiteral("SRC='") + publish.ServerAddress +
                              QStringLiteral("$QLO$_main.js'")));
    EXPECT_FALSE(publish.SaveForWeb || publish.ForEmail);
    // One question per key press, the refused one included.
    EXPECT_EQ(boxes.keys(), QStringList(3, QStringLiteral("msg_SureToPublishForWeb")));
}

// Pictures chosen from outside the mail are copied into it: after saving, deleting the
// originals and reopening, the page still shows them. A second, different picture of the
// same name gets a name of its own instead of replacing the first.
TEST_F(MailControllerTest, PictureFromOutsideTheMailSurvivesItsOriginal) {
    makeMail({QStringLiteral("Holiday")});
    QTemporaryDir outside;
    // Two different pictures with the same file name, told apart by colour.
    QDir(outside.path()).mkpath(QStringLiteral("other"));
    const QString first = writePicture(outside.path() + QStringLiteral("/beach.png"), Qt::yellow);
    const QString second =
        writePicture(outside.path() + QStringLiteral("/other/beach.png"), Qt::blue);
    answerChooser(first);
    command("mn_object_picture_Click");
    answerChooser(second);
    command("mn_object_picture_Click");
    ASSERT_EQ(page(0)->pictures().elements().size(), 2);

    const QString file = box("Inbox") + QStringLiteral("Holiday.qlo");
    answerChooser(file);
    command("mn_file_Save_Click");
    ASSERT_TRUE(QFile::exists(file));
    command("mn_file_Close_Click");
    ASSERT_TRUE(QFile::remove(first));
    ASSERT_TRUE(QFile::remove(second));

    answerChooser(file);
    command("mn_file_OpenInbox_Click");
    ASSERT_EQ(pages->of_GetPageCount(), 1);
    const QList<QWidget *> pictures = page(0)->pictures().elements();
    ASSERT_EQ(pictures.size(), 2);
    const QString work = pages->of_GetWorkDir();
    const QMap<QString, QColor> expected = {{QStringLiteral("beach.png"), Qt::yellow},
                                            {QStringLiteral("beach_2.png"), Qt::blue}};
    QStringList shownNames;
    for (QWidget *picture : pictures) {
        const QString tag = picture->property("Tag").toString();
        // The Tag ends in "[File]", six characters: "[File]/w/beach_2.png[File]" gives
        // "beach_2.png[File]" after the last slash, then "beach_2.png".
        const QString name = tag.section(QLatin1Char('/'), -1).chopped(6); // "[File]"
        shownNames.append(name);
        EXPECT_EQ(tag, QStringLiteral("[File]") + work + name + QStringLiteral("[File]"));
        const QImage shown(work + name);
        ASSERT_FALSE(shown.isNull()) << name.toStdString();
        // The top-left pixel shows which original each copy was made from.
        EXPECT_EQ(shown.pixelColor(0, 0), expected.value(name));
    }
    shownNames.sort();
    // QMap keys come sorted, so equality proves both names are shown, each once.
    EXPECT_EQ(shownNames, expected.keys());
    EXPECT_TRUE(boxes.keys().isEmpty()) << boxes.keys().join(',').toStdString();
}

// Minimising the main window hides every page and restoring shows them again; the pages stay in
// the mail throughout.
TEST_F(MailControllerTest, PagesHideWhileTheMainWindowIsMinimised) {
    makeMail({QStringLiteral("One"), QStringLiteral("Two")});
    pages->of_WindowState(true);
    EXPECT_FALSE(page(0)->isVisible());
    EXPECT_FALSE(page(1)->isVisible());
    pages->of_WindowState(false);
    EXPECT_TRUE(page(0)->isVisible());
    EXPECT_TRUE(page(1)->isVisible());
    EXPECT_EQ(pages->of_GetPageCount(), 2);
}

// The Outbox and Sent Items keep what Send made: a mail opened from there stays where it
// is, and its changes are saved elsewhere.
TEST_F(MailControllerTest, MailOpenedFromTheSendBoxesStaysAndSavesElsewhere) {
    makeMail({QStringLiteral("Sent")});
    const QString inbox = box("Inbox") + QStringLiteral("Old.qlo");
    answerChooser(inbox);
    // A saved and closed mail gives a file to copy into each send box.
    ASSERT_EQ(pages->of_MailSave(false), 0);
    ASSERT_EQ(pages->of_MailClose(true, false), 0);
    for (const char *sendBox : {"Sent Items", "Outbox"}) {
        SCOPED_TRACE(sendBox);
        const QString kept = box(sendBox) + QStringLiteral("Old.qlo");
        ASSERT_TRUE(QFile::copy(inbox, kept));
        const QByteArray before = readAll(kept);

        ASSERT_EQ(pages->of_MailOpen(kept, {}), 0);
        EXPECT_EQ(pages->of_GetMailFileName(), kept);
        EXPECT_EQ(pages->pageTitles(), QStringList({"Sent"}));
        answerText(QStringLiteral("More"));
        // Adding a page makes the mail changed, so there is something to save.
        command("mn_Page_Add_Click");
        const QString elsewhere = box("Inbox") + QStringLiteral("Changed.qlo");
        // Saving asks for a new name instead of writing over the copy in the send box.
        answerChooser(elsewhere);
        ASSERT_EQ(pages->of_MailSave(false), 0);
        EXPECT_EQ(pages->of_GetMailFileName(), elsewhere);
        EXPECT_EQ(readAll(kept), before);
        ASSERT_EQ(pages->of_MailClose(true, false), 0);
        // Removed so the next box's save starts without a file of that name.
        QFile::remove(elsewhere);
    }
}

// Saving into the Outbox is refused with the fixed warning, for a first save and Save As.
TEST_F(MailControllerTest, OutboxIsRefusedForSaving) {
    makeMail({QStringLiteral("Draft")});
    const QString outboxFile = box("Outbox") + QStringLiteral("Draft.qlo");
    answerChooser(outboxFile);
    // Both a first save and Save As answer -1, write nothing and leave the mail unnamed and
    // changed.
    EXPECT_EQ(pages->of_MailSave(false), -1);
    answerChooser(outboxFile);
    EXPECT_EQ(pages->of_MailSaveAs(), -1);

    EXPECT_FALSE(QFile::exists(outboxFile));
    EXPECT_TRUE(pages->of_GetMailFileName().isEmpty());
    EXPECT_TRUE(IsMailChanged());
    ASSERT_EQ(boxes.shown().size(), 2);
    for (const platform::MessageBoxRequest &box : boxes.shown()) {
        EXPECT_TRUE(box.text.startsWith("A mail can not be saved into the Outbox directly."));
        EXPECT_EQ(box.icon, platform::MsgIcon::Exclamation);
    }
}

// The second reply name replaces the first one's stamp instead of adding another, and a folder too
// long for any name is reported and leaves the name as it was.
TEST_F(MailControllerTest, ReplyNameKeepsOneStampOrTellsWhenTheFolderIsTooLong) {
    makeMail({QStringLiteral("Note")});
    answerChooser(box("Inbox") + QStringLiteral("Note.qlo"));
    ASSERT_EQ(pages->of_MailSave(false), 0);
    ASSERT_EQ(pages->of_SetReplyMailName(false), 0);
    ASSERT_EQ(pages->of_SetReplyMailName(true), 0);
    const QString name = pages->of_GetMailFileName();
    // Exactly fourteen digits between the name and the marker, so only one stamp is present.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("/Note\\d{14}_FW_\\.qlo$")).match(name).hasMatch())
        << name.toStdString();

    // A folder that leaves no room for a name.
    QString deep = home.path();
    // Grows the path in 41-character steps, 40 letters and a slash, until it holds at least 240
    // characters.
    while (deep.size() < 240)
        deep += QString(40, QLatin1Char('d')) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(deep));
    answerChooser(deep + QStringLiteral("n.qlo"));
    ASSERT_EQ(pages->of_MailSaveAs(), 0);
    boxes.clear();
    // Fails with -1 and keeps the earlier file name.
    EXPECT_EQ(pages->of_SetReplyMailName(false), -1);
    EXPECT_EQ(pages->of_GetMailFileName(), deep + QStringLiteral("n.qlo"));
    ASSERT_EQ(boxes.keys(), QStringList({"msg_FailedConstractFileName"}));
    // The message names the reply action that failed.
    EXPECT_TRUE(boxes.shown()[0].text.contains(platform::messageText("msg_MailReply")));
}

// The middle page goes; the most recently activated page becomes current; the next new
// page takes the freed slot and the end of the order, which the order dialog then shows.
TEST_F(MailControllerTest, DeletedMiddlePageFreesItsSlotAndKeepsTheOrder) {
    makeMail({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // The stamps decide which page follows a deleted one: C's 200 is above A's 100, so C becomes
    // current.
    page(0)->il_LastActivated = 100;
    page(2)->il_LastActivated = 200;
    QPointer<frm_Page> third = page(2);
    pages->of_PageActivate(*page(1));
    ASSERT_EQ(pages->of_GetCurrentPageIndex(), 1);

    boxes.answer(MsgNo);
    // Answering No to the question deletes nothing and returns -1.
    EXPECT_EQ(pages->of_PageDelete(true), -1);
    EXPECT_EQ(pages->of_GetPageCount(), 3);
    boxes.answer(MsgYes);
    EXPECT_EQ(pages->of_PageDelete(true), 0);
    EXPECT_EQ(boxes.keys(), QStringList({"msg_SureToDeletepage", "msg_SureToDeletepage"}));
    // The question names the page being deleted.
    EXPECT_TRUE(boxes.shown()[0].text.contains("'B'"));
    EXPECT_EQ(pages->pageTitles(), QStringList({"A", "C"}));
    EXPECT_EQ(pages->of_GetCurrentPage(), third.data());

    answerText(QStringLiteral("D"));
    // The new page D gets B's freed slot yet goes to the end of the order.
    ASSERT_EQ(pages->of_PageNew({}), 1);
    EXPECT_EQ(pages->pageTitles(), QStringList({"A", "C", "D"}));

    // The answer lists slots in the new order: slots 1, 0, 2 are D, A and C, which gives D, A, C.
    mailParts.orderAnswers.push_back(QList<int>({1, 0, 2}));
    ASSERT_EQ(pages->of_PageChangeOrder(), 0);
    EXPECT_EQ(mailParts.orderCaption, platform::messageText("msg_PageOrder"));
    EXPECT_EQ(mailParts.orderTitles, QStringList({"A", "C", "D"}));
    // A keeps slot 0, C slot 2, and D slot 1, which B had held.
    EXPECT_EQ(mailParts.orderSlots, QList<int>({0, 2, 1}));
    // D, the newest page, is current at index 2 when the dialog opens.
    EXPECT_EQ(mailParts.orderCurrent, 2);
    EXPECT_EQ(pages->pageTitles(), QStringList({"D", "A", "C"}));

    // The saved order is the order shown.
    const QString file = box("Inbox") + QStringLiteral("Order.qlo");
    answerChooser(file);
    ASSERT_EQ(pages->of_MailSave(false), 0);
    ASSERT_EQ(pages->of_MailClose(true, false), 0);
    ASSERT_EQ(pages->of_MailOpen(file, {}), 0);
    EXPECT_EQ(pages->pageTitles(), QStringList({"D", "A", "C"}));
}

TEST_F(MailControllerTest, OrderDialogReordersThePagesOfTheMail) {
    makeMail({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
    // Uses the program's real order dialog in place of the canned answers, driven by the modal
    // answer below.
    mailParts.realOrder = &programParts;
    dialogs.answerModal([](QDialog &dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("frm_ListOrder"));
        EXPECT_EQ(dialog.windowTitle(), platform::messageText("msg_PageOrder"));
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("lst_List"));
        // Three to the top gives Three, One, Two; then One, now in row 1, goes to the bottom,
        // giving Three, Two, One.
        list->setCurrentRow(2);
        dialog.findChild<QPushButton *>(QStringLiteral("cmd_ToTop"))->click();
        list->setCurrentRow(1);
        dialog.findChild<QPushButton *>(QStringLiteral("cmd_ToBottom"))->click();
        dialog.findChild<QPushButton *>(QStringLiteral("cmd_OK"))->click();
        return dialog.result();
    });
    ASSERT_EQ(pages->of_PageChangeOrder(), 0);
    EXPECT_EQ(pages->pageTitles(), QStringList({"Three", "Two", "One"}));
    EXPECT_TRUE(IsMailChanged());

    const QString file = box("Inbox") + QStringLiteral("Reordered.qlo");
    answerChooser(file);
    ASSERT_EQ(pages->of_MailSave(false), 0);
    ASSERT_EQ(pages->of_MailClose(true, false), 0);
    ASSERT_EQ(pages->of_MailOpen(file, {}), 0);
    EXPECT_EQ(pages->pageTitles(), QStringList({"Three", "Two", "One"}));

    // A cancelled dialog leaves the order alone.
    dialogs.answerModal([](QDialog &dialog) {
        dialog.findChild<QPushButton *>(QStringLiteral("cmd_ToTop"))->click();
        dialog.findChild<QPushButton *>(QStringLiteral("cmd_Cancel"))->click();
        return dialog.result();
    });
    // Cancel returns -1 even after a move inside the dialog, and the pages keep their order.
    EXPECT_EQ(pages->of_PageChangeOrder(), -1);
    EXPECT_EQ(pages->pageTitles(), QStringList({"Three", "Two", "One"}));
}

TEST_F(MailControllerTest, CancelledFirstTitleLeavesAnOpenMailWithoutPages) {
    // Cancelling the first page's title still leaves a mail open, with no pages and no current
    // page.
    cancelDialog();
    command("mn_file_New_Click");
    EXPECT_TRUE(pages->of_HasMail());
    EXPECT_EQ(pages->of_GetPageCount(), 0);
    EXPECT_EQ(pages->of_GetCurrentPage(), nullptr);
    EXPECT_EQ(dialogs.modalsShown(), QStringList({"frm_TextInput"}));

    // An empty name is no name either.
    answerText(QStringLiteral("   "));
    // A title of spaces only counts as no title and adds no page.
    EXPECT_EQ(pages->of_PageNew({}), -1);
    EXPECT_EQ(pages->of_GetPageCount(), 0);
}

TEST_F(MailControllerTest, CloseQuestionCancelKeepsEverythingNoDiscards) {
    makeMail({QStringLiteral("Keep"), QStringLiteral("Me")});
    ASSERT_TRUE(IsMailChanged());
    const QString workFolder = pages->of_GetWorkDir();

    // Cancel keeps the pages on screen, the changed flag and the work folder.
    boxes.answer(MsgCancel);
    command("mn_file_Close_Click");
    ASSERT_EQ(boxes.keys(), QStringList({"msg_SaveMailBeforeContinue"}));
    EXPECT_EQ(boxes.shown()[0].buttons, platform::MsgButtons::YesNoCancel);
    EXPECT_EQ(pages->pageTitles(), QStringList({"Keep", "Me"}));
    EXPECT_TRUE(page(0)->isVisible());
    EXPECT_TRUE(IsMailChanged());
    EXPECT_TRUE(QDir(workFolder).exists());

    // No discards the mail without saving and removes its work folder.
    boxes.answer(MsgNo);
    command("mn_file_Close_Click");
    EXPECT_FALSE(pages->of_HasMail());
    EXPECT_FALSE(IsMailChanged());
    EXPECT_FALSE(QDir(workFolder).exists());
    // Closing shows no picture dialog.
    EXPECT_EQ(dialogs.modalsShown().count("frm_Picture"), 0);
}

TEST_F(MailControllerTest, RenamedPageKeepsItsTitleOnCancelOrSameText) {
    makeMail({QStringLiteral("Spring")});
    ClearMailChanged();
    // A cancelled dialog and the same text leave the mail unchanged.
    cancelDialog();
    command("mn_Page_Title_Click");
    answerText(QStringLiteral("Spring"));
    command("mn_Page_Title_Click");
    EXPECT_FALSE(IsMailChanged());
    // The surrounding spaces are trimmed from the new title.
    answerText(QStringLiteral("  Summer "));
    command("mn_Page_Title_Click");
    EXPECT_EQ(pages->pageTitles(), QStringList({"Summer"}));
    EXPECT_TRUE(IsMailChanged());
}

TEST_F(MailControllerTest, TemplateOpensAsANewMailAndIsSavedElsewhere) {
    makeMail({QStringLiteral("Card")});
    const QString templateFile = box("Template") + QStringLiteral("Birthday.qlo");
    // Answers the question whether to save into the template folder.
    boxes.answer(MsgYes); // save into the template folder
    answerChooser(templateFile);
    ASSERT_EQ(pages->of_MailSaveAs(), 0);
    ASSERT_EQ(pages->of_MailClose(true, false), 0);
    boxes.clear();

    answerChooser(templateFile);
    answerText(QStringLiteral("For Anna"));
    // The template opens as a new mail whose single page takes the queued title; no page is
    // current yet.
    ASSERT_EQ(pages->of_MailNewWithTemplate(), 0);
    EXPECT_TRUE(pages->of_IsTemplate());
    EXPECT_EQ(pages->of_GetCurrentPageIndex(), -1);
    EXPECT_EQ(pages->pageTitles(), QStringList({"For Anna"}));
    EXPECT_TRUE(IsMailChanged());

    // The first save of a mail made from a template goes through Save As.
    const QString mine = box("Inbox") + QStringLiteral("Anna.qlo");
    answerChooser(mine);
    // A plain save of a mail made from a template asks for a name through Save As, leaving the
    // template file as it was.
    ASSERT_EQ(pages->of_MailSave(false), 0);
    EXPECT_EQ(pages->of_GetMailFileName(), mine);
    EXPECT_FALSE(pages->of_IsTemplate());
    EXPECT_TRUE(QFile::exists(templateFile));
    EXPECT_TRUE(boxes.keys().isEmpty());
}

TEST_F(MailControllerTest, DeleteAsksThenRemovesTheMailFile) {
    makeMail({QStringLiteral("Bye")});
    const QString file = box("Inbox") + QStringLiteral("Bye.qlo");
    answerChooser(file);
    ASSERT_EQ(pages->of_MailSave(false), 0);

    boxes.answer(MsgNo);
    // No keeps the file and returns -1.
    EXPECT_EQ(pages->of_MailDelete(), -1);
    EXPECT_TRUE(QFile::exists(file));
    boxes.answer(MsgYes);
    EXPECT_EQ(pages->of_MailDelete(), 0);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(pages->of_HasMail());
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("Sure to delete mail ''") + file + QStringLiteral("''?"));
    EXPECT_EQ(boxes.shown()[0].defaultButton, 2);
}

// The main window with an open two-page mail, as the user sees the screen.
TEST_F(MailControllerTest, Screenshot) {
    makeMail({QStringLiteral("Hello Gran"), QStringLiteral("Our Garden")});
    activate(page(0));
    answerText(QStringLiteral("Dear Gran"));
    command("mn_object_Title_Click");
    activate(page(1));
    answerChooser(
        writePicture(pages->of_GetWorkDir() + QStringLiteral("rose.png"), QColor(200, 40, 60)));
    command("mn_object_picture_Click");
    answerText(QStringLiteral("Our roses"));
    command("mn_object_Title_Click");
    settle();

    // A screen-sized image in a plain colour, onto which each window is drawn at its own position.
    QImage screen(QGuiApplication::primaryScreen()->geometry().size(), QImage::Format_RGB32);
    screen.fill(QColor(90, 110, 130));
    QPainter painter(&screen);
    const QList<QWidget *> shown = {page(0), page(1), window.get()};
    for (QWidget *top : shown) {
        const QPixmap shot = top->grab();
        const QPoint at = top->geometry().topLeft();
        // The pages are drawn first and the main window last, so it lies on top of them.
        if (top != window.get()) {
            // The pages' title bars, which the offscreen platform does not draw.
            painter.fillRect(QRect(at - QPoint(0, 22), QSize(shot.width(), 22)),
                             QColor(60, 70, 90));
            painter.setPen(Qt::white);
            painter.drawText(at + QPoint(6, -6), top->windowTitle());
        }
        painter.drawPixmap(at, shot);
    }
    painter.end();
    EXPECT_TRUE(screen.save(QStringLiteral(QUILLO_MAIL_SCREENSHOT) + QStringLiteral(".png")));

    // Kept beside the picture, to be opened in the program itself.
    const QString sample = QStringLiteral(QUILLO_MAIL_SCREENSHOT) + QStringLiteral(".qlo");
    // Removing the old sample first makes the existence check prove that this Save As wrote the
    // file.
    QFile::remove(sample);
    answerChooser(sample);
    EXPECT_EQ(pages->of_MailSaveAs(), 0);
    EXPECT_TRUE(QFile::exists(sample));
}

} // namespace
