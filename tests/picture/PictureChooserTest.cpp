/*
 * Tests PictureChooser, the model behind the chooser window, against the user library that
 * ChooserTest provides. of_Init reads a request made of a kind, optional ";" parts such as a mode
 * and a path, and an optional trailing "!". From it the chooser sets its folder, categories, file
 * patterns and goto entries. Selections, filters, patterns and drops then change the list and the
 * choice. accept turns the choice into a result: a path, or for other files an "[Attachment]" text
 * naming a picture and a copy, both made in the work folder. userlibrary::ensureUserFolders makes
 * the user folders and their starter files.
 */
#include "picture/PictureChooser.h"
#include "ChooserTestSupport.h"
#include "picture/UserLibrary.h"
#include "platform/Messages.h"

#include <QLabel>
#include <QRegularExpression>

namespace {

using Preview = PictureChooser::Preview;

class PictureChooserTest : public choosertest::ChooserTest {
protected:
    QLabel icon;
    PictureChooser chooser;
};

TEST_F(PictureChooserTest, FirstStartMakesTheUserFoldersWithTheStarterLibraryOnce) {
    // 0 is success.
    EXPECT_EQ(userlibrary::ensureUserFolders(), 0);
    for (const QString &name : userlibrary::folderNames())
        EXPECT_TRUE(QFileInfo(user(name)).isDir()) << name.toStdString();
    EXPECT_TRUE(QFileInfo::exists(user("Picture/Balloons.gif")));
    EXPECT_TRUE(QFileInfo::exists(user("Picture/Backgrounds/Starry Night.jpg")));
    EXPECT_TRUE(QFileInfo::exists(user("Mail/Template/Birthday.qlo")));
    EXPECT_TRUE(QFileInfo::exists(user("Mail/Template/Preview/Birthday.gif")));

    // A file the user deleted stays deleted; only a missing folder is made again.
    QFile::remove(user("Picture/Balloons.gif"));
    QDir(user("Music")).removeRecursively();
    EXPECT_EQ(userlibrary::ensureUserFolders(), 0);
    EXPECT_FALSE(QFileInfo::exists(user("Picture/Balloons.gif")));
    EXPECT_TRUE(QFileInfo::exists(user("Music/Lullaby.mid")));
}

TEST_F(PictureChooserTest, OpensInTheKindsFolderWithItsCategoriesAndPatterns) {
    chooser.of_Init("Picture", workFolder(), false);
    EXPECT_EQ(chooser.folder(), user("Picture/"));
    EXPECT_EQ(chooser.caption(), "Choose a Picture or File Attachment");
    // The Picture folder itself lists 10 files; Backgrounds is a second category, not part of this
    // list.
    EXPECT_EQ(chooser.files().size(), 10);
    EXPECT_TRUE(chooser.files().contains("Twinkling Star.gif"));
    ASSERT_EQ(chooser.categories().size(), 2);
    EXPECT_EQ(chooser.categories()[1].label, "Backgrounds");
    EXPECT_EQ(chooser.categoryIndex(), 0);
    // The first pattern is picturePattern(), the one used on opening.
    EXPECT_EQ(chooser.patterns().first(), picturePattern());
    // Nothing is chosen yet, so OK and Tile are both off.
    EXPECT_FALSE(chooser.okEnabled());
    EXPECT_FALSE(chooser.tileEnabled());

    chooser.selectCategory(1);
    EXPECT_EQ(chooser.folder(), user("Picture/Backgrounds/"));
    EXPECT_EQ(chooser.files(), QStringList({"Paper Hearts.gif", "Starry Night.jpg"}));
    // Choosing the *.jpg pattern narrows Backgrounds to its single jpg.
    chooser.selectPattern(chooser.patterns().indexOf("*.jpg"));
    EXPECT_EQ(chooser.files(), QStringList({"Starry Night.jpg"}));

    PictureChooser music;
    music.of_Init("Music", workFolder(), false);
    EXPECT_EQ(music.files(), QStringList({"Happy Day.mid", "Little March.mid", "Lullaby.mid"}));
    // The first sound pattern joins all the others, which follow one by one.
    EXPECT_EQ(music.patterns(), QStringList({"*.wav;*.mp3;*.mid;*.midi;*.rmi", "*.wav", "*.mp3",
                                             "*.mid", "*.midi", "*.rmi"}));
}

TEST_F(PictureChooserTest, LookForWordsFilterTheListAndClearTheChoice) {
    chooser.of_Init("Picture", workFolder(), false);
    chooser.selectFile("Flower.jpg");
    ASSERT_TRUE(chooser.okEnabled());
    // Comma-separated words, any one matching and case ignored: "star, HEART" keeps the two files
    // that have either word. Changing the filter drops the current choice.
    chooser.setFilter("star, HEART");
    EXPECT_EQ(chooser.files(), QStringList({"Beating Heart.gif", "Twinkling Star.gif"}));
    EXPECT_TRUE(chooser.chosen().isEmpty());
    EXPECT_FALSE(chooser.okEnabled());
    chooser.setFilter("jpg"); // words are looked for before the extension
    EXPECT_TRUE(chooser.files().isEmpty());
    chooser.setFilter(QString());
    EXPECT_EQ(chooser.files().size(), 10);
}

TEST_F(PictureChooserTest, TheChosenFileShowsItsSizeTimeStampAndPreview) {
    chooser.of_Init("Picture", workFolder(), false);
    EXPECT_EQ(chooser.preview(), Preview::None);
    EXPECT_TRUE(chooser.fileSizeText().isEmpty());

    chooser.selectFile("Balloons.gif");
    EXPECT_EQ(chooser.chosen(), user("Picture/Balloons.gif"));
    EXPECT_EQ(chooser.preview(), Preview::Picture);
    // Kilobytes of 1000 bytes with two decimals; 2500 bytes, for example, read "File Size:
    // 2.50KB".
    const double kilobytes = QFileInfo(chooser.chosen()).size() / 1000.0;
    EXPECT_EQ(chooser.fileSizeText(), "File Size: " + QString::number(kilobytes, 'f', 2) + "KB");
    // The time stamp is in parentheses, as year-month-day and hours:minutes:seconds.
    EXPECT_TRUE(QRegularExpression(R"(^\(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\)$)")
                    .match(chooser.timeStampText())
                    .hasMatch())
        << chooser.timeStampText().toStdString();

    choosertest::writeFile(user("Picture/Report.doc"), "report");
    // The file was written after of_Init, so a refresh is needed before it can be selected.
    chooser.of_Refresh();
    chooser.selectFile("Report.doc");
    // A file that is not a picture is previewed by its icon.
    EXPECT_EQ(chooser.preview(), Preview::Icon);

    PictureChooser messages;
    messages.of_Init("Message", workFolder(), false);
    messages.selectFile("Thank You.rtf");
    EXPECT_EQ(messages.preview(), Preview::Message);

    PictureChooser templates;
    templates.of_Init("TemplateLife", workFolder(), false);
    EXPECT_EQ(templates.files(), QStringList({"Birthday.qlo", "Thank You.qlo"}));
    templates.selectFile("Thank You.qlo");
    EXPECT_EQ(templates.preview(), Preview::Picture);
    // A template is previewed by the .gif of the same base name in the Preview subfolder.
    EXPECT_EQ(templates.previewFile(), user("Mail/Template/Preview/Thank You.gif"));
}

TEST_F(PictureChooserTest, OkGivesThePathOrTheAttachmentAndRemembersTheFolder) {
    chooser.of_Init("Picture", workFolder(), false);
    chooser.selectFile("Sunset.jpg");
    ASSERT_TRUE(chooser.accept(icon));
    EXPECT_EQ(chooser.result(), user("Picture/Sunset.jpg"));
    // Accepting remembers the folder for the Picture kind.
    EXPECT_EQ(chooserplaces::lastUsedFolder(ChooserKind::Picture), user("Picture/"));

    choosertest::writeFile(user("Picture/Backgrounds/Plan.txt"), "plan");
    PictureChooser again;
    again.of_Init("Picture!", workFolder(), false);
    // With a last-used entry listed, "!" starts at the second entry: the Inbox here.
    EXPECT_EQ(again.folder(), user("Mail/Inbox/"));
    again.openFolder(user("Picture/Backgrounds"));
    again.selectFile("Plan.txt");
    ASSERT_TRUE(again.accept(icon));
    // The result is "[Attachment]", the picture's path, two CRLF line breaks, and then the copy's
    // path; both have an "ATT_" prefix in the work folder.
    EXPECT_EQ(again.result(), "[Attachment]" + workFolder() + "ATT_Plan.jpg\r\n\r\n" +
                                  workFolder() + "ATT_Plan.txt");

    PictureChooser third;
    third.of_Init("Picture!", workFolder(), false);
    EXPECT_EQ(third.folder(), user("Mail/Inbox/"));
    // The last goto entry is the folder remembered from the previous accept.
    EXPECT_EQ(third.gotoEntries().constLast().folder, user("Picture/Backgrounds/"));
    third.selectGoto(int(third.gotoEntries().size()) - 1);
    EXPECT_EQ(third.folder(), user("Picture/Backgrounds/"));

    // A chosen file that went away meanwhile is reported, and nothing is chosen.
    third.selectFile("Plan.txt");
    QFile::remove(user("Picture/Backgrounds/Plan.txt"));
    EXPECT_FALSE(third.accept(icon));
    EXPECT_EQ(boxes.keys(), QStringList{"msg_FailedToLoadFile"});
}

TEST_F(PictureChooserTest, AnyListedFileIsAttachedAndAFailedOneGivesNoResult) {
    // A file with no extension and one with an unknown extension; under Attachment, the first is
    // listed like any other file.
    choosertest::writeFile(user("Private/Notes"), "notes");
    choosertest::writeFile(user("Private/Plan.zzq"), "plan");
    chooser.of_Init("Attachment", workFolder(), false);
    ASSERT_TRUE(chooser.files().contains("Notes"));
    chooser.selectFile("Notes");
    ASSERT_TRUE(chooser.accept(icon));
    EXPECT_EQ(chooser.result(),
              "[Attachment]" + workFolder() + "ATT_Notes.jpg\r\n\r\n" + workFolder() + "ATT_Notes");

    // A folder in the picture's place makes writing it fail. accept then reports two messages,
    // gives no result, and leaves no copy of the file behind.
    ASSERT_TRUE(QDir(workFolder()).mkdir("ATT_Plan.bmp")); // the picture cannot be written
    chooser.selectFile("Plan.zzq");
    EXPECT_FALSE(chooser.accept(icon));
    EXPECT_TRUE(chooser.result().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(workFolder() + "ATT_Plan.zzq"));
    EXPECT_EQ(boxes.keys(),
              QStringList({"msg_FailedToSaveForAttachment", "msg_FailedToAttachFile"}));
}

TEST_F(PictureChooserTest, MailSaveModesTakeATypedNameAndRefuseTheWorkFolder) {
    // Save mode makes the name editable and refuses drops; a typed name gets ".qlo" in the current
    // folder.
    chooser.of_Init("MailInbox;Save", workFolder(), false);
    EXPECT_TRUE(chooser.fileNameEditable());
    EXPECT_FALSE(chooser.dropsAccepted());
    chooser.setChosen("Letter to Ann");
    ASSERT_TRUE(chooser.accept(icon));
    EXPECT_EQ(chooser.result(), user("Mail/Inbox/Letter to Ann.qlo"));

    PictureChooser saveAs;
    choosertest::writeFile(user("Mail/Inbox/Old.qlo"), "PK");
    // SaveAs with a path opens in that file's folder and has it chosen already.
    saveAs.of_Init("MailInbox;SaveAs;" + user("Mail/Inbox/Old.qlo"), workFolder(), false);
    EXPECT_EQ(saveAs.folder(), user("Mail/Inbox/"));
    EXPECT_EQ(saveAs.chosen(), user("Mail/Inbox/Old.qlo"));
    EXPECT_FALSE(saveAs.accept(icon)); // replacing is asked, No by default
    EXPECT_EQ(boxes.keys(), QStringList{"msg_SureToOverwriteFile"});

    boxes.clear();
    // The work folder is refused as a place to save, with its own message and no result.
    saveAs.openFolder(workFolder());
    saveAs.setChosen("Copy");
    EXPECT_FALSE(saveAs.accept(icon));
    EXPECT_EQ(boxes.keys(), QStringList{"msg_TemporaryFilePath"});
    EXPECT_TRUE(saveAs.result().isEmpty());
}

// Every mail kind shares the template dictionary, yet the category shown names the folder
// the chooser opens in: saving a new mail must not seem to go among the templates.
TEST_F(PictureChooserTest, AMailChooserOpensOnTheCategoryOfItsOwnBox) {
    const struct {
        const char *request;
        const char *folder;
        QString label;
    } cases[] = {
        {"MailInbox;SaveAs;", "Mail/Inbox/", platform::messageText("msg_Inbox")},
        {"MailInbox;Open", "Mail/Inbox/", platform::messageText("msg_Inbox")},
        {"MailOutbox;Open", "Mail/Outbox/", platform::messageText("msg_Outbox")},
        {"MailSent;Open", "Mail/Sent Items/", platform::messageText("msg_SentItems")},
        {"TemplateLife;Open", "Mail/Template/", "Template"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.request);
        PictureChooser mail;
        mail.of_Init(c.request, workFolder(), false);
        EXPECT_EQ(mail.folder(), user(c.folder));
        // Category 0 is always the box's own, with its folder.
        ASSERT_EQ(mail.categoryIndex(), 0);
        EXPECT_EQ(mail.categories()[0].label, c.label);
        EXPECT_EQ(mail.categories()[0].folder, user(c.folder));
    }
}

TEST_F(PictureChooserTest, DropsAreCheckedAgainstTheCurrentPattern) {
    chooser.of_Init("Sound", workFolder(), false);
    EXPECT_TRUE(chooser.tileEnabled());
    QTemporaryDir desktop;
    choosertest::writeFile(desktop.path() + "/Song.mp3", "ID3");
    choosertest::writeFile(desktop.path() + "/Ring.wav", "RIFF");
    // Under the Sound kind's current pattern, an mp3 alone is refused and reported.
    EXPECT_FALSE(chooser.drop({desktop.path() + "/Song.mp3"}));
    EXPECT_EQ(boxes.keys(), QStringList{"msg_InvalidFiletype"});
    // With the wav first in the list, the drop succeeds and the wav becomes the choice.
    EXPECT_TRUE(chooser.drop({desktop.path() + "/Ring.wav", desktop.path() + "/Song.mp3"}));
    EXPECT_EQ(chooser.chosen(), desktop.path() + "/Ring.wav");
}

} // namespace
