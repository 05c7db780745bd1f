/*
 * Tests MediaCommand::parse, which splits a command string into a lower-cased verb, a target,
 * optional type and alias, a wait flag, the remaining words and a raw tail. For open, the options
 * are read from the right so the target may hold blanks. For other verbs the target is the alias.
 */
#include "platform/media/MediaCommand.h"

#include <gtest/gtest.h>

using media::MediaCommand;

TEST(MediaCommand, OpenReadsItsOptionsFromTheRightSoElementsMayHoldBlanks) {
    const struct {
        const char *text;
        const char *target;
        const char *type;
        const char *alias;
        bool wait;
    } cases[] = {
        {"open new type waveaudio alias QuilloDevice wait", "new", "waveaudio", "QuilloDevice",
         true},
        {"open waveaudio!/tmp/my voice/a b.wav alias QuilloDevice wait",
         "waveaudio!/tmp/my voice/a b.wav", "", "QuilloDevice", true},
        {"open /home/x/My Music/song one.mp3 type MPEGVideo alias QuilloDevice wait",
         "/home/x/My Music/song one.mp3", "mpegvideo", "QuilloDevice", true},
        {"OPEN \"/tmp/quoted name.mid\" TYPE sequencer ALIAS m", "/tmp/quoted name.mid",
         "sequencer", "m", false},
        {"open unknown/tmp/a.xyz alias QuilloDevice wait", "unknown/tmp/a.xyz", "", "QuilloDevice",
         true},
    };
    // Each case checks all five fields, and the input text is streamed so a failure names it. The
    // fourth case shows that keywords match in any case, that quotes are stripped and that wait is
    // false without the flag.
    for (const auto &c : cases) {
        const MediaCommand command = MediaCommand::parse(QString::fromUtf8(c.text));
        EXPECT_EQ(command.verb, "open") << c.text;
        EXPECT_EQ(command.target, c.target) << c.text;
        EXPECT_EQ(command.type, c.type) << c.text;
        EXPECT_EQ(command.alias, c.alias) << c.text;
        EXPECT_EQ(command.wait, c.wait) << c.text;
    }
}

TEST(MediaCommand, OtherVerbsNameTheAliasThenTheirWords) {
    MediaCommand seek = MediaCommand::parse("Seek QuilloDevice TO 1500");
    EXPECT_EQ(seek.verb, "seek");
    EXPECT_EQ(seek.target, "QuilloDevice");
    // The keyword is matched in any case ("TO" in the command, "to" in the lookup), and an absent
    // keyword gives an empty string.
    EXPECT_EQ(seek.valueAfter("to"), "1500");
    EXPECT_EQ(seek.valueAfter("from"), "");

    MediaCommand remove = MediaCommand::parse("delete QuilloDevice from 10 to 20 wait");
    // words leaves out the verb, the alias and the trailing wait flag, so only the range words
    // remain, in order.
    EXPECT_EQ(remove.words, QStringList({"from", "10", "to", "20"}));
    EXPECT_TRUE(remove.wait);

    // A file name keeps its blanks and letter case; the closing flag is not part of it.
    MediaCommand save = MediaCommand::parse("save QuilloDevice /tmp/A Folder/TMP1.wav wait");
    EXPECT_EQ(save.tail, "/tmp/A Folder/TMP1.wav");
    EXPECT_EQ(MediaCommand::parse("save QuilloDevice").tail, "");

    // A blank command parses to an empty verb instead of failing.
    EXPECT_EQ(MediaCommand::parse("   ").verb, "");
}
