#include "PlayerFixture.h"

#include "platform/media/WaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

namespace {

QString nameOf(const QString &path) {
    return QFileInfo(path).fileName();
}

} // namespace

// A mail of two pages whose first one ("Song") has a voice of one second and this music;
// one.wav and two.wav lie in the work folder, a second of sound each (long enough that each
// plays until the clock moves on).
class PlayerMusic : public PlayerFixture {
protected:
    frm_Page *songWithMusic(const QList<cls_Music::Entry> &entries, int count, bool random) {
        makeMail(box("Inbox") + QStringLiteral("Tunes.qlo"), {"Song", "Quiet"});
        frm_Page *song = pages->of_GetPage(0);
        work = QFileInfo(song->of_GetSoundFile()).absolutePath() + QLatin1Char('/');
        for (const char *name : {"one.wav", "two.wav"})
            EXPECT_EQ(wavefile::write(work + QLatin1String(name), second), 0);
        auto *music = dynamic_cast<cls_Music *>(song->icls_Music);
        EXPECT_NE(music, nullptr);
        music->setEntries(entries);
        music->setPlayCount(count);
        music->setPlayRandom(random);
        EXPECT_EQ(pages->of_MailSave(false), 0);
        EXPECT_EQ(wavefile::write(song->of_GetSoundFile(), second), 0);
        return song;
    }

    // Ends what plays; the poll then starts the next file.
    void playOn() {
        media.advance(60000);
        QTest::qWait(250);
    }

    QString work;
    const media::PcmRecording second{media::voiceFormat(), QByteArray(22050, '\x80')};
};

// A page's music follows its voice for the list's rounds, in list order (random picks need
// three files); stepping away or muting stops it, and a page without music stays silent.
TEST_F(PlayerMusic, PagesPlayTheirMusicAfterTheVoice) {
    frm_Page *song = songWithMusic({{"one.wav", 500}, {"two.wav", 500}}, 2, true);
    ASSERT_FALSE(HasFailure());
    const QString voice = nameOf(song->of_GetSoundFile());
    const QString quietVoice = nameOf(pages->of_GetPage(1)->of_GetSoundFile());

    media.clear();
    frm_QLOPlayer *player = runMail();
    ASSERT_NE(player, nullptr);
    QTest::qWait(250);
    EXPECT_EQ(playedVoices(), QStringList{voice}); // the music waits for the voice
    for (int i = 0; i < 6; ++i)
        playOn();
    EXPECT_EQ(playedVoices(), (QStringList{voice, "one.wav", "two.wav", "one.wav", "two.wav"}));

    // Leaving the page while its music plays: the next page has none.
    QTest::keyClick(player, Qt::Key_Right);
    QTest::keyClick(player, Qt::Key_Left);
    media.clear();
    playOn();
    ASSERT_EQ(playedVoices(), QStringList{"one.wav"});
    QTest::keyClick(player, Qt::Key_Right);
    for (int i = 0; i < 3; ++i)
        playOn();
    EXPECT_EQ(playedVoices(), (QStringList{"one.wav", quietVoice}));

    // Muting stops the music; the sound comes back with the voice and then the music.
    QTest::keyClick(player, Qt::Key_Left);
    playOn();
    media.clear();
    player->tgl_Mute->click();
    EXPECT_FALSE(pages->of_SoundIsPlaying());
    for (int i = 0; i < 3; ++i)
        playOn();
    EXPECT_TRUE(playedVoices().isEmpty());
    player->tgl_Mute->click();
    playOn();
    EXPECT_EQ(playedVoices(), (QStringList{voice, "one.wav"}));

    // Closing the player ends it.
    player->cmd_About->click();
    media.clear();
    for (int i = 0; i < 3; ++i)
        playOn();
    EXPECT_TRUE(playedVoices().isEmpty());
}

// A listed file that is missing, or that lies outside the work folder, is passed over; the
// rest of the list still plays, once for a count of 1.
TEST_F(PlayerMusic, MissingAndOutsideFilesArePassedOver) {
    frm_Page *song = songWithMusic({{"gone.wav", 500}, {"two.wav", 500}}, 1, false);
    ASSERT_FALSE(HasFailure());
    // Beside the work folder, in the shared work root: named after the work folder, and
    // removed again.
    const QString outside = QDir(work).dirName() + QStringLiteral("-one.wav");
    const QString outsidePath = work + QStringLiteral("../") + outside;
    const auto removeOutside = qScopeGuard([&] { QFile::remove(outsidePath); });
    ASSERT_EQ(wavefile::write(outsidePath, second), 0);
    dynamic_cast<cls_Music &>(*song->icls_Music)
        .setEntries({{"gone.wav", 500}, {"../" + outside, 500}, {"two.wav", 500}});
    media.clear();
    ASSERT_NE(runMail(), nullptr);
    for (int i = 0; i < 4; ++i)
        playOn();
    EXPECT_EQ(playedVoices(), (QStringList{nameOf(song->of_GetSoundFile()), "two.wav"}));
}
