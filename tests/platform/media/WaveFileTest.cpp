/*
 * Tests wavefile::read and write against RIFF files built by hand. chunk() and riff() assemble the
 * container with little-endian sizes, and formatBody() fills the 16-byte format body. The cases
 * cover the written header, extra chunks, a data chunk longer than the file, unsupported encodings
 * and failed writes.
 */
#include "platform/media/WaveFile.h"
#include "platform/media/MediaError.h"

#include "TestSounds.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

using namespace media;

namespace {

QByteArray chunk(const char *id, const QByteArray &body) {
    char size[4];
    qToLittleEndian<quint32>(body.size(), size);
    // A body of odd size gets one zero pad byte after it, and the size field does not count that
    // byte.
    return QByteArray(id, 4) + QByteArray(size, 4) + body + QByteArray(body.size() % 2, '\0');
}

QByteArray riff(const QByteArray &chunks) {
    char size[4];
    // The RIFF size counts the WAVE id plus the chunks, hence the + 4.
    qToLittleEndian<quint32>(chunks.size() + 4, size);
    return "RIFF" + QByteArray(size, 4) + "WAVE" + chunks;
}

QByteArray formatBody(quint16 tag, quint16 channels, quint32 rate, quint16 bits) {
    QByteArray body(16, '\0');
    // align is the bytes of one frame; 2 channels of 16 bits give 4. The byte rate at offset 8 is
    // rate times align.
    const quint16 align = channels * bits / 8;
    qToLittleEndian(tag, body.data());
    qToLittleEndian(channels, body.data() + 2);
    qToLittleEndian(rate, body.data() + 4);
    qToLittleEndian(quint32(rate * align), body.data() + 8);
    qToLittleEndian(align, body.data() + 12);
    qToLittleEndian(bits, body.data() + 14);
    return body;
}

} // namespace

TEST(WaveFile, WritesAPlainHeaderAndReadsItBack) {
    QTemporaryDir dir;
    const QByteArray samples = test_sounds::noise(2205); // odd: the data chunk gets a pad byte
    const PcmRecording recording(voiceFormat(), samples);
    const QString path = dir.filePath("a b.wav");
    ASSERT_EQ(wavefile::write(path, recording), NoError);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The first 44 bytes are the RIFF header (12), the fmt chunk (24) and the data chunk's id and
    // size (8), so everything before the samples.
    EXPECT_EQ(bytes.left(44),
              riff(chunk("fmt ", formatBody(1, 1, 22050, 8)) + chunk("data", samples)).left(44));
    // 44 header bytes, 2205 samples and one pad byte.
    EXPECT_EQ(bytes.size(), 44 + 2205 + 1);
    // The RIFF size field is the file size less the 8 bytes of the RIFF id and the field itself.
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 4), quint32(bytes.size() - 8));

    PcmRecording back;
    ASSERT_EQ(wavefile::read(path, back), NoError);
    EXPECT_EQ(back.format(), voiceFormat());
    EXPECT_EQ(back.samples(), samples);
    // 2205 bytes at 22050 a second is 100 ms.
    EXPECT_EQ(back.lengthMs(), 100);
}

TEST(WaveFile, ReadsOtherLayoutsAndRefusesWhatItCannotPlay) {
    QTemporaryDir dir;
    const QByteArray stereo16 = test_sounds::noise(400);
    const QByteArray fmt16 = formatBody(1, 2, 8000, 16);
    // For truncated, the 202 bytes that follow are cut to whole 4-byte frames, 200 bytes. Tag 3 at
    // 32 bits is read. Tag 2 and 24-bit PCM give UnsupportedFormat. A missing fmt chunk, text and
    // an empty file give InvalidFile.
    const struct {
        const char *name;
        QByteArray bytes;
        int error;
        qsizetype samples;
    } cases[] = {
        // Chunks before and after are skipped; the format may follow other chunks.
        {"extra",
         riff(chunk("LIST", "abc") + chunk("fmt ", fmt16) + chunk("data", stereo16) +
              chunk("cue ", "12345678")),
         NoError, 400},
        // A data chunk that claims more than the file holds is read to the end of the file,
        // cut to whole frames.
        {"truncated",
         riff(chunk("fmt ", fmt16)) + "data" + QByteArray("\xFF\xFF\x00\x00", 4) +
             stereo16.left(202),
         NoError, 200},
        {"nodata", riff(chunk("fmt ", fmt16)), NoError, 0},
        {"float", riff(chunk("fmt ", formatBody(3, 1, 44100, 32)) + chunk("data", stereo16)),
         NoError, 400},
        {"adpcm", riff(chunk("fmt ", formatBody(2, 1, 8000, 4)) + chunk("data", stereo16)),
         UnsupportedFormat, 0},
        {"24bit", riff(chunk("fmt ", formatBody(1, 1, 8000, 24)) + chunk("data", stereo16)),
         UnsupportedFormat, 0},
        {"noformat", riff(chunk("data", stereo16)), InvalidFile, 0},
        {"text", QByteArray(80, 't'), InvalidFile, 0},
        {"empty", QByteArray(), InvalidFile, 0},
    };
    for (const auto &c : cases) {
        const QString path = test_sounds::write(dir.filePath(c.name), c.bytes);
        PcmRecording recording;
        EXPECT_EQ(wavefile::read(path, recording), c.error) << c.name;
        // Sample counts are checked only for files that read.
        if (c.error == NoError) {
            EXPECT_EQ(recording.samples().size(), c.samples) << c.name;
        }
    }
    PcmRecording none;
    EXPECT_EQ(wavefile::read(dir.filePath("missing.wav"), none), FileNotFound);
}

TEST(WaveFile, WritesThatCannotHappenAreReported) {
    QTemporaryDir dir;
    const PcmRecording recording(voiceFormat(), test_sounds::noise(10));
    EXPECT_EQ(wavefile::write(dir.filePath("no folder/a.wav"), recording), FileWrite);
    // A folder already at the target name must make the write fail and still be a folder
    // afterwards.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.wav"));
    EXPECT_EQ(wavefile::write(dir.filePath("taken.wav"), recording), FileWrite);
    EXPECT_TRUE(QFileInfo(dir.filePath("taken.wav")).isDir());
}
