/*
 * Tests the checks in chooserchecks. typeAllowed matches a file against semicolon-separated
 * patterns, or against its execute permission. acceptDropped follows desktop links to local files
 * and then checks the type. saveName completes a typed name with a folder and a default extension.
 * acceptSave refuses the work folder and internal names, and asks before replacing a file. Each
 * refusal shows one message, captured by ChooserTest's boxes recorder, whose keys, icons and texts
 * the tests compare. A refusal gives an empty string from the name checks and -1 from acceptSave.
 */
#include "picture/ChooserChecks.h"
#include "ChooserTestSupport.h"
#include "platform/MessageBox.h"

#include <QUrl>

using namespace chooserchecks;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

class ChooserChecksTest : public choosertest::ChooserTest {
protected:
    // By default each file holds "x", so it exists and is not empty.
    QString file(const QString &name, const QByteArray &contents = "x") {
        const QString path = folder.path() + '/' + name;
        choosertest::writeFile(path, contents);
        return path;
    }
    QTemporaryDir folder;
};

TEST(ChooserChecks, TypeNeedsAnExtensionThePatternNames) {
    const struct {
        const char *file;
        const char *pattern;
        bool allowed;
    } cases[] = {
        {"/s/Ding.wav", "*.wav", true},
        {"/s/DING.WAV", "*.wav", true},
        {"/s/Song.mp3", "*.wav", false},
        {"/s/a.av", "*.wav", false}, // a part of a pattern's extension is no match
        {"/s/Tune.midi", "*.wav;*.mp3;*.mid;*.midi;*.rmi", true},
        {"/d/Report.doc", "*.*", true},
        {"/d/README", "*.*", false},
        {"/d/README", "*.wav", false},
        {"/d/.hidden", "*.*", false},
    };
    // With the third argument false, only the extension decides. A match ignores letter case and
    // needs the pattern's whole extension, and "*.*" needs an extension to be there at all.
    for (const auto &c : cases)
        EXPECT_EQ(typeAllowed(c.file, c.pattern, false), c.allowed) << c.file << " " << c.pattern;
}

TEST_F(ChooserChecksTest, ProgramsPassByTheirPermissionNotTheirName) {
    const QString program = file("tool");
    const QString script = file("notes.txt");
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    EXPECT_TRUE(typeAllowed(program, "*", true));
    EXPECT_FALSE(typeAllowed(script, "*", true));
}

TEST_F(ChooserChecksTest, DroppedFilesAreFollowedAndCheckedWithTheirMessages) {
    const QString wave = file("Ding.wav");
    const QString mp3 = file("Song.mp3");
    const QString webLink = file("Site.desktop", "[Desktop Entry]\nType=Link\nName=Site\n"
                                                 "URL=https://example.org/\n");
    const QString fileLink =
        file("Ding link.desktop", "[Desktop Entry]\nType=Link\nName=Ding\nURL=" +
                                      QUrl::fromLocalFile(wave).toEncoded() + "\n");
    const QString goneLink =
        file("Gone.desktop", "[Desktop Entry]\nType=Link\nURL=file:///no/such.wav\n");
    const QString windowsLink = file("Ding.lnk", "L\0\0\0");

    EXPECT_EQ(acceptDropped(wave, "*.wav", false), wave);
    // A link to a local file resolves to its target, and the target is then checked against the
    // pattern.
    EXPECT_EQ(acceptDropped(fileLink, "*.wav", false), wave);
    EXPECT_TRUE(boxes.shown().isEmpty());

    const struct {
        QString file;
        const char *key;
    } refused[] = {{mp3, "msg_InvalidFiletype"},
                   {webLink, "msg_FailedToLocateFileFromShortcut"},
                   {goneLink, "msg_FailedToLocateFileFromShortcut"},
                   {windowsLink, "msg_FailedToLocateFileFromShortcut"}};
    for (const auto &r : refused) {
        boxes.clear();
        EXPECT_TRUE(acceptDropped(r.file, "*.wav", false).isEmpty()) << r.file.toStdString();
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown()[0].key, r.key);
        EXPECT_EQ(boxes.shown()[0].icon, MsgIcon::Exclamation);
        // The message names the dropped file itself, not the file a link points to.
        EXPECT_TRUE(boxes.shown()[0].text.contains(QFileInfo(r.file).fileName()));
    }
}

TEST_F(ChooserChecksTest, TypedSaveNamesGetTheirFolderAndDefaultExtension) {
    const QString here = folder.path() + '/';
    // A missing default extension is added, an existing one is not doubled, and a full path
    // overrides the given folder.
    EXPECT_EQ(saveName("Letter", here, "qlo", "*.qlo"), here + "Letter.qlo");
    EXPECT_EQ(saveName("Letter.qlo", here, "qlo", "*.qlo"), here + "Letter.qlo");
    EXPECT_EQ(saveName(here + "Notes.rtf", "/elsewhere/", "rtf", "*.rtf"), here + "Notes.rtf");
    EXPECT_TRUE(boxes.shown().isEmpty());

    // Bad characters and a missing folder give msg_InvalidFileName. No default extension with
    // "*.*", or an extension the pattern refuses, gives msg_InvalidFiletype, in the order of the
    // calls.
    EXPECT_TRUE(saveName("bad*name", here, "qlo", "*.qlo").isEmpty());
    EXPECT_TRUE(saveName("/no/such/folder/a.qlo", here, "qlo", "*.qlo").isEmpty());
    EXPECT_TRUE(saveName("Notes", here, "", "*.*").isEmpty());
    EXPECT_TRUE(saveName("Letter.doc", here, "qlo", "*.qlo").isEmpty());
    EXPECT_EQ(boxes.keys(), QStringList({"msg_InvalidFileName", "msg_InvalidFileName",
                                         "msg_InvalidFiletype", "msg_InvalidFiletype"}));
}

TEST_F(ChooserChecksTest, SaveRefusesTheWorkFolderAndInternalFilesAndAsksBeforeReplacing) {
    const QString inWork = workFolder() + "Saved.qlo";
    // A path in the work folder is refused whether or not the file already exists.
    EXPECT_EQ(acceptSave(inWork, workFolder()), -1); // not even a new file there
    choosertest::writeFile(inWork, "old");
    EXPECT_EQ(acceptSave(inWork, workFolder()), -1);
    // This internal name is refused with its own message, msg_InternalFileName, even though it
    // lies outside the work folder.
    EXPECT_EQ(acceptSave(file("$QLO$_Mail.ini"), workFolder()), -1);
    EXPECT_EQ(boxes.keys(), QStringList({"msg_TemporaryFilePath", "msg_TemporaryFilePath",
                                         "msg_InternalFileName"}));

    boxes.clear();
    EXPECT_EQ(acceptSave(folder.path() + "/New.qlo", workFolder()), 0);
    EXPECT_TRUE(boxes.shown().isEmpty());

    const QString existing = file("Letter.qlo");
    // With no answer set, the recorder gives the default, and acceptSave returns -1.
    EXPECT_EQ(acceptSave(existing, workFolder()), -1); // unanswered: the default No
    boxes.answer(platform::MsgYes);
    EXPECT_EQ(acceptSave(existing, workFolder()), 0);
    ASSERT_EQ(boxes.shown().size(), 2);
    for (const platform::MessageBoxRequest &box : boxes.shown()) {
        EXPECT_EQ(box.key, "msg_SureToOverwriteFile");
        EXPECT_EQ(box.buttons, MsgButtons::YesNo);
        EXPECT_EQ(box.defaultButton, 2);
        EXPECT_EQ(box.icon, MsgIcon::Question);
    }
}

} // namespace
