/*
 * Tests how cls_Music stores a page's music list in the [Music] section of the page file, the
 * helpers that order random test rounds, and the frm_Music dialog that edits the list. MusicTest
 * writes a page file with two unrelated sections before each test and reads values back through a
 * fresh cls_Profile. This checks both the stored keys and that the other sections survive.
 * MusicDialogTest adds a one-entry list, a fake host that supplies chosen files, and a
 * three-second song.wav. Dialog edits are checked in the list widget before OK, and in cls_Music
 * after it.
 */
#include "sound/cls_Music.h"

#include "SoundPadHostFake.h"
#include "SoundTestBase.h"

#include "document/cls_Profile.h"
#include "platform/MessageBox.h"
#include "sound/cls_Sound.h"
#include "sound/frm_Music.h"
#include "sound/MusicTestOrder.h"

#include <optional>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

namespace {

class MusicTest : public SoundTestBase {
protected:
    MusicTest() {
        QFile page(pageFile());
        EXPECT_TRUE(page.open(QIODevice::WriteOnly));
        // The [Page] and [Later] sections are checked later to show that writing music leaves them
        // intact.
        page.write("[Page]\r\nText=Hello\r\n[Later]\r\nKept=1\r\n");
    }
    QString pageFile() const { return work("page1.txt"); }
    QString read(const QString &key) const {
        // A new profile each time reads from the file on disk, not from any state held by the
        // cls_Music under test.
        cls_Profile file;
        file.of_Register(pageFile());
        return file.of_Read("Music", key);
    }
    // This plants a [Music] section written by hand, so reading can be tested on keys cls_Music
    // itself would not write.
    void writeMusicSection(const QString &lines) {
        cls_Profile file;
        file.of_Register(pageFile());
        ASSERT_EQ(file.of_WriteSection("Music", lines), 0);
    }
    QStringList names(const QListWidget &list) const {
        QStringList found;
        for (int row = 0; row < list.count(); ++row)
            found << list.item(row)->text();
        return found;
    }
};

TEST_F(MusicTest, TheListIsStoredAndReadBackExactly) {
    const struct {
        int playCount;
        int stored;
        bool random;
    } cases[] = {{3, 3, true}, {0, 0, false}, {-4, 0, true}};
    for (const auto &c : cases) {
        cls_Music music;
        music.of_Register(pageFile());
        EXPECT_EQ(music.WorkDir(), work(""));
        music.setEntries({{"Tune.mid", 61000}, {"ding.wav", 500}});
        music.setPlayCount(c.playCount);
        music.setPlayRandom(c.random);
        // of_Load(true) writes the list and of_Load(false) reads it, as the checks after each call
        // show.
        ASSERT_EQ(music.of_Load(true), 0);
        EXPECT_EQ(read("PlayCount"), QString::number(c.stored));
        EXPECT_EQ(read("PlayRandom"), c.random ? "-1" : "0");
        EXPECT_EQ(read("MusicCount"), "2");
        EXPECT_EQ(read("Music_2"), "ding.wav");
        EXPECT_EQ(read("Length_1"), "61000");

        cls_Music back;
        back.of_Register(pageFile());
        ASSERT_EQ(back.of_Load(false), 0);
        EXPECT_EQ(back.MusicCount(), 2);
        EXPECT_EQ(back.MusicFile(1), "Tune.mid");
        EXPECT_EQ(back.MusicLength(1), 61000);
        EXPECT_EQ(back.MusicFile(2), "ding.wav");
        EXPECT_EQ(back.MusicLength(2), 500);
        EXPECT_EQ(back.PlayCount(), c.stored);
        EXPECT_EQ(back.PlayRandom(), c.random);
    }
    // The page's other sections stay.
    cls_Profile file;
    file.of_Register(pageFile());
    EXPECT_EQ(file.of_Read("Page", "Text"), "Hello");
    EXPECT_EQ(file.of_Read("Later", "Kept"), "1");
}

TEST_F(MusicTest, AShorterListLeavesNoEntriesOfTheLongerOne) {
    cls_Music music;
    music.of_Register(pageFile());
    music.setEntries({{"a.wav", 1}, {"b.wav", 2}, {"c.wav", 3}});
    ASSERT_EQ(music.of_Load(true), 0);
    music.setEntries({{"a.wav", 1}});
    // Rewriting a one-entry list after a three-entry one must remove Music_2 and Music_3 as well
    // as change the count.
    ASSERT_EQ(music.of_Load(true), 0);
    EXPECT_EQ(read("MusicCount"), "1");
    EXPECT_TRUE(read("Music_3").isEmpty());

    // A page without music has none, and registering empties a list.
    cls_Music none;
    none.of_Register(work("other.txt"));
    ASSERT_EQ(none.of_Load(false), 0);
    EXPECT_EQ(none.MusicCount(), 0);
    int refreshed = 0;
    // Registering a filled list again empties it and calls the sound pad callback exactly once.
    music.SetSoundPad([&] { ++refreshed; });
    music.of_Register(pageFile());
    EXPECT_EQ(music.MusicCount(), 0);
    EXPECT_EQ(refreshed, 1);
}

TEST_F(MusicTest, ForeignSectionsKeepOnlyNamesOfTheWorkFolder) {
    // The lowercase count key is still read, since the fourth entry is reached. Names that leave
    // the work folder are dropped and the remaining entries renumbered from 1. A negative or
    // non-numeric length becomes 0, a negative play count becomes 0, and 1 counts as random.
    writeMusicSection("musiccount=4\nMUSIC_1=../../outside.mid\nMusic_2=song.mid\nLength_2=-9\n"
                      "Music_3=/etc/passwd\nMusic_4=end.wav\nLength_4=abc\nPlayCount=-2\n"
                      "PlayRandom=1");
    cls_Music music;
    music.of_Register(pageFile());
    ASSERT_EQ(music.of_Load(false), 0);
    ASSERT_EQ(music.MusicCount(), 2);
    EXPECT_EQ(music.MusicFile(1), "song.mid");
    EXPECT_EQ(music.MusicLength(1), 0);
    EXPECT_EQ(music.MusicFile(2), "end.wav");
    EXPECT_EQ(music.MusicLength(2), 0);
    EXPECT_EQ(music.PlayCount(), 0);
    EXPECT_TRUE(music.PlayRandom());

    // A count far beyond the entries ends at the first missing one.
    writeMusicSection("MusicCount=2000000000\nMusic_1=one.wav\nLength_1=5");
    ASSERT_EQ(music.of_Load(false), 0);
    EXPECT_EQ(music.MusicCount(), 1);
}

TEST_F(MusicTest, RandomTestRoundsNeverRepeatTheFileJustPlayed) {
    // Two entries play in list order even when random is asked.
    int previous = -1;
    EXPECT_EQ(musicTestRound(0, 1, true, previous, [] { return 0.0; }), (QList<int>{0, 1}));
    // previous is left at the index of the last file played, so the next round can avoid repeating
    // it.
    EXPECT_EQ(previous, 1);

    // Draws from a fixed sequence: 0.0 -> 0, 0.3 -> 1, 0.9 -> 2 for the last index 2.
    const QList<double> draws{0.0, 0.0, 0.3, 0.3, 0.9, 0.9, 0.9, 0.0};
    int next = 0;
    previous = -1;
    const QList<int> rows =
        musicTestRound(0, 2, true, previous, [&] { return draws[next++ % draws.size()]; });
    EXPECT_EQ(rows, (QList<int>{0, 1, 2}));
    // With previous at 2, the next round must not start with 2, and no two neighbours may be
    // equal.
    const QList<int> again =
        musicTestRound(0, 2, true, previous, [&] { return draws[next++ % draws.size()]; });
    EXPECT_EQ(again.size(), 3);
    EXPECT_NE(again.first(), 2) << "the last file of a round is not played again at once";
    for (int i = 1; i < again.size(); ++i)
        EXPECT_NE(again[i], again[i - 1]);

    // A play count of 0 yields 32767 rounds, while a positive count is used as it is.
    EXPECT_EQ(musicTestRounds(0), 32767);
    EXPECT_EQ(musicTestRounds(4), 4);
}

class MusicDialogTest : public MusicTest {
protected:
    MusicDialogTest() {
        music.of_Register(pageFile());
        music.setEntries({{"Tune.mid", 4000}});
        voice("song.wav", threeSeconds);
    }
    cls_Music music;
    SoundPadHostFake host;
    cls_Sound sound{&media};
};

TEST_F(MusicDialogTest, AddingANameAlreadyListedUpdatesItsLength) {
    frm_Music dialog(music, host, &sound);
    // A repeat of 0 shows as "For Ever". OK waits for a change, and random is disabled with fewer
    // than two entries.
    EXPECT_EQ(dialog.spn_Repeat->text(), "For Ever");
    EXPECT_FALSE(dialog.cmd_OK->isEnabled());
    EXPECT_FALSE(dialog.cx_Random->isEnabled()) << "random needs two entries";

    host.chosen = work("song.wav");
    dialog.cmd_Music->click();
    EXPECT_EQ(host.requests, QStringList{"Music"});
    EXPECT_EQ(names(*dialog.lst_Music), (QStringList{"Tune.mid", "song.wav"}));
    // The length measured from the three-second file, 3000 ms, is kept in the item's UserRole
    // data.
    EXPECT_EQ(dialog.lst_Music->item(1)->data(Qt::UserRole).toInt(), 3000);
    EXPECT_TRUE(dialog.cx_Random->isEnabled());
    EXPECT_TRUE(dialog.cmd_OK->isEnabled());

    // The same name in other letter case is selected, not added again; the new file takes
    // the listed one's place and its length.
    QTemporaryDir elsewhere;
    const QString shorter = elsewhere.filePath("SONG.WAV");
    voice("short.wav", threeSeconds.left(Rate));
    ASSERT_TRUE(QFile::copy(work("short.wav"), shorter));
    dialog.lst_Music->setCurrentRow(0);
    boxes.answer(platform::MsgYes); // replace the work folder's file of that name
    // The work folder's song.wav is overwritten only because Yes is answered. The listed row is
    // then selected and its length becomes 1000.
    dialog.addFile(shorter);
    EXPECT_EQ(boxes.keys(), QStringList{"msg_SureToOverwriteFile"});
    EXPECT_EQ(names(*dialog.lst_Music), (QStringList{"Tune.mid", "song.wav"}));
    EXPECT_EQ(dialog.lst_Music->currentRow(), 1);
    EXPECT_EQ(dialog.lst_Music->item(1)->data(Qt::UserRole).toInt(), 1000);
    EXPECT_EQ(samplesOf(work("song.wav")), threeSeconds.left(Rate));

    // A file from elsewhere is copied into the work folder first.
    const QString outside = elsewhere.filePath("far.wav");
    ASSERT_TRUE(QFile::copy(work("song.wav"), outside));
    host.chosen = outside;
    // A file chosen from outside the work folder is copied into it under its own name before being
    // listed.
    dialog.cmd_Sound->click();
    EXPECT_EQ(host.requests.last(), "Sound");
    EXPECT_TRUE(QFile::exists(work("far.wav")));
    EXPECT_EQ(names(*dialog.lst_Music), (QStringList{"Tune.mid", "song.wav", "far.wav"}));

    // Nothing reaches the list before OK.
    EXPECT_EQ(music.MusicCount(), 1);
    dialog.cmd_OK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(music.MusicCount(), 3);
    EXPECT_EQ(music.MusicFile(3), "far.wav");
    EXPECT_EQ(music.MusicLength(3), 1000);
    // OK writes the three entries into cls_Music and marks the host changed once.
    EXPECT_EQ(host.changes, 1);
}

TEST_F(MusicDialogTest, RemovingAsksAndMovingKeepsLengths) {
    music.setEntries({{"a.wav", 1}, {"b.wav", 2}, {"c.wav", 3}});
    frm_Music dialog(music, host, &sound);
    EXPECT_FALSE(dialog.cmd_Up->isEnabled());
    EXPECT_TRUE(dialog.cmd_Bottom->isEnabled());

    // Bottom moves the selected first entry to the end and keeps it selected, so Down becomes
    // disabled.
    dialog.cmd_Bottom->click();
    EXPECT_EQ(names(*dialog.lst_Music), (QStringList{"b.wav", "c.wav", "a.wav"}));
    EXPECT_EQ(dialog.lst_Music->currentRow(), 2);
    EXPECT_FALSE(dialog.cmd_Down->isEnabled());
    dialog.cmd_Up->click();
    EXPECT_EQ(names(*dialog.lst_Music), (QStringList{"b.wav", "a.wav", "c.wav"}));
    dialog.cmd_Top->click();
    EXPECT_EQ(names(*dialog.lst_Music), (QStringList{"a.wav", "b.wav", "c.wav"}));

    // No (the default) keeps the entry; Yes removes it and selects the one now there.
    dialog.lst_Music->setCurrentRow(2);
    // The first click is answered with the default No, so all three entries stay.
    dialog.cmd_Delete->click();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, "Sure to remove ''c.wav'' from your list?");
    EXPECT_EQ(boxes.shown()[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(boxes.shown()[0].defaultButton, 2);
    EXPECT_EQ(dialog.lst_Music->count(), 3);
    boxes.answer(platform::MsgYes);
    dialog.cmd_Delete->click();
    EXPECT_EQ(names(*dialog.lst_Music), (QStringList{"a.wav", "b.wav"}));
    // Removing the last row selects the row that is now last.
    EXPECT_EQ(dialog.lst_Music->currentRow(), 1);

    dialog.spn_Repeat->setValue(5);
    dialog.cx_Random->setChecked(true);
    dialog.show();
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(QUILLO_MUSIC_DIALOG_SCREENSHOT)));
    dialog.cmd_OK->click();
    EXPECT_EQ(music.MusicCount(), 2);
    // The lengths moved with their names, so b.wav keeps 2 in second place.
    EXPECT_EQ(music.MusicLength(2), 2);
    EXPECT_EQ(music.PlayCount(), 5);
    EXPECT_TRUE(music.PlayRandom());
}

TEST_F(MusicDialogTest, CancelKeepsTheListAndClosingAsksFirst) {
    {
        frm_Music dialog(music, host, &sound);
        dialog.addFile(work("song.wav"));
        dialog.cmd_Cancel->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_TRUE(boxes.shown().isEmpty());
    }
    EXPECT_EQ(music.MusicCount(), 1);
    EXPECT_EQ(host.changes, 0);

    // Escape after a change asks; No leaves the list, Yes saves it.
    for (const int answer : {int(platform::MsgNo), int(platform::MsgYes)}) {
        frm_Music dialog(music, host, &sound);
        dialog.addFile(work("song.wav"));
        boxes.clear();
        boxes.answer(answer);
        dialog.reject();
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown()[0].text, "Save changes before continue?");
        EXPECT_EQ(music.MusicCount(), answer == platform::MsgYes ? 2 : 1);
    }
    EXPECT_EQ(host.changes, 1);
}

// A chosen file whose name another file of the work folder has (another page's music) is
// copied over it only when the user says so; the same bytes are listed without asking.
TEST_F(MusicDialogTest, AFileOfATakenNameReplacesItOnlyWhenTheUserSaysSo) {
    QTemporaryDir elsewhere;
    const QString shorter = elsewhere.filePath("song.wav");
    voice("short.wav", threeSeconds.left(Rate));
    ASSERT_TRUE(QFile::copy(work("short.wav"), shorter));
    const QString same = elsewhere.filePath("copy/song.wav");
    ASSERT_TRUE(QDir().mkpath(elsewhere.filePath("copy")));
    ASSERT_TRUE(QFile::copy(work("song.wav"), same));
    struct Case {
        const char *name;
        QString file;
        std::optional<int> answer; // none: nothing is asked
        bool listed;
        QByteArray samples;
    };
    // The order matters: the Yes case runs last because it replaces the work folder's song.wav,
    // which the earlier cases expect to still hold three seconds.
    const Case cases[] = {
        {"No keeps the other file", shorter, platform::MsgNo, false, threeSeconds},
        {"the same bytes", same, std::nullopt, true, threeSeconds},
        {"Yes replaces it", shorter, platform::MsgYes, true, threeSeconds.left(Rate)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        frm_Music dialog(music, host, &sound);
        // Clearing the boxes makes the key check see only this case's question.
        boxes.clear();
        if (c.answer) boxes.answer(*c.answer);
        dialog.addFile(c.file);
        EXPECT_EQ(boxes.keys(), c.answer ? QStringList{"msg_SureToOverwriteFile"} : QStringList());
        if (c.answer) EXPECT_EQ(boxes.shown()[0].defaultButton, 2) << "No is the default";
        EXPECT_EQ(names(*dialog.lst_Music).contains("song.wav"), c.listed);
        EXPECT_EQ(dialog.cmd_OK->isEnabled(), c.listed);
        EXPECT_EQ(samplesOf(work("song.wav")), c.samples);
    }
}

// Testing a list whose file is missing plays nothing and writes no file into the mail.
TEST_F(MusicDialogTest, TestingAMissingFileWritesNothing) {
    music.setEntries({{"gone.wav", 3000}, {"song.wav", 3000}});
    music.setPlayCount(1);
    frm_Music dialog(music, host, &sound);
    // The range 0 to 0 covers only the missing entry, so no play command is sent for either file.
    dialog.playRange(0, 0, false);
    EXPECT_FALSE(QFile::exists(work("gone.wav")));
    EXPECT_TRUE(sent("play ").isEmpty());
    EXPECT_EQ(dialog.lst_Music->item(0)->text(), "gone.wav");
    EXPECT_FALSE(dialog.cmd_OK->isEnabled()) << "testing changes nothing";
}

} // namespace
