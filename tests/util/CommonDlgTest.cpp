/*
 * Tests the common-dialog wrapper and the window finder against recording fakes. Each test queues
 * an answer on the dialog recorder, calls the wrapper, then checks both the value returned and the
 * request the wrapper sent. The message-box recorder captures any error the wrapper reports. An
 * answer must be queued before the call it serves; a call with nothing queued behaves as a cancel.
 * Requests and boxes pile up within one test, so indexes such as fileRequests()[1] count every
 * earlier call.
 */
#include "RecordingDialogs.h"
#include "RecordingMessageBox.h"
#include "util/cls_CommonDlg.h"
#include "util/cls_FindWindow.h"
#include "UtilTestSupport.h"

#include <gtest/gtest.h>
#include <QTextEdit>
#include <QWidget>

using namespace util_test;

namespace {

// Members are built in declaration order, so the fake catalogue and both recorders exist before
// m_dlg is constructed.
class CommonDlg : public ::testing::Test {
protected:
    FakeCatalogue m_catalogue;
    testing_support::RecordingMessageBox m_boxes;
    testing_support::RecordingDialogs m_dialogs;
    cls_CommonDlg m_dlg;
};

TEST_F(CommonDlg, OpenChecksTheChosenExtensionAgainstTheFilter) {
    const QString filter = "Pictures (*.gif;*.jpg)|*.gif;*.jpg|All files|*.*";
    QString name = "stale";
    EXPECT_EQ(m_dlg.of_Open("Open", filter, "", name), "") << "cancelled";
    EXPECT_EQ(name, "");
    EXPECT_TRUE(m_boxes.shown().isEmpty()) << "a cancel is no error to report";
    ASSERT_EQ(m_dialogs.fileRequests().size(), 1);
    const platform::FileDialogRequest &request = m_dialogs.fileRequests()[0];
    EXPECT_EQ(request.kind, platform::FileDialogRequest::Kind::Open);
    EXPECT_EQ(request.title, "Open");
    EXPECT_EQ(request.filter, "Pictures (*.gif;*.jpg) (*.gif *.jpg);;All files (*)");

    // The ".JPG" answer passes a filter that lists "*.jpg", so the extension check ignores case,
    // and name receives only the file-name part.
    m_dialogs.answerFile("/m/Photo.JPG");
    EXPECT_EQ(m_dlg.of_Open("Open", filter, "/m/start.gif", name), "/m/Photo.JPG");
    EXPECT_EQ(name, "Photo.JPG");
    EXPECT_EQ(m_dialogs.fileRequests()[1].startPath, "/m/start.gif");

    // "notes.txt" is refused even though the filter's last pair is "*.*". The refusal clears name
    // and shows one critical box carrying the rejected path.
    m_dialogs.answerFile("/m/notes.txt");
    EXPECT_EQ(m_dlg.of_Open("Open", filter, "", name), "");
    EXPECT_EQ(name, "");
    ASSERT_EQ(m_boxes.shown().size(), 1);
    EXPECT_EQ(describe(m_boxes.shown()[0]), box("msg_InvalidFile", platform::MsgIcon::Critical));
    EXPECT_EQ(m_boxes.shown()[0].text, "msg_InvalidFile(/m/notes.txt)");
}

// The folder choice goes through a Save dialog opened on a placeholder file name inside the start
// folder. The result is the confirmed path with its last part cut off, keeping the trailing slash.
TEST_F(CommonDlg, FolderChoiceGivesTheFolderOfTheConfirmedName) {
    m_dialogs.answerFile("/home/u/Pictures/Choose A File Location");
    EXPECT_EQ(m_dlg.of_GetPath("/home/u/", "All files (*)", "Save to"), "/home/u/Pictures/");
    EXPECT_EQ(m_dlg.of_GetPath("/home/u", "", "Save to"), "") << "cancelled";
    const platform::FileDialogRequest &request = m_dialogs.fileRequests()[0];
    EXPECT_EQ(request.kind, platform::FileDialogRequest::Kind::Save);
    EXPECT_EQ(request.startPath, "/home/u/Choose A File Location");
    // The start "/home/u" without a slash yields the same startPath as "/home/u/", so a separator
    // is added only when missing.
    EXPECT_EQ(m_dialogs.fileRequests()[1].startPath, "/home/u/Choose A File Location");
}

TEST_F(CommonDlg, ColourFontAndPrinter) {
    m_dialogs.answerColor(QColor(Qt::red));
    EXPECT_EQ(m_dlg.of_Color("Colour", Qt::blue), QColor(Qt::red));
    EXPECT_FALSE(m_dlg.of_Color("Colour", Qt::blue).isValid()) << "cancelled";

    QTextEdit editor;
    editor.setPlainText("text");
    editor.selectAll();
    QFont chosen("Serif", 21);
    chosen.setBold(true);
    chosen.setStrikeOut(true);
    m_dialogs.answerFont(chosen);
    EXPECT_EQ(m_dlg.of_Font(&editor, "Font"), 0);
    const QTextCharFormat format = editor.textCursor().charFormat();
    EXPECT_EQ(format.fontPointSize(), 21);
    EXPECT_EQ(format.fontWeight(), QFont::Bold);
    EXPECT_TRUE(format.fontStrikeOut());

    QWidget plain;
    const QFont before = plain.font();
    // Four of_Font calls were made, but only three requests were recorded, so the nullptr call
    // returns -1 without opening the dialog.
    EXPECT_EQ(m_dlg.of_Font(&plain, "Font"), -1) << "cancelled";
    EXPECT_EQ(plain.font(), before);
    m_dialogs.answerFont(chosen);
    EXPECT_EQ(m_dlg.of_Font(&plain, "Font"), 0);
    EXPECT_EQ(plain.font().pointSize(), 21);
    EXPECT_EQ(m_dlg.of_Font(nullptr, "Font"), -1);
    EXPECT_EQ(m_dialogs.fontRequests(), 3);

    m_dialogs.answerPrinter(true);
    EXPECT_EQ(m_dlg.of_Printer(), 0);
    // The first printer call consumes the queued true; the second has nothing queued and reports
    // -1.
    EXPECT_EQ(m_dlg.of_Printer(), -1);
}

// The finder compares a prefix of the caption without regard to case and only considers windows
// that have been shown.
TEST(FindWindow, ByTheStartOfTheCaptionWithoutCase) {
    QWidget player;
    player.setWindowTitle("Quillo Player - letter.qlo");
    QWidget hidden;
    hidden.setWindowTitle("Quillo Hidden");
    player.show();
    const cls_FindWindow finder;
    EXPECT_EQ(finder.of_Find("quillo player"), &player);
    EXPECT_EQ(finder.of_Find("Quillo Hidden"), nullptr) << "never shown";
    EXPECT_EQ(finder.of_Find("letter"), nullptr) << "the caption must begin with it";
}

} // namespace
