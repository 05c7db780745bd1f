#include "PlayerFixture.h"

#include "platform/media/WaveFile.h"

#include <QFileInfo>
#include <QTest>
#include <QToolButton>

namespace {

QString nameOf(const QString &path) {
    return QFileInfo(path).fileName();
}

} // namespace

// A page's music follows its voice for the list's rounds, in list order (random picks need
// three files); stepping away or muting stops it, and a page without music stays silent.
TEST_F(PlayerFixture, PagesPlayTheirMusicAfterTheVoice) {
    const QString mail = box("Inbox") + QStringLiteral("Tunes.qlo");
    makeMail(mail, {"Song", "Quiet"});
    frm_Page *song = pages->of_GetPage(0);
    const QString work = QFileInfo(song->of_GetSoundFile()).absolutePath() + QLatin1Char('/');
    // A second of sound each, so each plays until the clock moves on.
    const media::PcmRecording second(media::voiceFormat(), QByteArray(22050, '\x80'));
    for (const char *name : {"one.wav", "two.wav"})
        ASSERT_EQ(wavefile::write(work + QLatin1String(name), second), 0);
    auto *music = dynamic_cast<cls_Music *>(song->icls_Music);
    ASSERT_NE(music, nullptr);
    music->setEntries({{"one.wav", 500}, {"two.wav", 500}});
    music->setPlayCount(2);
    music->setPlayRandom(true);
    ASSERT_EQ(pages->of_MailSave(false), 0);
    ASSERT_EQ(wavefile::write(song->of_GetSoundFile(), second), 0);

    // Each advance ends what plays; the poll then starts the next file.
    const auto playOn = [this] {
        media.advance(60000);
        QTest::qWait(250);
    };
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
