/*
 * Works the real chooser window through its widgets as a user does: mouse clicks on buttons and
 * rows, keys, typed text, and drag-and-drop events sent straight to widgets. The helpers find
 * children by object name and click rows at their on-screen rectangles. ChooserWindowTest::choose
 * queues a handler for the chooser, optionally a second for the next modal window it opens, then
 * calls choosePicture; the tests check its return value, gv_DialogResult, the message boxes
 * recorded by the fixture and the order windows were shown.
 */
#include "ChooserTestSupport.h"
#include "controls/lmPic.h"
#include "document/DeliveryRecord.h"
#include "picture/ChoosePicture.h"
#include "picture/frm_Picture.h"
#include "util/ProgramValues.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>

namespace {

// Records a non-fatal failure naming the widget when it is missing, but still returns the null
// pointer to the caller.
template <typename T> T *child(QDialog &dialog, const char *name) {
    T *widget = dialog.findChild<T *>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

void click(QDialog &dialog, const char *button) {
    QTest::mouseClick(child<QPushButton>(dialog, button), Qt::LeftButton);
}

// Clicks the row of a list as a user does.
void clickRow(QListWidget *list, const QString &text) {
    // The row must match exactly once; the ASSERT returns from this helper only, not from the
    // test.
    const QList<QListWidgetItem *> items = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << text.toStdString();
    // Scrolled into view first so the row's visual rectangle falls inside the viewport the click
    // is sent to.
    list->scrollToItem(items[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(items[0]).center());
}

// Opens the folder entry of dir_Directory whose path is given, with the keyboard.
void openFolder(QDialog &dialog, const QString &path) {
    // Each folder entry keeps its full path in Qt::UserRole, so entries are matched by path rather
    // than by shown text.
    auto *folders = child<QListWidget>(dialog, "dir_Directory");
    for (int i = 0; i < folders->count(); ++i)
        if (folders->item(i)->data(Qt::UserRole).toString() == path) {
            // Focus and current row are set before Return so the entry is opened through the
            // keyboard.
            folders->setFocus();
            folders->setCurrentRow(i);
            QTest::keyClick(folders, Qt::Key_Return);
            return;
        }
    // Reached only when no entry holds the path.
    ADD_FAILURE() << "no folder entry " << path.toStdString();
}

// Texts in list order, unsorted, so assertions also check the order shown.
QStringList rows(QListWidget *list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

void dropFile(QWidget *target, const QString &file) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // The drop is sent only if the target accepted the drag enter, as a real drag would need.
    ASSERT_TRUE(enter.isAccepted());
    // QDropEvent takes a QPointF where QDragEnterEvent takes a QPoint.
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

class ChooserWindowTest : public choosertest::ChooserTest {
protected:
    void SetUp() override {
        // No sound card is needed to try a sound.
        qputenv("QUILLO_AUDIO", "null");
        // The variable is set before the shared setup, so it is in place before any chooser runs.
        ChooserTest::SetUp();
    }
    // Runs the chooser as its callers do, with the handler working the window.
    // nested answers a modal window the chooser opens.
    QString choose(const QString &request, std::function<void(QDialog &)> work,
                   testing_support::RecordingDialogs::ModalHandler nested = {}) {
        // The chooser's handler is queued first and the nested one second, the order the windows
        // open; modalsShown later confirms that order.
        dialogs.answerModal([work](QDialog &dialog) {
            work(dialog);
            return dialog.result();
        });
        if (nested) dialogs.answerModal(nested);
        return choosePicture(request, workFolder(), false);
    }
};

TEST_F(ChooserWindowTest, AUserOpensAFolderLooksForAWordAndChoosesAPicture) {
    // Answers the "Look For" window by typing two comma-separated words and pressing OK.
    const auto lookFor = [](QDialog &filter) {
        EXPECT_EQ(filter.windowTitle(), "Look For");
        auto *words = filter.findChild<QLineEdit *>("txt_Words");
        words->clear();
        QTest::keyClicks(words, "night, moon");
        QTest::mouseClick(filter.findChild<QPushButton *>("cmd_OK"), Qt::LeftButton);
        return filter.result();
    };
    const QString result = choose(
        "Picture",
        [this](QDialog &dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Choose a Picture or File Attachment");
            auto *files = child<QListWidget>(dialog, "lst_FileList");
            // The starting folder shows ten files, and OK stays disabled until one is chosen.
            EXPECT_EQ(files->count(), 10);
            EXPECT_FALSE(child<QPushButton>(dialog, "cmd_OK")->isEnabled());

            // Opening Backgrounds updates the file list, the category box and the drive box
            // together.
            openFolder(dialog, user("Picture/Backgrounds/"));
            EXPECT_EQ(rows(files), QStringList({"Paper Hearts.gif", "Starry Night.jpg"}));
            EXPECT_EQ(child<QComboBox>(dialog, "cmb_Category")->currentText(), "Backgrounds");
            EXPECT_EQ(child<QComboBox>(dialog, "drv_Drive")->currentText(), "My Folders");

            // The words from Look For are copied into txt_Filter; only "Starry Night.jpg" matches
            // "night", so "Paper Hearts.gif" is hidden.
            click(dialog, "cmd_Filter");
            EXPECT_EQ(child<QLineEdit>(dialog, "txt_Filter")->text(), "night, moon");
            EXPECT_EQ(rows(files), QStringList({"Starry Night.jpg"}));

            clickRow(files, "Starry Night.jpg");
            // Clicking a row fills txt_File with the file's full path and fills the size and time
            // stamp labels.
            EXPECT_EQ(child<QLineEdit>(dialog, "txt_File")->text(),
                      user("Picture/Backgrounds/Starry Night.jpg"));
            EXPECT_TRUE(child<QLabel>(dialog, "lbl_FileSize")->text().startsWith("File Size: "));
            EXPECT_TRUE(child<QLabel>(dialog, "lbl_FileTimeStamp")->text().startsWith("(20"));
            click(dialog, "cmd_OK");
        },
        lookFor);
    EXPECT_EQ(result, user("Picture/Backgrounds/Starry Night.jpg"));
    // gv_DialogResult is 1 after OK and 0 after Cancel, as the captions test checks.
    EXPECT_EQ(gv_DialogResult.toInt(), 1);
    EXPECT_EQ(dialogs.modalsShown(), QStringList({"frm_Picture", "frm_PictureFilter"}));
}

// Each row gives the caption and the state of the zoom box, the file name box and the drop target
// for one request.
TEST_F(ChooserWindowTest, CaptionsAndSwitchesFollowTheRequest) {
    const struct {
        const char *request;
        const char *caption;
        const char *tile;
        bool tileEnabled;
        bool nameEditable;
        bool dropsShown;
    } cases[] = {
        {"ATTACHMENT;OPEN", "Open a File Attachment", "&Tile", false, false, true},
        {"MUSIC!", "Choose Music", "&Tile", false, false, true},
        {"Sound", "Choose a Sound", "&Mute", true, false, true},
        {"BackgroundPicture", "Choose a Background Picture", "&Tile", true, false, true},
        {"MailInbox;SaveAs;", "Specify a Mail File Name", "&Tile", false, true, false},
        {"TemplateLife", "Choose a Mail Template", "&Tile", false, false, true},
        // A mail to open may be named by a typed or pasted path.
        {"MailInbox!", "Choose a Mail", "&Tile", false, true, true},
        {"MailSent!", "Choose a Mail", "&Tile", false, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.request);
        const QString result = choose(c.request, [&c](QDialog &dialog) {
            EXPECT_EQ(dialog.windowTitle(), c.caption);
            auto *zoom = child<QCheckBox>(dialog, "chk_Zoom");
            EXPECT_EQ(zoom->text(), c.tile);
            EXPECT_EQ(zoom->isEnabled(), c.tileEnabled);
            // nameEditable is compared with the box not being read-only; only SaveAs and the "!"
            // mail requests allow typing.
            EXPECT_EQ(!child<QLineEdit>(dialog, "txt_File")->isReadOnly(), c.nameEditable);
            // The drop target is hidden only in the SaveAs row.
            EXPECT_EQ(child<QLabel>(dialog, "pic_DragDrop")->isVisible(), c.dropsShown);
            click(dialog, "cmd_Cancel");
        });
        EXPECT_TRUE(result.isEmpty());
        EXPECT_EQ(gv_DialogResult.toInt(), 0);
    }
}

TEST_F(ChooserWindowTest, ChoosingAReportAsAnAttachmentGivesTheAttachmentText) {
    choosertest::writeFile(user("Private/Report.doc"), "report");
    const QString result = choose("Attachment;Open", [](QDialog &dialog) {
        clickRow(child<QListWidget>(dialog, "lst_FileList"), "Report.doc");
        click(dialog, "cmd_OK");
    });
    // Choosing a non-picture for attaching gives "[Attachment]", a picture path, a blank line and
    // the file path, both copied into the work folder with an ATT_ prefix; the picture is named
    // after the file with a .jpg extension.
    EXPECT_EQ(result, "[Attachment]" + workFolder() + "ATT_Report.jpg\r\n\r\n" + workFolder() +
                          "ATT_Report.doc");
    EXPECT_TRUE(QFileInfo::exists(workFolder() + "ATT_Report.jpg"));
}

TEST_F(ChooserWindowTest, SavingTakesATypedNameAndAsksBeforeReplacingWithNoAsDefault) {
    // Return in txt_File accepts the name; the Inbox folder and the .qlo extension are added to
    // the bare word.
    QString result = choose("MailInbox;SaveAs;", [](QDialog &dialog) {
        QTest::keyClicks(child<QLineEdit>(dialog, "txt_File"), "Postcard");
        QTest::keyClick(child<QLineEdit>(dialog, "txt_File"), Qt::Key_Return);
    });
    EXPECT_EQ(result, user("Mail/Inbox/Postcard.qlo"));

    choosertest::writeFile(user("Mail/Inbox/Postcard.qlo"), "PK");
    // Saving onto an existing file raises msg_SureToOverwriteFile, recorded by the fixture rather
    // than shown to a user.
    result = choose("MailInbox;SaveAs;" + user("Mail/Inbox/Postcard.qlo"), [this](QDialog &dialog) {
        click(dialog, "cmd_OK");
        ASSERT_EQ(boxes.keys(), QStringList{"msg_SureToOverwriteFile"});
        EXPECT_EQ(boxes.shown()[0].defaultButton, 2);
        EXPECT_TRUE(dialog.isVisible()); // No keeps the chooser open
        click(dialog, "cmd_Cancel");
    });
    EXPECT_TRUE(result.isEmpty());
}

// Drops go through the same checks as a clicked choice: an .mp3 is refused for a Sound request,
// and a .desktop link to a web address names no local file, so each raises its message and
// txt_File stays empty.
TEST_F(ChooserWindowTest, FilesDroppedFromAFileManagerAreCheckedLikeAnyChoice) {
    QTemporaryDir desktop;
    const QString song = desktop.path() + "/Song.mp3";
    const QString ring = desktop.path() + "/Ring.wav";
    const QString link = desktop.path() + "/Shop.desktop";
    choosertest::writeFile(song, "ID3");
    choosertest::writeFile(ring, "RIFF");
    choosertest::writeFile(link, "[Desktop Entry]\nType=Link\nURL=https://example.org/\n");
    const QString result = choose("Sound", [&](QDialog &dialog) {
        QWidget *list = child<QListWidget>(dialog, "lst_FileList")->viewport();
        dropFile(list, song);
        // The drop target label accepts drops as well as the list's viewport.
        dropFile(child<QLabel>(dialog, "pic_DragDrop"), link);
        EXPECT_EQ(boxes.keys(),
                  QStringList({"msg_InvalidFiletype", "msg_FailedToLocateFileFromShortcut"}));
        EXPECT_TRUE(child<QLineEdit>(dialog, "txt_File")->text().isEmpty());
        // Only the wave file passes and fills txt_File, so OK returns it.
        dropFile(list, ring);
        EXPECT_EQ(child<QLineEdit>(dialog, "txt_File")->text(), ring);
        click(dialog, "cmd_OK");
    });
    EXPECT_EQ(result, ring);
}

} // namespace

namespace {

// A mail that went out to only some of its recipients says so where the user finds it in
// the Outbox; one that never started sending shows nothing.
TEST_F(ChooserWindowTest, TheOutboxTellsHowFarAMailWasSent) {
    const QString part = user("Mail/Outbox/Club.qlo");
    const QString waiting = user("Mail/Outbox/Waiting.qlo");
    // Both files are only text starting with "PK", not readable packages, so their rows show file
    // names.
    choosertest::writeFile(part, "PK package");
    choosertest::writeFile(waiting, "PK package");
    // A record for one of the two files only: 40 recipients in total, twelve distinct addresses
    // accepted, then an error noted.
    DeliveryRecord record(part);
    ASSERT_TRUE(record.setTotal(40));
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(record.markAccepted(QStringLiteral("member%1@example.com").arg(i)));
    ASSERT_TRUE(record.noteError(QStringLiteral("The connection dropped")));

    choose("MailOutbox", [this](QDialog &dialog) {
        auto *files = child<QListWidget>(dialog, "lst_FileList");
        auto *delivery = child<QLabel>(dialog, "lbl_Delivery");
        openFolder(dialog, user("Mail/Outbox/"));
        clickRow(files, "Club.qlo");
        // The label combines the accepted count, the total and the last error noted.
        EXPECT_EQ(delivery->text(),
                  QStringLiteral("Sent to 12 of 40, last error: The connection dropped"));
        clickRow(files, "Waiting.qlo");
        // A file with no record leaves the label empty, with no trace of the previous row.
        EXPECT_TRUE(delivery->text().isEmpty());
        click(dialog, "cmd_Cancel");
    });
}

} // namespace
