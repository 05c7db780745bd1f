/*
 * Checks the folder lists the chooser builds for a request: the Go To entries from gotoEntries,
 * the index startEntry starts on, and the drives list with driveFor placing a folder in it. The
 * fixture's SetUp and TearDown both call forgetFolders, so a folder remembered with rememberFolder
 * in one test never carries into the next. Expected paths are built by appending to home.path()
 * directly, as the fixture's user() does.
 */
#include "picture/ChooserPlaces.h"
#include "ChooserTestSupport.h"

using namespace chooserplaces;

namespace {

class ChooserPlacesTest : public choosertest::ChooserTest {
protected:
    // Maps each place to its gotoText, a bracketed label then the folder, so a whole list is
    // compared in one assertion and a failure prints every entry.
    QStringList texts(const QList<ChooserPlace> &places) {
        QStringList list;
        for (const ChooserPlace &place : places)
            list.append(place.gotoText());
        return list;
    }
};

// A mail request lists its own default first, then the Inbox, Outbox and Sent Items in that order,
// so for MailOutbox the Outbox folder appears twice, as [Default] and as [Outbox].
TEST_F(ChooserPlacesTest, GoToListsTheKindsFolderAndTheMailBoxes) {
    const QString mail = home.path() + "User/Mail/";
    EXPECT_EQ(
        texts(gotoEntries(ChooserRequest::parse("MailOutbox!"))),
        QStringList({"[Default] " + mail + "Outbox/", "[Inbox] " + mail + "Inbox/",
                     "[Outbox] " + mail + "Outbox/", "[Sent Items] " + mail + "Sent Items/"}));
    // Only the first entry is checked: the TemplateLife default sits under the Mail folder, not
    // beside it.
    EXPECT_EQ(texts(gotoEntries(ChooserRequest::parse("TemplateLife"))).first(),
              "[Default] " + mail + "Template/");
    // The Picture kind adds the Inbox after its default, while Message below gets its default
    // alone.
    EXPECT_EQ(
        texts(gotoEntries(ChooserRequest::parse("Picture"))),
        QStringList({"[Default] " + home.path() + "User/Picture/", "[Inbox] " + mail + "Inbox/"}));
    EXPECT_EQ(texts(gotoEntries(ChooserRequest::parse("Message"))),
              QStringList({"[Default] " + home.path() + "User/Message/"}));
    // Compared with whatever systemProgramFolders returns, so the test holds wherever the machine
    // keeps its programs.
    EXPECT_EQ(gotoEntries(ChooserRequest::parse("Application")).first().folder,
              systemProgramFolders().first());
}

// The second argument of gotoEntries is the system sound root. A folder is listed only when it
// holds a wave file itself: root has Bell.wav, theme/stereo/ has Click.WAV (the upper-case
// extension still counts), while theme/ holds only Readme.txt and ogg/ only an .oga file, so
// neither appears.
TEST_F(ChooserPlacesTest, SoundKindOffersTheSystemSoundFoldersThatHoldWaveFiles) {
    QTemporaryDir sounds;
    const QString root = sounds.path() + '/';
    choosertest::writeFile(root + "Bell.wav", "RIFF");
    choosertest::writeFile(root + "theme/stereo/Click.WAV", "RIFF");
    choosertest::writeFile(root + "theme/Readme.txt", "");
    choosertest::writeFile(root + "ogg/Bird.oga", "");
    EXPECT_EQ(texts(gotoEntries(ChooserRequest::parse("Sound"), root)),
              QStringList({"[Default] " + home.path() + "User/Sound/", "[System] " + root,
                           "[System More] " + root + "theme/stereo/"}));

    QTemporaryDir silent;
    // A sound root with no wave files anywhere leaves just the [Default] entry.
    EXPECT_EQ(gotoEntries(ChooserRequest::parse("Sound"), silent.path()).size(), 1);
}

TEST_F(ChooserPlacesTest, TheLastUsedFolderComesLastWhileItHoldsFilesAndBangSelectsIt) {
    QTemporaryDir music;
    const QString folder = music.path() + '/';
    choosertest::writeFile(folder + "Tune.mid", "MThd");
    rememberFolder(ChooserKind::Music, folder);

    const ChooserRequest plain = ChooserRequest::parse("Music");
    const ChooserRequest bang = ChooserRequest::parse("MUSIC!");
    // The remembered folder holds Tune.mid, so it is listed as [Last Used] after the default,
    // giving two entries.
    const QList<ChooserPlace> entries = gotoEntries(bang);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[1].gotoText(), "[Last Used] " + folder);
    // With "!" the start is entry 1, here the last-used folder; without it the start stays on the
    // default at 0.
    EXPECT_EQ(startEntry(bang, entries), 1);
    EXPECT_EQ(startEntry(plain, entries), 0);
    // Kept per kind: the sound kind has no last-used folder.
    EXPECT_EQ(gotoEntries(ChooserRequest::parse("Sound!"), folder + "none/").size(), 1);

    // Once the folder holds no music file, Notes.txt not counting, the last-used entry drops out
    // and "!" falls back to entry 0.
    QFile::remove(folder + "Tune.mid");
    choosertest::writeFile(folder + "Notes.txt", "not music");
    EXPECT_EQ(gotoEntries(bang).size(), 1);
    EXPECT_EQ(startEntry(bang, gotoEntries(bang)), 0);
}

TEST_F(ChooserPlacesTest, BangSelectsTheSecondEntryOfEveryKindWhenTheLastUsedIsListed) {
    QTemporaryDir used;
    const QString folder = used.path() + '/';
    // One folder holding a mail package, a wave file and a GIF, so it can stand as a used folder
    // for every kind in the table.
    choosertest::writeFile(folder + "Old.qlo", "PK");
    choosertest::writeFile(folder + "Hello.wav", "RIFF");
    choosertest::writeFile(folder + "Sky.gif", "GIF89a");
    QTemporaryDir sounds;
    choosertest::writeFile(sounds.path() + "/Bell.wav", "RIFF");

    struct Case {
        const char *request;
        ChooserKind kind;
        int withLastUsed; // the entry selected once a folder of the kind was used
    };
    const Case cases[] = {
        {"MailOutbox!", ChooserKind::MailOutbox, 1}, // the Inbox, second of five
        {"MailInbox!", ChooserKind::MailInbox, 1},
        {"Sound!", ChooserKind::Sound, 1}, // the system sound folder, second of three
        {"Picture!", ChooserKind::Picture, 1},
        {"MailOutbox", ChooserKind::MailOutbox, 0},
        {"Sound", ChooserKind::Sound, 0},
    };
    for (const Case &c : cases) {
        // Cleared before each case so the folder remembered for the previous kind cannot be listed
        // here.
        forgetFolders();
        const ChooserRequest request = ChooserRequest::parse(c.request);
        // With nothing remembered, even a "!" request starts on the default.
        EXPECT_EQ(startEntry(request, gotoEntries(request, sounds.path())), 0) << c.request;
        rememberFolder(c.kind, folder);
        const QList<ChooserPlace> entries = gotoEntries(request, sounds.path());
        EXPECT_GT(entries.size(), 2) << c.request;
        // The last-used folder is always appended at the end, yet with "!" the start is entry 1,
        // the second entry, not this one.
        EXPECT_EQ(entries.constLast().folder, folder) << c.request;
        EXPECT_EQ(startEntry(request, entries), c.withLastUsed) << c.request;
    }
    // Cleared again here as well as in TearDown.
    forgetFolders();
}

TEST_F(ChooserPlacesTest, DrivesAreTheLinuxPlacesAndAFolderBelongsToTheInnermost) {
    const QList<ChooserPlace> places = drives(ChooserRequest::parse("Picture"));
    // For Picture the first three drives are the user's real home, the fixture's User folder
    // labelled "My Folders", and the file system root.
    ASSERT_GE(places.size(), 3);
    EXPECT_EQ(places[0].folder, QDir::homePath() + '/');
    EXPECT_EQ(places[1].folder, home.path() + "User/");
    EXPECT_EQ(places[2].folder, "/");
    EXPECT_EQ(places[1].label, "My Folders");

    // driveFor picks the innermost place holding the path: Backgrounds lies under User, so 1;
    // /etc/ lies only under the root, so 2.
    EXPECT_EQ(driveFor(places, home.path() + "User/Picture/Backgrounds/"), 1);
    EXPECT_EQ(driveFor(places, "/etc/"), 2);
    const QList<ChooserPlace> programs = drives(ChooserRequest::parse("Application"));
    // Application drives include /usr/bin/ as a place of its own, so driveFor lands on an entry
    // whose folder equals it.
    EXPECT_EQ(programs[driveFor(programs, "/usr/bin/")].folder, "/usr/bin/");
}

} // namespace
