/*
 * Tests the audio pad form against a recording media control, a fake pad host, and the recording
 * dialogs and message boxes of the base fixture. Each test opens a voice through cls_Sound with
 * the pad's timer stopped. Refreshes are therefore called by hand, and positions move only when
 * media.advance is called. Results are read from the pad's widgets, from cls_Sound's mode, length
 * and position, from the commands sent to the media, and from saved files measured with the
 * external sox tool. The last test checks the bookmark mark's placement on its own.
 */
#include "sound/frm_sound.h"

#include "SoundPadHostFake.h"
#include "SoundTestBase.h"

#include "controls/lmTgl.h"
#include "platform/MessageBox.h"
#include "RecordingDialogs.h"
#include "sound/cls_MCI.h"
#include "sound/cls_Music.h"
#include "sound/cls_Sound.h"
#include "sound/cls_SoundBookmark.h"
#include "sound/frm_Music.h"
#include "sound/SoundWaveform.h"
#include "tests/platform/media/TestSounds.h"

#include <memory>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace {

// The length in seconds that sox reads from the file's header.
QString soxSeconds(const QString &file) {
    // Runs "sox --i -D", which prints the duration in seconds, and waits up to ten seconds. A
    // timeout or a nonzero exit returns "sox failed", so the comparison fails with readable text.
    // Otherwise the number is printed with two decimals, e.g. 3 becomes "3.00".
    QProcess sox;
    sox.start(QStringLiteral("sox"), {QStringLiteral("--i"), QStringLiteral("-D"), file});
    if (!sox.waitForFinished(10000) || sox.exitCode() != 0) return QStringLiteral("sox failed");
    return QString::number(sox.readAllStandardOutput().trimmed().toDouble(), 'f', 2);
}

class AudioPadTest : public SoundTestBase {
protected:
    // The host is attached once, before any test hands the pad a sound.
    AudioPadTest() { pad.of_SetHost(&host); }

    // Opens file as the page voice with the pad shown, its timer left to the test.
    void open(const QString &file, int bookmark = 0) {
        // The timer is stopped after showing, so no timer-driven refresh moves the pad between the
        // test's own steps.
        pad.show();
        pad.tm_Timer->stop();
        pad.of_SetSoundClass(&sound, &music);
        // The last argument is the bookmark in milliseconds; one test passes 9000.
        ASSERT_EQ(sound.of_Open(file, true, true, 0, bookmark), 0);
    }
    static void click(lmTgl *toggle) { QTest::mouseClick(toggle, Qt::LeftButton); }
    // A toggle counts as pressed whenever its Value is nonzero.
    static bool down(const lmTgl *toggle) { return toggle->Value() != 0; }

    SoundPadHostFake host;
    testing_support::RecordingDialogs dialogs;
    cls_Sound sound{&media};
    cls_Music music;
    // pad is declared last, so it is destroyed before the host, sound and music it was given.
    frm_sound pad;
};

TEST_F(AudioPadTest, RecordsInsertsAtTheBookmarkAndCutsBack) {
    const QString file = sound.of_New(work(""));
    open(file);
    // The label reads position:length in seconds with one decimal, so an empty new file shows
    // "0.0:0.0".
    EXPECT_EQ(pad.la_Position->text(), "0.0:0.0");

    click(pad.tgl_RecordInsert);
    EXPECT_TRUE(down(pad.tgl_RecordInsert));
    EXPECT_EQ(sound.of_GetMode(), cls_MCI::ModeRecording);
    EXPECT_GE(host.changes, 1) << "recording marks the mail changed";
    media.advance(2000);
    click(pad.tgl_Stop);
    EXPECT_FALSE(down(pad.tgl_RecordInsert));
    EXPECT_TRUE(down(pad.tgl_Stop));
    pad.of_Refresh();
    EXPECT_EQ(pad.la_Position->text(), "2.0:2.0");

    // The bookmark at 1 s, the position away at the end, then back to the bookmark.
    ASSERT_EQ(sound.of_Seek(50), 0);
    pad.cmd_SetBookmark->click();
    EXPECT_EQ(pad.of_GetBookmarkPos(), 1000);
    pad.cmd_Next->click();
    EXPECT_EQ(sound.of_GetPosition(), 2000);
    pad.cmd_GotoBookmark->click();
    EXPECT_EQ(sound.of_GetPosition(), 1000);

    // Pressing the record toggle again releases it and stops.
    click(pad.tgl_RecordInsert);
    // Inserting for 1000 ms at position 1000 makes the length 2000 + 1000 = 3000 and leaves the
    // position at 1000 + 1000 = 2000, as checked below.
    media.advance(1000);
    click(pad.tgl_RecordInsert);
    EXPECT_FALSE(down(pad.tgl_RecordInsert));
    EXPECT_NE(sound.of_GetMode(), cls_MCI::ModeRecording);
    EXPECT_EQ(sound.of_GetLength(), 3000);
    EXPECT_EQ(sound.of_GetPosition(), 2000);
    ASSERT_EQ(pad.of_Save(), 0);
    EXPECT_EQ(soxSeconds(file), "3.00");

    // Cutting after the position asks first (No preselected) and resets the bookmark.
    boxes.answer(platform::MsgYes);
    // The cut after position 2000 removes the last 1000 ms of 3000, so the saved file measures
    // "2.00".
    pad.cmd_Delete_1->click();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].key, "msg_SureToDeleteAudioAfter");
    EXPECT_EQ(boxes.shown()[0].defaultButton, 2);
    EXPECT_EQ(pad.of_GetBookmarkPos(), 0);
    ASSERT_EQ(pad.of_Save(), 0);
    EXPECT_EQ(soxSeconds(file), "2.00");

    // No keeps the sound.
    ASSERT_EQ(sound.of_Seek(50), 0);
    // 50 percent of the 2000 ms left is 1000 ms; with No answered, the cut before it removes
    // nothing.
    boxes.answer(platform::MsgNo);
    pad.cmd_Delete_0->click();
    EXPECT_EQ(boxes.shown().last().key, "msg_SureToDeleteAudioBefore");
    EXPECT_EQ(sound.of_GetLength(), 2000);
}

TEST_F(AudioPadTest, OverwriteKeepsTheLengthAndCutsAtTheEdgesDoNothing) {
    const QString file = voice("voice.wav", threeSeconds);
    open(file);
    ASSERT_EQ(sound.of_Seek(0), 0);
    click(pad.tgl_RecordOverwrite);
    media.advance(1000);
    click(pad.tgl_Stop);
    EXPECT_EQ(sound.of_GetLength(), 3000);
    ASSERT_EQ(pad.of_Save(), 0);
    // One second of overwrite replaces the first Rate samples with the 0x80 silence value. The
    // rest of the original follows unchanged, so the length stays 3000.
    EXPECT_EQ(samplesOf(file), QByteArray(Rate, char(0x80)) + threeSeconds.mid(Rate));

    // Cutting before the start and cutting after the end have nothing to remove, so neither asks a
    // question and the length stays 3000.
    pad.cmd_Prev->click();
    pad.cmd_Delete_0->click();
    pad.cmd_Next->click();
    pad.cmd_Delete_1->click();
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(sound.of_GetLength(), 3000);
}

TEST_F(AudioPadTest, PlayStopsAtTheEndAndReleasesPlay) {
    open(voice("voice.wav", threeSeconds));
    click(pad.tgl_Play);
    EXPECT_TRUE(down(pad.tgl_Play));
    EXPECT_TRUE(sound.of_IsPlaying());
    EXPECT_FALSE(pad.cmd_Delete_0->isEnabled()) << "no cutting while playing";
    media.advance(1500);
    pad.of_Refresh();
    // 1500 ms of a 3000 ms voice puts the position slider at 50.
    EXPECT_EQ(pad.sld_Pos->value(), 50);
    EXPECT_TRUE(pad.pic_Play->isVisible());

    // This takes playback 500 ms past the end. The next refresh must notice the end, release Play
    // and press Stop.
    media.advance(2000);
    pad.of_Refresh();
    EXPECT_FALSE(down(pad.tgl_Play));
    EXPECT_TRUE(down(pad.tgl_Stop));
    EXPECT_FALSE(sound.of_IsPlaying());
    pad.of_Refresh();
    EXPECT_FALSE(sound.of_IsPlaying()) << "it does not start over";
    EXPECT_EQ(pad.la_Position->text(), "3.0:3.0");
    EXPECT_TRUE(pad.pic_Ready->isVisible());

    // Play again from the end starts at the beginning; Play released stops.
    click(pad.tgl_Play);
    EXPECT_TRUE(sound.of_IsPlaying());
    EXPECT_EQ(sound.of_GetPosition(), 0);
    click(pad.tgl_Play);
    EXPECT_FALSE(sound.of_IsPlaying());
    EXPECT_FALSE(down(pad.tgl_Play));
}

TEST_F(AudioPadTest, ABrokenVoiceFileGivesOneMessageAndPlayComesBackUp) {
    const QString broken = work("Voice.wav");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A RIFF header with no format or data chunks, which of_Open rejects with -1 and one message.
    file.write("RIFF\x04\x00\x00\x00WAVE"); // 12 bytes: a header and nothing after it
    file.close();
    pad.show();
    pad.tm_Timer->stop();
    pad.of_SetSoundClass(&sound, &music);
    EXPECT_EQ(sound.of_Open(broken, true, true, 0, 0), -1);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.keys().value(0), "msg_FailedToOpenAudioDevice");

    // Refreshes, showing the pad again and pressing Play do not try the file again.
    for (int i = 0; i < 10; ++i)
        pad.of_Refresh();
    pad.hide();
    pad.show();
    pad.tm_Timer->stop();
    click(pad.tgl_Play);
    EXPECT_FALSE(down(pad.tgl_Play)) << "a failed play lets Play up";
    for (int i = 0; i < 10; ++i)
        pad.of_Refresh();
    EXPECT_FALSE(down(pad.tgl_Play));
    EXPECT_EQ(boxes.shown().size(), 1) << boxes.keys().join(' ').toStdString();
    EXPECT_EQ(sent("open ").size(), 2) << "the one open tries twice, and nothing after it";
}

TEST_F(AudioPadTest, ASecondMusicTestEndsTheFirstAndClosingTheMailAfterItIsSafe) {
    voice("first.wav", threeSeconds);
    voice("second.wav", threeSeconds);
    // The page's list is held by a unique_ptr so the test can free it while the dialog still plays
    // from it.
    auto pageMusic = std::make_unique<cls_Music>();
    pageMusic->of_Register(work("page.txt"));
    pageMusic->setEntries({{"first.wav", 3000}, {"second.wav", 3000}});
    pad.show();
    pad.tm_Timer->stop();
    pad.of_SetSoundClass(&sound, pageMusic.get());
    dialogs.answerModal([&](QDialog &dialog) {
        // The reference cast throws if some other dialog is shown modally, so a wrong dialog fails
        // the test.
        auto &musicDialog = dynamic_cast<frm_Music &>(dialog);
        musicDialog.spn_Repeat->setValue(1);
        bool secondAsked = false;
        // The clock runs only between start and stop around playRange, so its 1 ms ticks are what
        // move the media 20 ms at a time while the range plays.
        QTimer clock;
        clock.setInterval(1);
        QObject::connect(&clock, &QTimer::timeout, [&] {
            media.advance(20);
            const qsizetype plays = sent("play ").size();
            if (plays == 1 && !secondAsked) {
                secondAsked = true;
                // With the first play command seen, this starts entry 1 while entry 0 is still
                // playing; the second must replace the first.
                musicDialog.playRange(1, 1, false); // a double-click while the first plays
            } else if (plays == 2 && pageMusic) {
                // The mail closes while the second test plays.
                pad.of_ReleaseMusic(pageMusic.get());
                pageMusic.reset();
            }
        });
        clock.start();
        musicDialog.playRange(0, 0, false);
        clock.stop();
        return musicDialog.result();
    });
    pad.cmd_Music->click();
    const QStringList opened = sent("open waveaudio!");
    // Two opens and two plays show that the second test took over and that nothing ran after the
    // list was freed.
    ASSERT_EQ(opened.size(), 2) << opened.join('\n').toStdString();
    EXPECT_TRUE(opened[0].contains("first.wav"));
    EXPECT_TRUE(opened[1].contains("second.wav")) << "the first gave way to the second";
    EXPECT_EQ(sent("play ").size(), 2);
    EXPECT_FALSE(pageMusic);
    EXPECT_FALSE(sound.of_IsPlaying());
    EXPECT_FALSE(pad.cmd_Music->isEnabled());
    EXPECT_TRUE(boxes.shown().isEmpty()) << "nothing is asked of a list that went";
}

TEST_F(AudioPadTest, ABookmarkBeyondTheLengthGoesToTheEnd) {
    open(voice("voice.wav", threeSeconds), 9000);
    // The bookmark is kept as given, even past the 3000 ms length, and is only clamped to the end
    // when used.
    EXPECT_EQ(pad.of_GetBookmarkPos(), 9000);
    pad.cmd_GotoBookmark->click();
    EXPECT_EQ(sound.of_GetPosition(), 3000);
    EXPECT_EQ(pad.of_GetBookmarkPos(), 3000);
}

TEST_F(AudioPadTest, OnlyWaveFilesCanBeRecordedCutOrCompressed) {
    const struct {
        const char *name;
        QByteArray bytes;
        bool editable;
    } cases[] = {
        {"voice.wav", QByteArray(), true},
        {"tune.mid", test_sounds::midi(500, 1000), false},
        {"song.mp3", test_sounds::silentMp3(40), false},
    };
    for (const auto &c : cases) {
        // An empty byte array selects the wave voice helper, while the MIDI and MP3 cases write
        // their own bytes.
        const QString file = c.bytes.isEmpty() ? voice(c.name, threeSeconds)
                                               : test_sounds::write(work(c.name), c.bytes);
        open(file);
        pad.of_Refresh();
        for (QWidget *editing :
             std::initializer_list<QWidget *>{pad.tgl_RecordInsert, pad.tgl_RecordOverwrite,
                                              pad.cmd_Delete_0, pad.cmd_Delete_1, pad.cmd_Compress})
            EXPECT_EQ(editing->isEnabled(), c.editable)
                << c.name << " " << qPrintable(editing->objectName());
        EXPECT_TRUE(pad.tgl_Play->isEnabled()) << c.name;
        // Only wave files get waveform levels; the others leave the list empty.
        EXPECT_EQ(pad.pic_Waveform->levels().isEmpty(), !c.editable) << c.name;
        // Closing after each case makes the next open start without the previous file loaded.
        sound.of_Close();
    }
}

TEST_F(AudioPadTest, PlayOnlyHidesRecordingAndCuttingAndMovesHelp) {
    // Help's position is captured with the pad in normal mode, before play-only is turned on.
    const QPoint helpAtEdge = [this] {
        open(voice("voice.wav", threeSeconds));
        return pad.cmd_Help->pos();
    }();
    EXPECT_TRUE(pad.tgl_RecordInsert->isVisible());
    host.playOnly = true;
    // Handing the sound class over again makes the pad apply the host's playOnly flag.
    pad.of_SetSoundClass(&sound, &music);
    for (QWidget *editing : std::initializer_list<QWidget *>{
             pad.tgl_RecordInsert, pad.tgl_RecordOverwrite, pad.cmd_Delete_0, pad.cmd_Delete_1})
        EXPECT_FALSE(editing->isVisible()) << qPrintable(editing->objectName());
    // With the editing controls hidden, Help moves into the place of the first record toggle.
    EXPECT_EQ(pad.cmd_Help->pos(), pad.tgl_RecordInsert->pos());
    EXPECT_NE(pad.cmd_Help->pos(), helpAtEdge);
}

TEST_F(AudioPadTest, MusicCompressionAndHelpButtons) {
    const QString file = voice("voice.wav", threeSeconds);
    open(file);
    EXPECT_EQ(pad.lbl_Music->text(), "0");

    // The music dialog edits the page's list; the count follows.
    voice("song.wav", threeSeconds.left(Rate));
    music.of_Register(work("page.txt"));
    dialogs.answerModal([this](QDialog &dialog) {
        auto &musicDialog = dynamic_cast<frm_Music &>(dialog);
        musicDialog.addFile(work("song.wav"));
        musicDialog.cmd_OK->click();
        return musicDialog.result();
    });
    pad.cmd_Music->click();
    EXPECT_EQ(dialogs.modalsShown(), QStringList{"frm_Music"});
    EXPECT_EQ(music.MusicCount(), 1);
    EXPECT_EQ(music.MusicLength(1), 1000);
    EXPECT_EQ(pad.lbl_Music->text(), "1");
    // The page voice is back in the pad after the dialog measured the new file.
    EXPECT_EQ(sound.SoundFile(), file);

    // Compression gets the recording as saved.
    ASSERT_EQ(sound.of_Seek(0), 0);
    click(pad.tgl_RecordInsert);
    media.advance(1000);
    click(pad.tgl_Stop);
    // Inserting 1000 ms into a 3000 ms recording gives 4 seconds. sox reading "4.00" shows the pad
    // saved before handing the file to the host.
    pad.cmd_Compress->click();
    EXPECT_EQ(host.compressed, QStringList{file});
    EXPECT_EQ(soxSeconds(file), "4.00");

    pad.cmd_Help->click();
    EXPECT_EQ(host.help, QStringList{"AudioPad"});

    // A deleted page's list is let go before it is freed.
    pad.of_ReleaseMusic(&music);
    pad.of_Refresh();
    EXPECT_FALSE(pad.cmd_Music->isEnabled());
    EXPECT_TRUE(pad.lbl_Music->text().isEmpty());
}

TEST_F(AudioPadTest, TheWaveformShowsTheRecording) {
    // Loud for a second, then silent.
    QByteArray samples = test_sounds::noise(Rate);
    samples += QByteArray(2 * Rate, char(0x80));
    open(voice("voice.wav", samples));
    ASSERT_EQ(sound.of_Seek(50), 0);
    pad.cmd_SetBookmark->click();
    // Moving the position to 20 percent after setting the bookmark at 50 shows that the mark
    // follows the bookmark, not the position.
    ASSERT_EQ(sound.of_Seek(20), 0);
    pad.of_Refresh();
    const QList<float> levels = pad.pic_Waveform->levels();
    // There is one level for each pixel column of the waveform.
    ASSERT_EQ(levels.size(), pad.pic_Waveform->width());
    const int third = int(levels.size() / 3);
    // The two columns on each side of the one-third boundary are skipped, so a column that mixes
    // noise and silence does not decide either check.
    EXPECT_GT(*std::max_element(levels.begin(), levels.begin() + third - 2), 0.5f);
    EXPECT_EQ(*std::max_element(levels.begin() + third + 2, levels.end()), 0.0f);

    // The bookmark's mark stands under the middle of the line.
    const QRect wave = pad.pic_Waveform->geometry();
    EXPECT_NEAR(pad.pic_Bookmark->geometry().center().x(), wave.center().x(), 1);
    // The mark sits two pixels below the waveform's bottom edge.
    EXPECT_EQ(pad.pic_Bookmark->y(), wave.bottom() + 2);
    const QString shot = QStringLiteral(QUILLO_AUDIO_PAD_SCREENSHOT);
    ASSERT_TRUE(pad.grab().save(shot));
}

TEST(SoundBookmark, TheMarkIsCentredOnItsPlaceAlongTheLine) {
    const QLine line(10, 50, 210, 50);
    const struct {
        float position;
        int length;
        int left;
    } cases[] = {
        {0, 1000, 5}, {500, 1000, 105},  {1000, 1000, 205},
        {500, 0, 5},  {2000, 1000, 205}, // beyond the length: at the end
    };
    for (const auto &c : cases)
        EXPECT_EQ(cls_SoundBookmark::markLeft(line, 10, c.position, c.length), c.left)
            << c.position << " of " << c.length;
}

} // namespace
