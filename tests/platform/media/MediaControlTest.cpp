/*
 * Drives MediaControl through its string commands with a SilentAudio backend whose clock only
 * moves when the test advances it, so positions and lengths come out exact. The fixture keeps a
 * raw pointer to the backend after handing ownership to the control. Through it the fixture steers
 * the clock and reads back the bytes given to play and the last volume. Sounds are written in the
 * voice format, one byte a frame at 22050 a second, into a folder whose name holds a blank. Saved
 * results are read back with wavefile::read and compared byte for byte.
 */
#include "platform/media/MediaControl.h"
#include "platform/media/MediaError.h"
#include "platform/media/MediaService.h"
#include "platform/media/SilentAudio.h"
#include "platform/media/WaveFile.h"

#include "TestSounds.h"

#include <gtest/gtest.h>
#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QtEndian>

using namespace media;

namespace {

// With one byte a frame, t ms spans t * Rate / 1000 bytes; for example, 1000 ms is 22050 bytes.
constexpr int Rate = 22050; // frames a second of the voice format

class MediaControlTest : public ::testing::Test {
protected:
    MediaControlTest() {
        auto backend = std::make_unique<SilentAudio>(true);
        // The pointer is taken before ownership moves into the control and stays valid as long as
        // control lives.
        silent = backend.get();
        control = std::make_unique<MediaControl>(std::move(backend));
        // Every later position check depends on time moving only through advance(), and on the
        // backend keeping what it was asked to play.
        silent->clock().setManual();
        silent->keepPlayed(true);
        QDir(dir.path()).mkdir("my sounds");
    }

    // The reply, after checking the command's result.
    QString send(const QString &command, int expected = NoError) {
        QString reply;
        EXPECT_EQ(control->sendString(command, reply), expected) << command.toStdString();
        return reply;
    }
    QString path(const QString &name) const { return dir.filePath("my sounds/" + name); }
    // A voice-format file of the samples; its path holds blanks.
    QString wave(const QString &name, const QByteArray &samples) const {
        // Writing in the voice format lets a later save be compared byte for byte with these
        // samples.
        wavefile::write(path(name), PcmRecording(voiceFormat(), samples));
        return path(name);
    }
    // Fails the test if the file does not read back or has left the voice format, then yields only
    // the sample bytes.
    QByteArray savedSamples(const QString &file) const {
        PcmRecording recording;
        EXPECT_EQ(wavefile::read(file, recording), NoError);
        EXPECT_EQ(recording.format(), voiceFormat());
        return recording.samples();
    }
    void advance(int ms) { silent->clock().advance(ms); }

    QTemporaryDir dir;
    SilentAudio *silent;
    std::unique_ptr<MediaControl> control;
    // Three seconds is 66150 bytes of noise, so a shifted or dropped region changes the compared
    // bytes.
    const QByteArray threeSeconds = test_sounds::noise(3 * Rate);
};

} // namespace

TEST_F(MediaControlTest, InsertRecordingPutsTheNewSoundAtThePositionAndMovesTheRestOn) {
    const QString file = wave("old voice.wav", threeSeconds);
    // The waveaudio! prefix names the device type before a file path that holds blanks.
    send("open waveaudio!" + file + " alias QuilloDevice wait");
    send("set QuilloDevice time format milliseconds wait");
    EXPECT_EQ(send("status QuilloDevice length wait"), "3000");
    EXPECT_EQ(send("status QuilloDevice mode wait"), "stopped");
    // Seek and record are sent without wait; the recording grows only through advance().
    send("seek QuilloDevice to 1000");
    send("record QuilloDevice insert");
    advance(1200);
    EXPECT_EQ(send("status QuilloDevice mode wait"), "recording");
    // Recording from 1000 ms for 1200 ms puts the position at 1000 + 1200 = 2200.
    EXPECT_EQ(send("status QuilloDevice position wait"), "2200");
    advance(800);
    send("stop QuilloDevice wait");
    // The two seconds recorded lengthen the sound from 3000 to 5000, and the position stays after
    // the inserted part, at 1000 + 2000 = 3000.
    EXPECT_EQ(send("status QuilloDevice length wait"), "5000");
    EXPECT_EQ(send("status QuilloDevice position wait"), "3000");

    send("save QuilloDevice " + path("saved copy.wav"));
    // The expected bytes are the first 22050 bytes of noise, then 44100 bytes of 0x80 for the two
    // recorded seconds, then the remaining two seconds of noise.
    EXPECT_EQ(savedSamples(path("saved copy.wav")),
              threeSeconds.left(Rate) + QByteArray(2 * Rate, char(0x80)) + threeSeconds.mid(Rate));
}

TEST_F(MediaControlTest, OverwriteRecordingReplacesWhatFollowsAndGrowsPastTheEnd) {
    // The length becomes the larger of 3000 and start plus recorded time. {1000, 2000} stays 3000,
    // {2000, 2000} reaches 4000, {3000, 500} reaches 3500 and {0, 100} stays 3000.
    const struct {
        int startMs;
        int recordMs;
        int lengthMs;
    } cases[] = {{1000, 2000, 3000}, {2000, 2000, 4000}, {3000, 500, 3500}, {0, 100, 3000}};
    const QString file = wave("voice.wav", threeSeconds);
    for (const auto &c : cases) {
        // The unchanged file is reopened under alias v each round and closed at its end, so every
        // case starts from the same three seconds.
        send("open waveaudio!" + file + " alias v wait");
        send("seek v to " + QString::number(c.startMs));
        send("record v overwrite");
        advance(c.recordMs);
        send("stop v");
        EXPECT_EQ(send("status v length"), QString::number(c.lengthMs)) << c.startMs;
        send("save v " + path("out.wav"));
        const QByteArray samples = savedSamples(path("out.wav"));
        // from and count turn milliseconds into bytes; start 2000 with 2000 recorded gives 44100
        // and 44100. Where the recording ran past the noise, the mid after it is empty on both
        // sides.
        const int from = c.startMs * Rate / 1000;
        const int count = c.recordMs * Rate / 1000;
        EXPECT_EQ(samples.left(from), threeSeconds.left(from));
        EXPECT_EQ(samples.mid(from, count), QByteArray(count, char(0x80)));
        EXPECT_EQ(samples.mid(from + count), threeSeconds.mid(from + count));
        send("close v");
    }
}

TEST_F(MediaControlTest, ANewRecordingIsEmptyAndRecordsInTheVoiceFormat) {
    send("open new type waveaudio alias QuilloDevice wait");
    // A new recording starts with no sound at all.
    EXPECT_EQ(send("status QuilloDevice length wait"), "0");
    send("record QuilloDevice insert");
    advance(1000);
    send("stop QuilloDevice wait");
    send("save QuilloDevice " + path("new.wav"));
    // One recorded second comes out as 22050 bytes of 0x80, which holds only in the voice format.
    EXPECT_EQ(savedSamples(path("new.wav")), QByteArray(Rate, char(0x80)));
}

TEST_F(MediaControlTest, DeleteCutsTheRangeAndLeavesThePositionAtItsStart) {
    const QString file = wave("voice.wav", threeSeconds);
    // Without a from, the range starts at 0. The length drops by to - from; for example, from 500
    // to 2500 leaves 1000 ms.
    const struct {
        const char *range;
        int from;
        int to;
    } cases[] = {{"from 1000 to 3000", 1000, 3000},
                 {"from 0 to 1000", 0, 1000},
                 {"from 500 to 2500", 500, 2500},
                 {"to 2000", 0, 2000}};
    for (const auto &c : cases) {
        send("open waveaudio!" + file + " alias v wait");
        send(QStringLiteral("delete v %1 wait").arg(c.range));
        EXPECT_EQ(send("status v length"), QString::number(3000 - (c.to - c.from))) << c.range;
        EXPECT_EQ(send("status v position"), QString::number(c.from)) << c.range;
        send("save v " + path("cut.wav"));
        EXPECT_EQ(savedSamples(path("cut.wav")),
                  threeSeconds.left(c.from * Rate / 1000) + threeSeconds.mid(c.to * Rate / 1000))
            << c.range;
        send("close v");
    }
}

TEST_F(MediaControlTest, PlaybackFollowsTheClockAndEndsAtTheLength) {
    send("open waveaudio!" + wave("voice.wav", threeSeconds) + " alias v wait");
    send("seek v to 1000");
    send("play v");
    EXPECT_EQ(send("status v mode"), "playing");
    advance(500);
    EXPECT_EQ(send("status v position"), "1500");
    // Half a second from 1000 ms is 11025 bytes starting at byte 22050, and exactly those reached
    // the backend.
    EXPECT_EQ(silent->played(), threeSeconds.mid(Rate, Rate / 2));
    send("stop v");
    EXPECT_EQ(send("status v mode"), "stopped");
    // After stop, clock time passes without moving the position.
    advance(1000);
    EXPECT_EQ(send("status v position"), "1500") << "a stopped sound stays where it is";

    send("play v");
    // Advancing far past the end stops playback at the length, not beyond it.
    advance(10000);
    EXPECT_EQ(send("status v mode"), "stopped");
    EXPECT_EQ(send("status v position"), "3000");
    // played() holds only this second play, from 1500 ms (byte 33075) to the end, so each play
    // starts a fresh record of what was played.
    EXPECT_EQ(silent->played(), threeSeconds.mid(Rate * 3 / 2));
    // At the end there is nothing left to play.
    send("play v");
    EXPECT_EQ(send("status v mode"), "stopped");
    send("seek v to start");
    EXPECT_EQ(send("status v position"), "0");
    send("seek v to end");
    EXPECT_EQ(send("status v position"), "3000");
}

TEST_F(MediaControlTest, VolumeLinesReachThePlayingSound) {
    send("open waveaudio!" + wave("voice.wav", threeSeconds) + " alias v wait");
    // 32767 reaches the backend as about 0.5.
    control->setVolume(VolumeLine::WaveOut, 32767);
    send("play v");
    EXPECT_NEAR(silent->lastVolume(), 0.5, 0.001);
    control->setVolume(VolumeLine::Synthesizer, 0);
    EXPECT_NEAR(silent->lastVolume(), 0.5, 0.001) << "the wave sound is not on the synthesizer";
    // A value above the range is stored as VolumeMaximum, and the backend volume rises to 1.0.
    control->setVolume(VolumeLine::WaveOut, 99999);
    EXPECT_EQ(control->volume(VolumeLine::WaveOut), VolumeMaximum);
    EXPECT_NEAR(silent->lastVolume(), 1.0, 0.001);
}

TEST_F(MediaControlTest, RefusesWhatItDoesNotKnowWithATextForEveryError) {
    const QString voice = wave("voice.wav", threeSeconds);
    test_sounds::write(path("damaged.wav"), "RIFF and nothing more");
    test_sounds::write(path("song.xyz"), "whatever");
    // The cases run in order against one control: the failing opens come before v exists. "V" then
    // clashes with "v", so aliases compare in any case. 3001 is one past the 3000 ms length, and
    // the second close of v finds nothing open.
    const struct {
        QString command;
        int error;
    } cases[] = {
        {"open unknown" + path("song.xyz") + " alias v wait", UnknownDevice},
        {"open waveaudio!" + path("missing.wav") + " alias v wait", FileNotFound},
        {"open waveaudio!" + path("damaged.wav") + " alias v wait", InvalidFile},
        {"open new alias v wait", MissingParameter},
        {"open new type sequencer alias v wait", UnsupportedFunction},
        {"play v", NotOpen},
        {"open waveaudio!" + voice + " alias v wait", NoError},
        {"open new type waveaudio alias V wait", AliasInUse},
        {"frobnicate v", UnknownCommand},
        {"seek v to 3001", OutOfRange},
        {"seek v", MissingParameter},
        {"seek v to here", BadParameter},
        {"status v volume", BadParameter},
        {"status v", MissingParameter},
        {"set v time format bytes", BadParameter},
        {"delete v from 2000 to 1000 wait", OutOfRange},
        {"delete v from 0 to 4000 wait", OutOfRange},
        {"save v", MissingParameter},
        {"save v " + path("no folder/x.wav"), FileWrite},
        {"close v wait", NoError},
        {"close v wait", NotOpen},
    };
    for (const auto &c : cases) {
        send(c.command, c.error);
        // Every non-zero code must have a message text.
        if (c.error) {
            EXPECT_FALSE(control->errorString(c.error).isEmpty());
        }
    }
}

TEST_F(MediaControlTest, MidiPlaysThroughTheSynthesizerForItsLength) {
    const QString song = test_sounds::write(path("tune one.mid"), test_sounds::midi(1000, 2000));
    // sequencer! opens a MIDI file; here the note fills the first second and the track ends at
    // 2000 ms.
    send("open sequencer!" + song + " alias QuilloDevice wait");
    send("set QuilloDevice time format milliseconds wait");
    EXPECT_EQ(send("status QuilloDevice length wait"), "2000");
    // One synthesizer: a second MIDI sound has to wait.
    send("open sequencer!" + song + " alias other wait", SequencerInUse);
    send("record QuilloDevice insert", UnsupportedFunction);

    send("play QuilloDevice");
    advance(1500);
    EXPECT_EQ(send("status QuilloDevice mode wait"), "playing");
    advance(1000);
    EXPECT_EQ(send("status QuilloDevice mode wait"), "stopped");
    EXPECT_EQ(send("status QuilloDevice position wait"), "2000");

    // 44.1 kHz stereo 16-bit for two seconds: the note sounds in the first second and has
    // died away well before the end.
    const QByteArray &played = silent->played();
    // Four bytes a frame (two channels of 16 bits) for two seconds is 2 * 44100 * 4 = 352800
    // bytes, though the clock moved 2500 ms.
    ASSERT_EQ(played.size(), 2 * 44100 * 4);
    // peak reads 16-bit little-endian samples of both channels, stepping 2 bytes, from the byte of
    // fromMs up to that of toMs, and returns the largest magnitude. 1900 ms starts at byte 83790 *
    // 4 = 335160.
    const auto peak = [&](int fromMs, int toMs) {
        int loudest = 0;
        for (qsizetype at = fromMs * 44100 / 1000 * 4; at < toMs * 44100 / 1000 * 4; at += 2)
            loudest = std::max(loudest,
                               std::abs(int(qFromLittleEndian<qint16>(played.constData() + at))));
        return loudest;
    };
    EXPECT_GT(peak(0, 1000), 200);
    EXPECT_LT(peak(1900, 2000), peak(0, 1000) / 10);

    // Played again from a position, only the rest is played.
    send("seek QuilloDevice to 1500");
    send("play QuilloDevice");
    advance(3000);
    EXPECT_EQ(send("status QuilloDevice position wait"), "2000");
    // From 1500 ms only half a second is rendered: 22050 frames of 4 bytes.
    EXPECT_EQ(silent->played().size(), 44100 / 2 * 4);
    send("close QuilloDevice wait");
    // Once closed, the synthesizer is free and another alias may open the same song.
    send("open sequencer!" + song + " alias other wait");
}

TEST_F(MediaControlTest, DamagedMidiFilesAreRefused) {
    const QByteArray good = test_sounds::midi(500, 1000);
    // The four inputs are: a file cut within its track header, one missing its last three bytes, a
    // bare header id, and text.
    for (const QByteArray &bytes : {good.left(20), good.left(good.size() - 3), QByteArray("MThd"),
                                    QByteArray("not midi at all")}) {
        send("open sequencer!" + test_sounds::write(path("bad.mid"), bytes) + " alias m wait",
             InvalidFile);
    }
}

TEST_F(MediaControlTest, Mp3IsDecodedAndPlayedForItsLength) {
    // 40 frames of 1152 samples at 44.1 kHz: 1045 ms.
    const QString song = test_sounds::write(path("song one.mp3"), test_sounds::silentMp3(40));
    // Here the path has no device prefix and the type comes from the type option instead.
    send("open " + song + " type MPEGVideo alias QuilloDevice wait");
    const int length = send("status QuilloDevice length wait").toInt();
    EXPECT_GE(length, 1000);
    EXPECT_LE(length, 1100);
    // Cutting is refused for this kind of sound.
    send("delete QuilloDevice from 0 to 100 wait", UnsupportedFunction);
    send("play QuilloDevice");
    advance(length + 100);
    EXPECT_EQ(send("status QuilloDevice mode wait"), "stopped");
    EXPECT_EQ(send("status QuilloDevice position wait").toInt(), length);
    send("close QuilloDevice wait");

    test_sounds::write(path("fake.mp3"), "this is no music");
    QString reply;
    // Any non-success code is accepted for a file that is not MP3, and the reply is not checked.
    EXPECT_NE(control->sendString("open " + path("fake.mp3") + " type MPEGVideo alias s", reply),
              NoError);
}

TEST(MediaService, TheSilentDeviceReportsASoundCardOnlyWhenAskedFor) {
    // The variable is saved and restored so the environment is left as found. isNull tells an
    // unset variable from an empty one.
    const QByteArray old = qgetenv("QUILLO_AUDIO");
    qputenv("QUILLO_AUDIO", "null");
    // With the variable set to "null", the backend reports one output whatever the machine has.
    EXPECT_EQ(createDefaultBackend()->outputCount(), 1);
    qunsetenv("QUILLO_AUDIO");
    const bool machineHasOutput = !QMediaDevices::audioOutputs().isEmpty();
    EXPECT_EQ(createDefaultBackend()->outputCount() > 0, machineHasOutput);
    if (!old.isNull()) qputenv("QUILLO_AUDIO", old);
}

TEST_F(MediaControlTest, WaveAndMidiFilesAboveTheCeilingAreRefusedBeforeTheyAreRead) {
    const QString voice = wave("voice.wav", threeSeconds);
    const QString song = test_sounds::write(path("tune.mid"), test_sounds::midi(300, 500));
    // Damaged files: refused for their size, not for their content, so nothing was read.
    const QString damagedWave = test_sounds::write(path("damaged.wav"), QByteArray(5000, 'x'));
    const QString damagedMidi = test_sounds::write(path("damaged.mid"), QByteArray(5000, 'x'));
    const struct {
        QString open; // what follows "open "
        QString file;
        int atSize; // the result with the ceiling at the file's size
    } cases[] = {
        {"waveaudio!", voice, NoError},
        {"sequencer!", song, NoError},
        {"waveaudio!", damagedWave, InvalidFile},
        {"sequencer!", damagedMidi, InvalidFile},
    };
    for (const auto &c : cases) {
        const qint64 size = QFileInfo(c.file).size();
        const QString command = "open " + c.open + c.file + " alias v wait";
        // One byte below the file size is refused with FileTooLarge and leaves v unopened. At
        // exactly the size the file passes, so a file equal to the ceiling is allowed.
        control->setFileCeiling(size - 1);
        send(command, FileTooLarge);
        send("status v mode wait", NotOpen);
        control->setFileCeiling(size);
        // At the ceiling the damaged files are read and refused as InvalidFile, which shows the
        // earlier refusal came from size alone.
        send(command, c.atSize);
        if (c.atSize == NoError) send("close v wait");
    }
    EXPECT_FALSE(control->errorString(FileTooLarge).isEmpty());
}

TEST_F(MediaControlTest, TheDefaultCeilingIsOneGigabyte) {
    // Sparse files: their size costs no disk, and a refused one is never read.
    for (const QString &name : {QString("huge.wav"), QString("huge.mid")}) {
        QFile huge(path(name));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        // One byte past DefaultFileCeiling, so the default ceiling by itself must refuse it.
        ASSERT_TRUE(huge.resize(DefaultFileCeiling + 1));
        huge.close();
        const QString type = name.endsWith("wav") ? "waveaudio!" : "sequencer!";
        send("open " + type + path(name) + " alias v wait", FileTooLarge);
        huge.remove();
    }
}
