/*
 * Drives cls_MCI against the recording media layer. The tests check the exact command strings it
 * sends, the message boxes it shows on failure, and its behaviour with no open file or no sound
 * card. They also cover volume handling during play and the file-size ceiling from the user
 * settings. The rest test events that run during a stop or an MP3 decode. Queued calls make those
 * events run, together with slowStop, which keeps the device answering "playing" for a set number
 * of mode reads.
 */
#include "sound/cls_MCI.h"

#include "SoundTestBase.h"

#include "platform/media/MediaError.h"
#include "tests/platform/media/TestSounds.h"

#include <functional>
#include <memory>
#include <QCoreApplication>
#include <QFileInfo>

namespace {

class MCITest : public SoundTestBase {
protected:
    // Every test's device uses the fixture's media, so commands() and sent() see what it sends.
    cls_MCI device{&media};
};

// Every open ends with the QuilloDevice alias and wait.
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
        // Cases without content use a three-second voice wave; the rest are written byte for byte.
        const QString file = c.content.isEmpty() ? voice(c.name, threeSeconds)
                                                 : test_sounds::write(work(c.name), c.content);
        media.clear();
        device.of_SetFile(file);
        EXPECT_EQ(device.of_Open(), c.result) << c.name.toStdString();
        // An MP3 puts its type after the path; other kinds put the device before it, as in "open
        // sequencer!<path>".
        const QString expected = c.name.endsWith("mp3") ? "open " + file + " type MPEGVideo" + Tail
                                                        : "open " + c.open + file + Tail;
        // A failed open is sent twice, so the ogg case expects the same command two times.
        const QStringList opens =
            c.result ? QStringList{expected, expected} : QStringList{expected};
        EXPECT_EQ(sent("open "), opens);
        if (c.result == 0) {
            // Each successful open sets the time format to milliseconds.
            EXPECT_EQ(sent("set "), QStringList{"set QuilloDevice time format milliseconds wait"});
            EXPECT_GT(device.of_GetLength(), 0);
            EXPECT_EQ(device.of_GetMode(), cls_MCI::ModeStopped);
        }
    }
    // Boxes are never cleared in the loop, so the single box proves that only the ogg case showed
    // one.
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
             // The delete makes a change, so the save has something to write. Its target is a
             // temporary name in the work folder beginning TMP, which is why the command is
             // matched as a prefix.
             d.of_Delete(false);
             return d.of_Save();
         },
         "msg_FailedToSaveAudio", failedSave, "save QuilloDevice " + work("TMP")},
    };
    for (const auto &c : cases) {
        // Closing first resets the device between cases; with nothing open the close just returns
        // -1 without a box.
        device.of_Close();
        device.of_SetFile(file);
        // The open and set cases fail inside of_Open itself, so only the others need the file open
        // beforehand.
        if (c.failing != "open" && c.failing != "set") {
            ASSERT_EQ(device.of_Open(), 0);
        }
        boxes.clear();
        media.failCommands(c.failing, c.error);
        EXPECT_EQ(c.action(device), -1) << c.failing.toStdString();
        // Failing is switched off right after the action, so later commands reach the real layer.
        media.failCommands({}, 0);
        ASSERT_EQ(boxes.shown().size(), 1) << c.failing.toStdString();
        const platform::MessageBoxRequest &box = boxes.shown()[0];
        EXPECT_EQ(box.key, c.key);
        EXPECT_EQ(box.icon, platform::MsgIcon::Exclamation);
        // The box reads the message, CR LF, "[Command: " and the command, then ends with "]: "
        // plus the layer's error text. The delete spans 0 to 3000 ms, the whole three seconds.
        const QString expected = c.text + "\r\n[Command: " + c.command;
        EXPECT_TRUE(box.text.startsWith(expected)) << box.text.toStdString();
        EXPECT_TRUE(box.text.endsWith("]: " + media.errorString(c.error)))
            << box.text.toStdString();
    }
}

TEST_F(MCITest, ABusySequencerAddsTheTip) {
    device.of_SetFile(test_sounds::write(work("tune.mid"), test_sounds::midi(300, 500)));
    // Only the sequencer open fails, with the busy-sequencer error, whose box gets the tip
    // appended.
    media.failCommands("open sequencer!", media::SequencerInUse);
    EXPECT_EQ(device.of_Open(), -1);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown()[0].text.endsWith(
        "in use by another sound.\r\n\r\nTip: If another tool, such as your Web browser, "
        "Outlook, or music player, is playing music, please close it or wait till it's "
        "finished."));
}

TEST_F(MCITest, CloseStopAndStatusFailSilently) {
    // With nothing opened, close, seek and the position and length reads give -1 and the mode 0;
    // stop counts as done, and no box appears.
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
    // A second layer that reports no sound card: open, record, play and save return 0 but send
    // nothing.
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
    // The fixture's layer keeps the default of a sound card.
    EXPECT_TRUE(device.of_HasSoundCard());
}

TEST_F(MCITest, VolumesAreRaisedWhilePlayingAndPutBackOnStop) {
    device.of_SetFile(voice("voice.wav", threeSeconds));
    ASSERT_EQ(device.of_Open(), 0);
    // The user's volumes, set on the layer directly before playing.
    media.setVolume(media::VolumeLine::WaveOut, 20000);
    media.setVolume(media::VolumeLine::Synthesizer, 30000);
    // A play repeated before the stop (the play loop does that) keeps the user's volume.
    ASSERT_EQ(device.of_Play(), 0);
    ASSERT_EQ(device.of_Play(), 0);
    // Both lines go to the maximum while playing, and the silent device plays at full scale.
    EXPECT_EQ(media.volume(media::VolumeLine::WaveOut), media::VolumeMaximum);
    EXPECT_EQ(media.volume(media::VolumeLine::Synthesizer), media::VolumeMaximum);
    EXPECT_NEAR(media.silent().lastVolume(), 1.0, 0.001);
    ASSERT_EQ(device.of_Stop(), 0);
    // Stop puts back the values from before the first play, not the maximum that the second play
    // found.
    EXPECT_EQ(media.volume(media::VolumeLine::WaveOut), 20000);
    EXPECT_EQ(media.volume(media::VolumeLine::Synthesizer), 30000);
}

// Opening, recording, deleting and saving stop the sound first, and the stop lets events
// run until the device has come to rest. One of those events may end the device itself.
TEST_F(MCITest, AnOperationWhoseStopOutlivesTheDeviceReturnsWithoutTouchingIt) {
    const struct {
        const char *what;
        std::function<int(cls_MCI &)> action;
    } cases[] = {
        {"stop", [](cls_MCI &d) { return d.of_Stop(); }},
        {"open", [](cls_MCI &d) { return d.of_Open(); }},
        {"record", [](cls_MCI &d) { return d.of_Record(true); }},
        {"delete", [](cls_MCI &d) { return d.of_Delete(false); }},
        {"save", [](cls_MCI &d) { return d.of_Save(); }},
    };
    const QString file = voice("voice.wav", threeSeconds);
    for (const auto &c : cases) {
        auto owned = std::make_unique<cls_MCI>(&media);
        owned->of_SetFile(file);
        ASSERT_EQ(owned->of_Open(), 0);
        // Seeking to 1000 ms and deleting gives the device an unsaved change, so any save that ran
        // would alter the file.
        ASSERT_EQ(owned->of_Seek("1000"), 0);
        ASSERT_EQ(owned->of_Delete(false), 0) << "a change for the save to write";
        ASSERT_EQ(owned->of_Play(), 0);
        // The next stop sees three "playing" mode reads, so it waits and lets events run.
        media.slowStop(3);
        // The queued reset runs only once events are processed, that is inside that wait, and
        // destroys the device mid-operation.
        QMetaObject::invokeMethod(
            qApp, [&] { owned.reset(); }, Qt::QueuedConnection);
        // Clearing here leaves only the action's commands, the last being the close that the
        // destroyed device sent.
        media.clear();

        // A plain pointer is taken because owned is reset while the action runs.
        cls_MCI *device = owned.get();
        EXPECT_EQ(c.action(*device), -1) << c.what;
        EXPECT_FALSE(owned) << c.what;
        EXPECT_EQ(media.commands().last(), "close QuilloDevice wait") << c.what;
        // Still 3 × 22050 samples: the delete was never saved.
        EXPECT_EQ(samplesOf(file).size(), 3 * Rate) << c.what << ": the file is as it was";
        EXPECT_TRUE(boxes.shown().isEmpty()) << c.what;
    }
}

TEST_F(MCITest, AStopThatWaitsLetsOnlyStatusReadsIn) {
    device.of_SetFile(voice("voice.wav", threeSeconds));
    ASSERT_EQ(device.of_Open(), 0);
    ASSERT_EQ(device.of_Play(), 0);
    // Two "playing" mode reads keep the stop waiting long enough for the queued call to run inside
    // it.
    media.slowStop(2);
    QStringList during;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            // While the stop waits, every call that would send a command other than a status read
            // returns -1. Only the length read goes out, giving 3000 ms for three seconds.
            const int before = media.commands().size();
            EXPECT_TRUE(device.of_IsBusy());
            EXPECT_EQ(device.of_Stop(), -1);
            EXPECT_EQ(device.of_Open(), -1);
            EXPECT_EQ(device.of_Close(), -1);
            EXPECT_EQ(device.of_Play(), -1);
            EXPECT_EQ(device.of_Record(true), -1);
            EXPECT_EQ(device.of_Seek("start"), -1);
            EXPECT_EQ(device.of_Delete(true), -1);
            EXPECT_EQ(device.of_Save(), -1);
            EXPECT_EQ(device.of_GetLength(), 3000);
            during = media.commands().mid(before);
        },
        Qt::QueuedConnection);

    ASSERT_EQ(device.of_Stop(), 0);
    EXPECT_EQ(during, QStringList{"status QuilloDevice length wait"});
    EXPECT_FALSE(device.of_IsBusy());
    EXPECT_EQ(device.of_GetMode(), cls_MCI::ModeStopped);
    EXPECT_EQ(device.of_Record(true), 0) << "free again once stopped";
}

TEST_F(MCITest, SoundFilesAboveTheCeilingOfTheSettingsAreRefusedUnread) {
    const QString wave = voice("long voice.wav", threeSeconds);
    const QString tune = test_sounds::write(work("tune.mid"), test_sounds::midi(300, 500));
    const struct {
        QString file;
        QByteArray settings; // User.INI
        int result;
    } cases[] = {
        {wave, "[Sound]\nMaxFileBytes=1000\n", -1},
        {tune, "[Sound]\nMaxFileBytes=10\n", -1},
        {wave, "[Sound]\nMaxFileBytes=" + QByteArray::number(QFileInfo(wave).size()) + "\n", 0},
        {tune, "[Sound]\nMaxFileBytes=" + QByteArray::number(QFileInfo(tune).size()) + "\n", 0},
        // A value that is no size falls back to the default of 1 GB.
        {wave, "[Sound]\nMaxFileBytes=-1\n", 0},
        {wave, "[Sound]\nMaxFileBytes=lots\n", 0},
        {wave, "", 0},
    };
    for (const auto &c : cases) {
        // Names each case by file and settings for the failure messages.
        const std::string name = (QFileInfo(c.file).fileName() + ' ' + c.settings).toStdString();
        // The settings file is rewritten before each open, so each open reads its own ceiling.
        home.write("User/User.INI", c.settings);
        device.of_Close();
        device.of_SetFile(c.file);
        boxes.clear();
        media.clear();
        EXPECT_EQ(device.of_Open(), c.result) << name;
        // Exactly one open is sent even for a refused file, unlike the failed opens of the first
        // test, which are sent twice.
        EXPECT_EQ(sent("open ").size(), 1) << name << ": a refused file is not tried again";
        // A ceiling equal to the file's size still admits it.
        if (c.result == 0) {
            EXPECT_TRUE(boxes.shown().isEmpty()) << name;
            EXPECT_GT(device.of_GetLength(), 0) << name;
            continue;
        }
        ASSERT_EQ(boxes.shown().size(), 1) << name;
        const platform::MessageBoxRequest &box = boxes.shown()[0];
        EXPECT_EQ(box.key, "msg_SoundFileTooLarge");
        EXPECT_EQ(box.icon, platform::MsgIcon::Exclamation);
        // The ceiling that the box names is the INI value after '=', for example 1000 for the
        // 66194-byte wave.
        const QByteArray ceiling = c.settings.mid(c.settings.indexOf('=') + 1).trimmed();
        EXPECT_EQ(box.text, "The sound file '" + c.file + "' is too large to open: it has " +
                                QString::number(QFileInfo(c.file).size()) +
                                " bytes, and this program opens sound files of up to " + ceiling +
                                " bytes.");
        EXPECT_EQ(device.of_GetMode(), 0) << name << ": nothing is open";
    }
}

// Decoding an MP3 at the open lets events run as well.
TEST_F(MCITest, AnMp3OpenIsGuardedLikeAStop) {
    // The queued call runs while the open decodes the MP3, when the device reports busy and
    // refuses other calls.
    const QString song = test_sounds::write(work("song.mp3"), test_sounds::silentMp3(10));
    device.of_SetFile(song);
    bool ran = false;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            ran = true;
            EXPECT_TRUE(device.of_IsBusy());
            EXPECT_EQ(device.of_Open(), -1);
            EXPECT_EQ(device.of_Close(), -1);
            EXPECT_EQ(device.of_Play(), -1);
        },
        Qt::QueuedConnection);
    ASSERT_EQ(device.of_Open(), 0);
    ASSERT_TRUE(ran) << "the decoder let events run";
    EXPECT_GT(device.of_GetLength(), 0);
    EXPECT_FALSE(device.of_IsBusy());
    ASSERT_EQ(device.of_Close(), 0);

    // A second device is destroyed by a queued reset during its decode; its open returns -1 and
    // shows no box.
    auto owned = std::make_unique<cls_MCI>(&media);
    owned->of_SetFile(song);
    QMetaObject::invokeMethod(
        qApp, [&] { owned.reset(); }, Qt::QueuedConnection);
    // The pointer is kept because owned is reset inside of_Open.
    cls_MCI *opening = owned.get();
    EXPECT_EQ(opening->of_Open(), -1);
    EXPECT_FALSE(owned);
    EXPECT_TRUE(boxes.shown().isEmpty());
}
