/*
 * Drives cls_Sound against the fixture's media object, which records every command string sent
 * (read back through sent) and has a clock that advance moves forward. A FakePad stands in for the
 * sound pad and records its opens, closes and stops. The tests cover a new page voice made from
 * the starting recording, insert and overwrite recording, cuts, saving through a temporary file,
 * failed saves, play and seek positions, and keeping and restoring the page voice around another
 * sound. They also cover stops that wait while queued events run.
 */
#include "sound/cls_Sound.h"

#include "SoundTestBase.h"

#include "platform/media/MediaError.h"
#include "sound/cls_MCI.h"
#include "sound/ISoundPad.h"
#include "tests/platform/media/TestSounds.h"

#include <functional>
#include <memory>
#include <QCoreApplication>
#include <QDir>

namespace {

// Records each call cls_Sound makes on the pad; bookmark and hasWindow are the answers the tests
// set before the call.
class FakePad final : public ISoundPad {
public:
    void of_Open(int current, int bookmark) override { opened << qMakePair(current, bookmark); }
    void of_Close() override { ++closed; }
    void of_Stop() override { ++stopped; }
    int of_GetBookmarkPos() const override { return bookmark; }
    bool of_HasWindow() const override { return hasWindow; }

    QList<QPair<int, int>> opened;
    int closed = 0;
    int stopped = 0;
    int bookmark = 0;
    bool hasWindow = true;
};

class SoundTest : public SoundTestBase {
protected:
    // The pad is set at construction, so every test's sound reports its opens and stops to it.
    SoundTest() { sound.of_SetSoundPad(&pad); }
    // Opens a 3 s page voice at the position.
    QString openVoice(int positionMs) {
        const QString file = voice("page voice.wav", threeSeconds);
        EXPECT_EQ(sound.of_Open(file, false, true, 0, 0), 0);
        // The seek goes straight to the device as a millisecond string, so the record and delete
        // calls that follow act at positionMs.
        EXPECT_EQ(sound.device().of_Seek(QString::number(positionMs)), 0);
        return file;
    }
    // Temporary save files are named TMP* in the work folder; an empty list means each save
    // removed its temporary file.
    QStringList leftovers() const { return QDir(work("")).entryList({"TMP*"}, QDir::Files); }

    FakePad pad;
    // Declared after pad, so the sound is destroyed before the pad it points to.
    cls_Sound sound{&media};
};

} // namespace

TEST_F(SoundTest, ANewPageVoiceIsACopyOfTheEmptyStartingRecording) {
    const QString file = sound.of_New(work(""));
    ASSERT_FALSE(file.isEmpty());
    EXPECT_TRUE(QFileInfo(file).fileName().startsWith("snd"));
    EXPECT_TRUE(file.endsWith(".wav"));
    EXPECT_EQ(QFileInfo(file).absolutePath() + '/', work(""));
    const QByteArray starting = bytesOf(cls_Sound::initialFile());
    // 44 bytes is a bare RIFF/WAVE header, so the starting recording holds no samples.
    ASSERT_EQ(starting.size(), 44);
    EXPECT_EQ(bytesOf(file), starting);

    // The copy opens in its own format and records from nothing.
    ASSERT_EQ(sound.of_Open(file, false, true, 0, 0), 0);
    EXPECT_EQ(sent("open "), QStringList{"open waveaudio!" + file + " alias QuilloDevice wait"});
    EXPECT_EQ(sound.of_GetLength(), 0);
    // With a length of 0 there is nothing to cut, so of_Delete returns -1 before any delete
    // command is sent.
    EXPECT_EQ(sound.of_Delete(true), -1) << "nothing to delete";
    EXPECT_TRUE(sent("delete").isEmpty());

    // A voice whose file went missing is put back from the starting recording.
    QFile::remove(file);
    ASSERT_EQ(sound.of_Open(file, false, true, 0, 0), 0);
    EXPECT_EQ(bytesOf(file), starting);
    // The target here is a ".mid" file, and of_CopyInitialFile answers -1.
    EXPECT_EQ(sound.of_CopyInitialFile(work("music.mid"), true), -1);
}

TEST_F(SoundTest, InsertRecordingAtOneSecondMakesFiveSecondsAndSavesThroughATemporaryFile) {
    const QString file = openVoice(1000);
    ASSERT_EQ(sound.of_Record(true), 0);
    // Recording 2000 ms inserted at 1000 ms: the length becomes 3000 + 2000 = 5000 ms and the
    // position 1000 + 2000 = 3000 ms.
    media.advance(2000);
    ASSERT_EQ(sound.of_Stop(), 0);
    EXPECT_EQ(pad.stopped, 1);
    EXPECT_EQ(sound.of_GetLength(), 5000);
    EXPECT_EQ(sound.of_GetPosition(), 3000);
    // The file on disk still holds the original 3 s of samples until of_Save runs.
    EXPECT_EQ(bytesOf(file).size(), 44 + 3 * Rate) << "nothing written before the save";

    media.clear();
    ASSERT_EQ(sound.of_Save(), 0);
    const QStringList saves = sent("save ");
    ASSERT_EQ(saves.size(), 1);
    EXPECT_TRUE(saves[0].startsWith("save QuilloDevice " + work("TMP")));
    EXPECT_TRUE(saves[0].endsWith(".wav"));
    // The expected samples are the first second of the original, 2 s of 0x80 (silence in 8-bit
    // unsigned PCM), then the remaining 2 s of the original.
    EXPECT_EQ(samplesOf(file),
              threeSeconds.left(Rate) + QByteArray(2 * Rate, char(0x80)) + threeSeconds.mid(Rate));
    EXPECT_TRUE(leftovers().isEmpty());
    EXPECT_FALSE(sound.device().of_IsModified());

    // Saving without changes sends nothing.
    media.clear();
    EXPECT_EQ(sound.of_Save(), 0);
    // An unmodified device saves with a result of 0 and no command at all.
    EXPECT_TRUE(media.commands().isEmpty());
}

TEST_F(SoundTest, OverwriteRecordingKeepsTheLength) {
    const QString file = openVoice(1000);
    ASSERT_EQ(sound.of_Record(false), 0);
    // Passing false to of_Record selects overwrite, which the record command carries as
    // "overwrite".
    EXPECT_EQ(sent("record "), QStringList{"record QuilloDevice overwrite"});
    media.advance(2000);
    sound.of_Stop();
    // 2000 ms written over the recording from 1000 ms ends exactly at 3000 ms, so the length is
    // unchanged.
    EXPECT_EQ(sound.of_GetLength(), 3000);
    ASSERT_EQ(sound.of_Save(), 0);
    EXPECT_EQ(samplesOf(file), threeSeconds.left(Rate) + QByteArray(2 * Rate, char(0x80)));
}

TEST_F(SoundTest, DeletingCutsAtThePosition) {
    const struct {
        bool toEnd;
        const char *command;
        QByteArray kept;
    } cases[] = {
        {true, "delete QuilloDevice from 1000 to 3000 wait", threeSeconds.left(Rate)},
        {false, "delete QuilloDevice from 0 to 1000 wait", threeSeconds.mid(Rate)},
    };
    // toEnd true cuts from the position (1000) to the end (3000); false cuts from 0 to the
    // position.
    for (const auto &c : cases) {
        const QString file = openVoice(1000);
        media.clear();
        ASSERT_EQ(sound.of_Delete(c.toEnd), 0);
        EXPECT_EQ(sent("delete "), QStringList{c.command});
        EXPECT_EQ(sound.of_GetLength(), c.toEnd ? 1000 : 2000);
        ASSERT_EQ(sound.of_Save(), 0);
        EXPECT_EQ(samplesOf(file), c.kept);
    }
}

TEST_F(SoundTest, ANewRecordingIsSavedStraightToItsFile) {
    const QString file = test_sounds::write(work("fresh.wav"), {});
    ASSERT_EQ(sound.of_Open(file, false, true, 0, 0), 0);
    ASSERT_EQ(sound.of_Record(true), 0);
    media.advance(500);
    sound.of_Stop();
    media.clear();
    ASSERT_EQ(sound.of_Save(), 0);
    // A file that starts with no samples is saved straight to its own path, with no TMP file; 500
    // ms of recording gives Rate / 2 samples of silence.
    EXPECT_EQ(sent("save "), QStringList{"save QuilloDevice " + file});
    EXPECT_EQ(samplesOf(file), QByteArray(Rate / 2, char(0x80)));
}

TEST_F(SoundTest, AFailedSaveKeepsTheRecordingAndTheOldFile) {
    const QString file = openVoice(1000);
    const QByteArray before = bytesOf(file);
    ASSERT_EQ(sound.of_Record(true), 0);
    media.advance(2000);
    sound.of_Stop();

    // Every save command now fails with a file write error.
    media.failCommands("save ", media::FileWrite); // as on a full disk
    EXPECT_EQ(sound.of_Save(), -1);
    EXPECT_EQ(boxes.keys(), QStringList{"msg_FailedToSaveAudio"});
    EXPECT_EQ(bytesOf(file), before);
    EXPECT_TRUE(leftovers().isEmpty());
    // The device stays modified, so the unsaved 5 s recording is still held in memory.
    EXPECT_TRUE(sound.device().of_IsModified());
    // Opening another sound would close the recording: it is refused instead.
    EXPECT_EQ(sound.of_Open(voice("click.wav", threeSeconds.left(100)), false, false, 0, 0), -1);
    EXPECT_EQ(sound.SoundFile(), file);
    EXPECT_EQ(sound.of_GetLength(), 5000);

    // Once the disk has room again the same recording reaches the file.
    media.failCommands({}, 0);
    ASSERT_EQ(sound.of_Save(), 0);
    EXPECT_EQ(samplesOf(file).size(), 5 * Rate);
}

TEST_F(SoundTest, ContinuingAtTheEndStartsFromTheBeginning) {
    openVoice(0);
    // of_Wind(false) moves the position to the end, 3000 ms.
    ASSERT_EQ(sound.of_Wind(false), 0);
    EXPECT_EQ(sound.of_GetPosition(), 3000);
    media.clear();
    // Play with -1 continues from the current position; at the end it first seeks back to 0.
    ASSERT_EQ(sound.of_Play(-1, true), 0);
    EXPECT_EQ(sent("seek "), QStringList{"seek QuilloDevice to 0"});
    EXPECT_TRUE(sound.of_IsPlaying());
    media.advance(1200);
    EXPECT_EQ(sound.of_GetPosition(), 1200);
    sound.of_Stop();

    // From the middle it goes on where it is.
    media.clear();
    ASSERT_EQ(sound.of_Play(-1, true), 0);
    EXPECT_EQ(sent("seek "), QStringList{"seek QuilloDevice to 1200"});
    // Advancing past the end stops playback at the length, 3000 ms.
    media.advance(5000);
    EXPECT_FALSE(sound.of_IsPlaying());
    EXPECT_EQ(sound.of_GetPosition(), 3000);

    // Play false only positions.
    ASSERT_EQ(sound.of_Play(700, false), 0);
    EXPECT_FALSE(sound.of_IsPlaying());
    EXPECT_EQ(sound.of_GetPosition(), 700);
}

TEST_F(SoundTest, PercentSeeksAreClampedToTheSound) {
    openVoice(0);
    const struct {
        float percent;
        int position;
    } cases[] = {{150.0f, 3000}, {-5.0f, 0}, {50.0f, 1500}, {100.0f, 3000}};
    for (const auto &c : cases) {
        media.clear();
        ASSERT_EQ(sound.of_Seek(c.percent), 0) << c.percent;
        EXPECT_EQ(sent("seek "),
                  QStringList{"seek QuilloDevice to " + QString::number(c.position)});
        EXPECT_EQ(sound.of_GetPosition(), c.position);
        EXPECT_FLOAT_EQ(sound.of_GetRelativePos(), c.position / 30.0f);
    }
}

TEST_F(SoundTest, OpeningTellsThePadAndEditOnlyWaitsForItsWindow) {
    const QString file = voice("page voice.wav", threeSeconds);
    pad.hasWindow = false;
    // With no pad window, of_Open with true as its second argument records the file but sends no
    // open. of_OpenDefault opens it once the window exists and tells the pad (0, 0).
    ASSERT_EQ(sound.of_Open(file, true, true, 0, 0), 0);
    EXPECT_TRUE(sent("open ").isEmpty());
    EXPECT_EQ(sound.SoundFile(), file);
    EXPECT_TRUE(sound.IsWav());
    EXPECT_TRUE(sound.of_IsMainSound());

    pad.hasWindow = true;
    ASSERT_EQ(sound.of_OpenDefault(), 0);
    EXPECT_EQ(sent("open ").size(), 1);
    EXPECT_EQ(pad.opened, (QList<QPair<int, int>>{{0, 0}}));
    ASSERT_EQ(sound.of_OpenDefault(), 0);
    // A second of_OpenDefault on an already open sound sends nothing.
    EXPECT_EQ(sent("open ").size(), 1) << "already open";

    // An empty path is refused with -1.
    EXPECT_EQ(sound.of_Open({}, false, false, 0, 0), -1);
    ASSERT_EQ(sound.of_Close(), 0);
    EXPECT_FALSE(sound.IsWav());
    EXPECT_GE(pad.closed, 1);
}

TEST_F(SoundTest, TheLengthOfAClosedSoundIsReadFromItsFile) {
    const QString file = voice("click.wav", threeSeconds);
    ASSERT_EQ(sound.of_Open(file, false, false, 0, 0), 0);
    ASSERT_EQ(sound.of_Close(), 0);
    // After of_Close the length is still read as 3000 ms, and mode 0 shows the device is not left
    // open.
    EXPECT_EQ(sound.of_GetLength(), 3000);
    EXPECT_EQ(sound.of_GetMode(), 0) << "closed again afterwards";
}

TEST_F(SoundTest, ThePageVoiceIsKeptAroundAnotherSoundAndPlaysOn) {
    const QString file = openVoice(1000);
    // 1000 ms inserted at 1000 ms makes a 4 s voice. Play from 500 plus 300 ms of clock puts the
    // position at 800, and the pad bookmark is 400.
    ASSERT_EQ(sound.of_Record(true), 0);
    media.advance(1000);
    sound.of_Stop();
    ASSERT_EQ(sound.of_Play(500, true), 0);
    media.advance(300);
    pad.bookmark = 400;

    ASSERT_EQ(sound.of_KeepStatus(), 0);
    // of_KeepStatus first saves the recording to the file, which now holds 4 * Rate samples.
    EXPECT_EQ(samplesOf(file).size(), 4 * Rate) << "the recording was saved first";
    const QString click = test_sounds::write(work("click.mid"), test_sounds::midi(200, 400));
    ASSERT_EQ(sound.of_Open(click, false, false, 0, 0), 0);
    ASSERT_EQ(sound.of_Play(0, true), 0);
    EXPECT_FALSE(sound.of_IsMainSound());

    pad.opened.clear();
    media.clear();
    ASSERT_EQ(sound.of_RestoreStatus(), 0);
    EXPECT_EQ(sound.SoundFile(), file);
    EXPECT_TRUE(sound.of_IsMainSound());
    // of_RestoreStatus reopens the pad with the kept position and bookmark (800, 400), seeks to
    // 800 and resumes playing.
    EXPECT_EQ(pad.opened, (QList<QPair<int, int>>{{800, 400}}));
    EXPECT_TRUE(sound.of_IsPlaying());
    EXPECT_EQ(sent("seek "), QStringList{"seek QuilloDevice to 800"});
    // Nothing is held any more.
    media.clear();
    // A second restore has nothing kept, so it returns 0 without sending commands.
    EXPECT_EQ(sound.of_RestoreStatus(), 0);
    EXPECT_TRUE(media.commands().isEmpty());
}

TEST_F(SoundTest, AFailedKeepLeavesThePageVoiceToBeKept) {
    openVoice(0);
    ASSERT_EQ(sound.of_Record(true), 0);
    media.advance(100);
    sound.of_Stop();
    media.failCommands("save ", media::FileWrite);
    // When the save fails, of_KeepStatus returns -1. Once saves work again it returns 0, so the
    // voice was still waiting to be kept.
    EXPECT_EQ(sound.of_KeepStatus(), -1);
    media.failCommands({}, 0);
    EXPECT_EQ(sound.of_KeepStatus(), 0) << "still to be kept";
}

// A stop waits for the device to come to rest and lets events run meanwhile; what those
// events do to the sound must not break the wait, nor the wait the sound.
TEST_F(SoundTest, WhileAStopWaitsTheSoundRefusesEveryChangeAndWorksAgainAfterwards) {
    const QString file = openVoice(0);
    ASSERT_EQ(sound.of_Record(true), 0);
    media.advance(500);
    ASSERT_EQ(sound.of_Stop(), 0);
    ASSERT_EQ(sound.of_Play(0, true), 0);
    // The stop that follows is slowed, so the queued lambda runs inside its wait.
    media.slowStop(3);
    QStringList during;
    bool ran = false;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            ran = true;
            EXPECT_TRUE(sound.device().of_IsBusy());
            const int before = media.commands().size();
            // A nested stop returns 0 while the device is busy; every other call returns -1, and
            // only status commands are sent.
            EXPECT_EQ(sound.of_Stop(), 0);
            EXPECT_EQ(sound.of_Open(voice("other.wav", threeSeconds), false, true, 0, 0), -1);
            EXPECT_EQ(sound.of_Close(), -1);
            EXPECT_EQ(sound.of_Play(0, true), -1);
            EXPECT_EQ(sound.of_Record(false), -1);
            EXPECT_EQ(sound.of_Delete(true), -1);
            EXPECT_EQ(sound.of_Wind(true), -1);
            EXPECT_EQ(sound.of_Save(), -1);
            EXPECT_EQ(sound.of_KeepStatus(), -1);
            during = media.commands().mid(before);
        },
        Qt::QueuedConnection);

    ASSERT_EQ(sound.of_Stop(), 0);
    ASSERT_TRUE(ran);
    for (const QString &command : during)
        EXPECT_TRUE(command.startsWith("status ")) << command.toStdString();
    EXPECT_FALSE(sound.device().of_IsBusy());
    EXPECT_EQ(sound.SoundFile(), file);
    EXPECT_EQ(sound.of_GetMode(), cls_MCI::ModeStopped);
    // Three stops reach the pad: the one after recording, the nested one and the outer one.
    EXPECT_EQ(pad.stopped, 3) << "the pad is told of every stop";
    EXPECT_TRUE(boxes.shown().isEmpty());

    // The recording made before the wait is still there to be saved.
    ASSERT_EQ(sound.of_Save(), 0);
    // 500 ms inserted at 0 into 3 s gives 3.5 s of samples.
    EXPECT_EQ(samplesOf(file).size(), 3 * Rate + Rate / 2);
    EXPECT_EQ(sound.of_Play(0, true), 0);
}

TEST_F(SoundTest, AStopOutlivesTheSoundOrItsDeviceEndingWhileItWaits) {
    const struct {
        const char *what;
        // Each case ends the sound from inside the waiting stop, either by destroying it or by
        // unregistering its device.
        std::function<void(std::unique_ptr<cls_Sound> &)> end;
        bool soundLives;
    } cases[] = {
        {"the sound is destroyed", [](std::unique_ptr<cls_Sound> &s) { s.reset(); }, false},
        {"the sound drops its device", [](std::unique_ptr<cls_Sound> &s) { s->of_UnRegister(); },
         true},
    };
    const QString file = voice("page voice.wav", threeSeconds);
    for (const auto &c : cases) {
        auto owned = std::make_unique<cls_Sound>(&media);
        FakePad ownPad;
        owned->of_SetSoundPad(&ownPad);
        ASSERT_EQ(owned->of_Open(file, false, true, 0, 0), 0);
        ASSERT_EQ(owned->of_Play(0, true), 0);
        media.slowStop(3);
        bool ended = false;
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                c.end(owned);
                ended = true;
            },
            Qt::QueuedConnection);

        // A raw pointer is kept because the queued event may reset owned while of_Stop is still
        // running.
        cls_Sound *stopping = owned.get();
        EXPECT_EQ(stopping->of_Stop(), 0) << c.what;
        EXPECT_TRUE(ended) << c.what;
        // A sound that ended during the wait does not report the stop to its pad.
        EXPECT_EQ(ownPad.stopped, 0) << c.what;
        EXPECT_EQ(owned != nullptr, c.soundLives) << c.what;
        // The device that ended closed its alias: the next sound opens on a free one.
        QString reply;
        // A status query on the alias answers NotOpen, so the ended device closed it.
        EXPECT_EQ(media.sendString("status QuilloDevice mode wait", reply), media::NotOpen)
            << c.what;
        if (owned) {
            EXPECT_EQ(owned->of_Open(file, false, true, 0, 0), 0) << c.what;
            EXPECT_EQ(owned->of_GetLength(), 3000) << c.what;
        }
    }
}
