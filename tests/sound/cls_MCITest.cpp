#include "sound/cls_MCI.h"

#include "SoundTestBase.h"

#include "platform/media/MediaError.h"
#include "tests/platform/media/TestSounds.h"

#include <functional>

namespace {

class MCITest : public SoundTestBase {
protected:
    cls_MCI device{&media};
};

const QString Tail = QStringLiteral(" alias QuilloDevice wait");

} // namespace

TEST_F(MCITest, TheExtensionChoosesTheDeviceAndPathsKeepTheirBlanks) {
    const struct {
        QString name;
        QByteArray content;
        QString open; // what follows "open " before the alias
        int result;
    } cases[] = {
        {"talk.wav", {}, "waveaudio!", 0},
        {"Tune.MID", test_sounds::midi(300, 500), "sequencer!", 0},
        {"tune two.midi", test_sounds::midi(300, 500), "sequencer!", 0},
        {"tune.rmi", test_sounds::midi(300, 500), "sequencer!", 0},
        {"song.mp3", test_sounds::silentMp3(10), "", 0},
        {"song.ogg", "OggS", "unknown", -1},
    };
    for (const auto &c : cases) {
        const QString file = c.content.isEmpty() ? voice(c.name, threeSeconds)
                                                 : test_sounds::write(work(c.name), c.content);
        media.clear();
        device.of_SetFile(file);
        EXPECT_EQ(device.of_Open(), c.result) << c.name.toStdString();
        const QString expected = c.name.endsWith("mp3") ? "open " + file + " type MPEGVideo" + Tail
                                                        : "open " + c.open + file + Tail;
        const QStringList opens =
            c.result ? QStringList{expected, expected} : QStringList{expected};
        EXPECT_EQ(sent("open "), opens);
        if (c.result == 0) {
            EXPECT_EQ(sent("set "), QStringList{"set QuilloDevice time format milliseconds wait"});
            EXPECT_GT(device.of_GetLength(), 0);
            EXPECT_EQ(device.of_GetMode(), cls_MCI::ModeStopped);
        }
    }
    ASSERT_EQ(boxes.shown().size(), 1) << "one box for the file no device plays";
    EXPECT_EQ(boxes.shown()[0].key, "msg_FailedToOpenAudioDevice");
    EXPECT_EQ(boxes.shown()[0].text, "Failed to open the sound device for the file '" +
                                         work("song.ogg") + "'\r\n[Command: open unknown" +
                                         work("song.ogg") + Tail +
                                         "]: No sound device plays this kind of file.");
}

TEST_F(MCITest, MissingAndEmptyFilesOpenAsANewRecording) {
    for (const QString &file : {work("none.wav"), test_sounds::write(work("empty.wav"), {})}) {
        media.clear();
        device.of_SetFile(file);
        ASSERT_EQ(device.of_Open(), 0);
        EXPECT_EQ(sent("open "), QStringList{"open new type waveaudio" + Tail});
        EXPECT_EQ(device.of_GetLength(), 0);
    }
}

TEST_F(MCITest, EveryFailureShowsItsMessageWithTheCommand) {
    const QString file = voice("my voice.wav", threeSeconds);
    const QString failedSave = "Failed to save the sound to '" + file + "'.";
    const struct {
        QString failing; // commands beginning with this fail
        int error;
        std::function<int(cls_MCI &)> action;
        QString key;
        QString text;    // the text before the command
        QString command; // what the box names (a prefix for temporary names)
    } cases[] = {
        {"open", media::FileRead, [](cls_MCI &d) { return d.of_Open(); },
         "msg_FailedToOpenAudioDevice",
         "Failed to open the sound device for the file '" + file + "'",
         "open waveaudio!" + file + Tail},
        {"set", media::BadParameter, [](cls_MCI &d) { return d.of_Open(); },
         "msg_FailedToSetTimeFormat", "Failed to set up the sound device.",
         "set QuilloDevice time format milliseconds wait"},
        {"play", media::NoOutputDevice, [](cls_MCI &d) { return d.of_Play(); },
         "msg_FailedToPlayAudio", "Failed to play the sound.", "play QuilloDevice"},
        {"record", media::NoInputDevice, [](cls_MCI &d) { return d.of_Record(true); },
         "msg_FailedToRecord", "Failed to record.", "record QuilloDevice insert"},
        {"delete", media::FileWrite, [](cls_MCI &d) { return d.of_Delete(true); },
         "msg_FailedToDeleteAudioContent", "Failed to delete part of the sound.",
         "delete QuilloDevice from 0 to 3000 wait"},
        {"save", media::FileWrite,
         [](cls_MCI &d) {
             d.of_Delete(false);
             return d.of_Save();
         },
         "msg_FailedToSaveAudio", failedSave, "save QuilloDevice " + work("TMP")},
    };
    for (const auto &c : cases) {
        device.of_Close();
        device.of_SetFile(file);
        if (c.failing != "open" && c.failing != "set") {
            ASSERT_EQ(device.of_Open(), 0);
        }
        boxes.clear();
        media.failCommands(c.failing, c.error);
        EXPECT_EQ(c.action(device), -1) << c.failing.toStdString();
        media.failCommands({}, 0);
        ASSERT_EQ(boxes.shown().size(), 1) << c.failing.toStdString();
        const platform::MessageBoxRequest &box = boxes.shown()[0];
        EXPECT_EQ(box.key, c.key);
        EXPECT_EQ(box.icon, platform::MsgIcon::Exclamation);
        const QString expected = c.text + "\r\n[Command: " + c.command;
        EXPECT_TRUE(box.text.startsWith(expected)) << box.text.toStdString();
        EXPECT_TRUE(box.text.endsWith("]: " + media.errorString(c.error)))
            << box.text.toStdString();
    }
}

TEST_F(MCITest, ABusySequencerAddsTheTip) {
    device.of_SetFile(test_sounds::write(work("tune.mid"), test_sounds::midi(300, 500)));
    media.failCommands("open sequencer!", media::SequencerInUse);
    EXPECT_EQ(device.of_Open(), -1);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown()[0].text.endsWith(
        "in use by another sound.\r\n\r\nTip: If another tool, such as your Web browser, "
        "Outlook, or music player, is playing music, please close it or wait till it's "
        "finished."));
}

TEST_F(MCITest, CloseStopAndStatusFailSilently) {
    EXPECT_EQ(device.of_Close(), -1);
    EXPECT_EQ(device.of_GetMode(), 0);
    EXPECT_EQ(device.of_GetPosition(), -1);
    EXPECT_EQ(device.of_GetLength(), -1);
    EXPECT_EQ(device.of_Seek("start"), -1);
    EXPECT_EQ(device.of_Stop(), 0);
    EXPECT_TRUE(device.of_GetReply().isEmpty());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(MCITest, WithoutASoundCardNothingIsSent) {
    RecordingMediaControl silentMachine(false);
    cls_MCI quiet(&silentMachine);
    quiet.of_SetFile(voice("voice.wav", threeSeconds));
    EXPECT_FALSE(quiet.of_HasSoundCard());
    EXPECT_EQ(quiet.of_Open(), 0);
    EXPECT_EQ(quiet.of_Record(true), 0);
    EXPECT_EQ(quiet.of_Play(), 0);
    EXPECT_EQ(quiet.of_Save(), 0);
    EXPECT_EQ(quiet.of_GetMode(), 0);
    EXPECT_EQ(quiet.of_GetLength(), -1);
    EXPECT_TRUE(silentMachine.commands().isEmpty());
    EXPECT_TRUE(device.of_HasSoundCard());
}

TEST_F(MCITest, VolumesAreRaisedWhilePlayingAndPutBackOnStop) {
    device.of_SetFile(voice("voice.wav", threeSeconds));
    ASSERT_EQ(device.of_Open(), 0);
    media.setVolume(media::VolumeLine::WaveOut, 20000);
    media.setVolume(media::VolumeLine::Synthesizer, 30000);
    // A play repeated before the stop (the play loop does that) keeps the user's volume.
    ASSERT_EQ(device.of_Play(), 0);
    ASSERT_EQ(device.of_Play(), 0);
    EXPECT_EQ(media.volume(media::VolumeLine::WaveOut), media::VolumeMaximum);
    EXPECT_EQ(media.volume(media::VolumeLine::Synthesizer), media::VolumeMaximum);
    EXPECT_NEAR(media.silent().lastVolume(), 1.0, 0.001);
    ASSERT_EQ(device.of_Stop(), 0);
    EXPECT_EQ(media.volume(media::VolumeLine::WaveOut), 20000);
    EXPECT_EQ(media.volume(media::VolumeLine::Synthesizer), 30000);
}
