/*
 * Checks cls_WAV's encoding of a WAV into a .qla file and decoding back, with input built by
 * wave_bytes into a temporary folder. EchoCatalogue replaces the message catalogue so that each
 * box text is the key and its values joined by '|'. RecordingMessageBox collects the boxes,
 * letting each failure code be matched to its exact key and arguments.
 */
#include "sound/cls_WAV.h"

#include "platform/Services.h"
#include "tests/lmWAV/WaveBytes.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <RecordingMessageBox.h>

using namespace wave_bytes;

namespace {

// Shows which key and values a box was built from.
class EchoCatalogue final : public platform::IMessageCatalogue {
public:
    // Installs itself and keeps the previous catalogue, which the destructor puts back, so the
    // replacement lasts as long as the fixture.
    EchoCatalogue() : m_previous(platform::setCatalogue(this)) {}
    ~EchoCatalogue() override { platform::setCatalogue(m_previous); }
    QString loadStringEx(const QString &key, const QStringList &values) const override {
        return (QStringList{key} + values).join('|');
    }

private:
    const platform::IMessageCatalogue *m_previous;
};

class WavTest : public ::testing::Test {
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    void write(const QString &name, const Bytes &bytes) const {
        writeFile(path(name).toStdString(), bytes);
    }

    testing_support::RecordingMessageBox boxes;
    EchoCatalogue catalogue;

private:
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(WavTest, ConvertsBothWaysWithoutABox) {
    // Blanks and non-ASCII letters reach the library intact.
    write("mé voice.wav", wave8(noise(2047)));
    cls_WAV codec;
    EXPECT_EQ(codec.of_Encode(path("mé voice.wav"), path("mé voice.qla")), 0);
    EXPECT_EQ(codec.of_Decode(path("mé voice.qla"), path("back.wav")), 0);
    // Round trip: 2047 one-byte samples plus the 44-byte header.
    EXPECT_EQ(readFile(path("back.wav").toStdString()).size(), 44u + 2047u);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(WavTest, EachFailureCodeShowsItsMessageWithTheInputFile) {
    const Bytes samples = noise(64);
    write("voice.wav", wave8(samples));
    write("16bit.wav", riff("WAVE", {{"fmt ", format(1, 1, 16)}, {"data", samples}}));
    write("text.wav", Bytes(80, 't'));
    write("later.qla",
          riff("VORE", {{"fmt ", format(1, 1, 8)}, {"vore", voreChunk(2, 0)}, {"data", samples}}));
    cls_WAV codec;
    // voice.qla is made here so that a later case can try to encode an already compressed file.
    ASSERT_EQ(codec.of_Encode(path("voice.wav"), path("voice.qla")), 0);

    struct Case {
        bool encode;
        QString input;
        QString output;
        int code;
        QString text;
    };
    // Each code from -2 to -9, except -3, maps to one message key with the input path. The read
    // and write keys end with an empty value, and the later-version key ends with two single-space
    // values.
    const Case cases[] = {
        {true, path("16bit.wav"), path("o"), -2, "msg_WAVFileNotEditable|" + path("16bit.wav")},
        {true, path("none.wav"), path("o"), -4,
         "msg_FailedToReadFromFile|" + path("none.wav") + "|"},
        {true, path("voice.wav"), path("no/o"), -5,
         "msg_FailedToWriteToFile|" + path("voice.wav") + "|"},
        {true, path("text.wav"), path("o"), -6, "msg_InvalidFileFormat|" + path("text.wav")},
        {false, path("later.qla"), path("o"), -7,
         "msg_FileHasLaterVersion|" + path("later.qla") + "| | "},
        {true, path("voice.qla"), path("o"), -8, "msg_FileAlreadyCompressed|" + path("voice.qla")},
        {false, path("voice.wav"), path("o"), -9, "msg_FileAlreadyRestored|" + path("voice.wav")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        boxes.clear();
        EXPECT_EQ(c.encode ? codec.of_Encode(c.input, c.output)
                           : codec.of_Decode(c.input, c.output),
                  c.code);
        // Every failure shows exactly one box, with a critical icon and only an OK button.
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown().front().text, c.text);
        EXPECT_EQ(boxes.shown().front().icon, platform::MsgIcon::Critical);
        EXPECT_EQ(boxes.shown().front().buttons, platform::MsgButtons::OK);
    }
}
