/*
 * Runs the 8-bit WAVE encoder and decoder end to end: each test writes a file built with
 * wave_bytes into a temporary folder, calls of_WAVEncode or of_WAVDecode, and checks the return
 * code and the exact output bytes. The encoder keeps every second sample behind a copied header
 * with an added "vore" chunk. The decoder fills the gaps with means and rebuilds the WAVE header.
 * A refused file must return its code and leave no output, and the last test needs the sox tool.
 */
#include "lmWAV/lmWAV.h"

#include "WaveBytes.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <QProcess>
#include <QTemporaryDir>

using namespace wave_bytes;

namespace {

// A plain WAVE of wave8() has a 44-byte header; its VORE form adds the 16-byte "vore" chunk.
constexpr size_t kWaveHeader = 44;
// The data size field is the last four bytes of this header, at offset 56.
constexpr size_t kVoreHeader = 60;

class LmWav : public ::testing::Test {
protected:
    std::string path(const char *name) const { return m_dir.filePath(name).toStdString(); }

private:
    QTemporaryDir m_dir;
};

Bytes tail(const Bytes &bytes, size_t from) {
    return Bytes(bytes.begin() + long(from), bytes.end());
}

// As the encoder writes it: the data size is the source's, and the compressed bytes run
// to the end of the file without a pad byte.
Bytes vore8(const Bytes &compressed, uint32_t sourceSize, uint16_t version = 1) {
    // An empty data chunk gives a 60-byte header with data size 0, which the loop overwrites
    // little-endian with sourceSize. The compressed bytes are appended after riff() has set the
    // RIFF size, so that size covers only the header.
    Bytes file =
        riff("VORE", {{"fmt ", format(1, 1, 8)}, {"vore", voreChunk(version, 0)}, {"data", {}}});
    for (int i = 0; i < 4; ++i)
        file[kVoreHeader - 4 + i] = uint8_t(sourceSize >> 8 * i);
    file.insert(file.end(), compressed.begin(), compressed.end());
    return file;
}

// Counts after the header: source samples, compressed bytes behind the 60-byte VORE header, and
// samples back behind the 44-byte WAVE header.
struct SizeCase {
    size_t source;
    size_t compressed;
    size_t restored;
};

} // namespace

TEST_F(LmWav, BlockSizesGiveTheseLengthsBothWays) {
    // The decoder restores pairs of encoder blocks; after an odd number of full blocks the
    // tail comes back one byte longer (two when its length was even).
    const SizeCase cases[] = {{2047, 1024, 2047}, {4094, 2048, 4094}, {100000, 50025, 100001},
                              {100, 51, 101},     {1, 1, 1},          {3000, 1501, 3001},
                              {2147, 1075, 2149}};
    // For 3000: one block of 2047 keeps 1024 bytes and the odd tail of 953 keeps 477, 1501 in all,
    // and 2*1501-1 = 3001 come back. For 100000: 48 blocks keep 49152, and the even tail of 1744
    // keeps 872 plus its last byte, giving 50025.
    for (const SizeCase &c : cases) {
        SCOPED_TRACE(c.source);
        const Bytes source = wave8(noise(c.source));
        writeFile(path("in.wav"), source);
        ASSERT_EQ(of_WAVEncode(path("in.wav").c_str(), path("out.qla").c_str()), 0);
        const Bytes vore = readFile(path("out.qla"));
        ASSERT_EQ(vore.size(), kVoreHeader + c.compressed);

        // The header is the source's, with the form type changed and the "vore" chunk added.
        EXPECT_EQ(Bytes(vore.begin(), vore.begin() + 4), Bytes(source.begin(), source.begin() + 4));
        EXPECT_EQ(le32(vore, 4), le32(source, 4));
        EXPECT_EQ(std::string(vore.begin() + 8, vore.begin() + 12), "VORE");
        EXPECT_EQ(Bytes(vore.begin() + 12, vore.begin() + 36),
                  Bytes(source.begin() + 12, source.begin() + 36));
        EXPECT_EQ(std::string(vore.begin() + 36, vore.begin() + 40), "vore");
        // The vore chunk: size 8, version 1, reserved 0, then four zero bytes.
        EXPECT_EQ(le32(vore, 40), 8u);
        EXPECT_EQ(le16(vore, 44), 1u);
        EXPECT_EQ(le16(vore, 46), 0u);
        EXPECT_EQ(le32(vore, 48), 0u);
        EXPECT_EQ(std::string(vore.begin() + 52, vore.begin() + 56), "data");
        EXPECT_EQ(le32(vore, 56), c.source);

        ASSERT_EQ(of_WAVDecode(path("out.qla").c_str(), path("back.wav").c_str()), 0);
        const Bytes restored = readFile(path("back.wav"));
        // The restored header equals the source's, so it still gives the original count when one
        // or two extra bytes follow.
        ASSERT_EQ(restored.size(), kWaveHeader + c.restored);
        EXPECT_EQ(Bytes(restored.begin(), restored.begin() + kWaveHeader),
                  Bytes(source.begin(), source.begin() + kWaveHeader));
    }
}

TEST_F(LmWav, EncoderKeepsEverySecondByteOfEachBlockAndRepeatsAnEvenTail) {
    // One full block of 2047 and a tail of 100: the tail's last byte is repeated.
    const Bytes samples = noise(2147);
    writeFile(path("in.wav"), wave8(samples));
    ASSERT_EQ(of_WAVEncode(path("in.wav").c_str(), path("out.qla").c_str()), 0);
    const Bytes data = tail(readFile(path("out.qla")), kVoreHeader);
    ASSERT_EQ(data.size(), 1024u + 51u);
    // The block's even indices 0 to 2046 fill the first 1024 bytes; the tail from 2047 gives 2047,
    // 2049 and so on up to 2145, and then its last byte, 2146.
    for (size_t i = 0; i < 1024; ++i)
        ASSERT_EQ(data[i], samples[2 * i]) << i;
    for (size_t i = 0; i < 50; ++i)
        ASSERT_EQ(data[1024 + i], samples[2047 + 2 * i]) << i;
    EXPECT_EQ(data[1074], samples[2146]);
}

TEST_F(LmWav, DecoderPutsRoundedDownMeansBetweenTheKeptBytes) {
    // Each kept byte is followed by the floor of its mean with the next one: (20+31)/2 gives 25
    // and (255+0)/2 gives 127. The last kept byte ends the nine with no mean after it.
    writeFile(path("short.qla"), vore8({10, 20, 31, 255, 0}, 9));
    ASSERT_EQ(of_WAVDecode(path("short.qla").c_str(), path("short.wav").c_str()), 0);
    EXPECT_EQ(tail(readFile(path("short.wav")), kWaveHeader),
              (Bytes{10, 15, 20, 25, 31, 143, 255, 127, 0}));

    // A full block leaves out its own last byte.
    Bytes full(2048, 0);
    full.back() = 200;
    // 2048 kept bytes give 4094: the last one is the mean of 0 and 200, and 200 itself never
    // appears.
    writeFile(path("full.qla"), vore8(full, 4094));
    ASSERT_EQ(of_WAVDecode(path("full.qla").c_str(), path("full.wav").c_str()), 0);
    const Bytes restored = tail(readFile(path("full.wav")), kWaveHeader);
    ASSERT_EQ(restored.size(), 4094u);
    EXPECT_EQ(restored.back(), 100);
    EXPECT_EQ(std::count(restored.begin(), restored.end(), 200), 0);
}

TEST_F(LmWav, RefusedFilesGiveTheirCodeAndNoOutput) {
    struct Case {
        const char *name;
        Bytes file;
        bool encode;
        int32_t code;
    };
    const Bytes samples = noise(64);
    // -2 for 16-bit, stereo or format tag 3; -6 for a broken RIFF layout; -7 for another vore
    // version or a set reserved field; -8 for encoding VORE; -9 for decoding WAVE.
    const Case cases[] = {
        {"16-bit", riff("WAVE", {{"fmt ", format(1, 1, 16)}, {"data", samples}}), true, -2},
        {"stereo", riff("WAVE", {{"fmt ", format(1, 2, 8)}, {"data", samples}}), true, -2},
        {"float", riff("WAVE", {{"fmt ", format(3, 1, 8)}, {"data", samples}}), true, -2},
        {"16-bit VORE",
         riff("VORE", {{"fmt ", format(1, 1, 16)}, {"vore", voreChunk(1, 0)}, {"data", samples}}),
         false, -2},
        {"empty file", {}, true, -6},
        {"not RIFF", Bytes(100, 'x'), true, -6},
        {"other form", riff("AVI ", {{"fmt ", format(1, 1, 8)}, {"data", samples}}), true, -6},
        {"no fmt", riff("WAVE", {{"data", samples}}), true, -6},
        {"no data", riff("WAVE", {{"fmt ", format(1, 1, 8)}}), true, -6},
        {"data before fmt", riff("WAVE", {{"data", samples}, {"fmt ", format(1, 1, 8)}}), true, -6},
        {"VORE without vore", riff("VORE", {{"fmt ", format(1, 1, 8)}, {"data", samples}}), false,
         -6},
        {"version 2", vore8(samples, 128, 2), false, -7},
        {"reserved set",
         riff("VORE", {{"fmt ", format(1, 1, 8)}, {"vore", voreChunk(1, 1)}, {"data", samples}}),
         false, -7},
        {"encode VORE", vore8(samples, 128), true, -8},
        {"decode WAVE", wave8(samples), false, -9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path("in"), c.file);
        const std::string out = path("out");
        EXPECT_EQ(c.encode ? of_WAVEncode(path("in").c_str(), out.c_str())
                           : of_WAVDecode(path("in").c_str(), out.c_str()),
                  c.code);
        EXPECT_FALSE(exists(out));
    }
}

TEST_F(LmWav, UnreadableInputAndUnwritableOutput) {
    writeFile(path("in.wav"), wave8(noise(5000)));
    // -4 when the input cannot be opened, a null path included; -5 when the output cannot be
    // created or written.
    EXPECT_EQ(of_WAVEncode(path("missing.wav").c_str(), path("out.qla").c_str()), -4);
    EXPECT_EQ(of_WAVEncode(nullptr, path("out.qla").c_str()), -4);
    EXPECT_EQ(of_WAVEncode(path("in.wav").c_str(), path("no/such/folder.qla").c_str()), -5);
    // A write that fails once the data flows is not reported as done.
    EXPECT_EQ(of_WAVEncode(path("in.wav").c_str(), "/dev/full"), -5);
    EXPECT_FALSE(exists(path("out.qla")));
}

TEST_F(LmWav, ChunksBeforeTheDataAreSkippedAndNotWritten) {
    const Bytes samples = noise(300);
    // An odd-sized chunk carries a pad byte; an 18-byte format chunk is common too.
    writeFile(path("in.wav"), riff("WAVE", {{"fmt ", format(1, 1, 8, 11025, true)},
                                            {"LIST", Bytes(7, 'i')},
                                            {"fact", Bytes(4, 0)},
                                            {"data", samples}}));
    ASSERT_EQ(of_WAVEncode(path("in.wav").c_str(), path("out.qla").c_str()), 0);
    const Bytes vore = readFile(path("out.qla"));
    // The 18-byte fmt chunk is copied whole, so later offsets move two bytes: vore at 38, data at
    // 54, first sample at 62. LIST and fact are not copied. The 300 samples form an even tail: 150
    // kept plus the last byte, 151.
    ASSERT_EQ(vore.size(), kVoreHeader + 2 + 151);
    EXPECT_EQ(le32(vore, 16), 18u);
    EXPECT_EQ(le32(vore, 24), 11025u);
    EXPECT_EQ(std::string(vore.begin() + 38, vore.begin() + 42), "vore");
    EXPECT_EQ(std::string(vore.begin() + 54, vore.begin() + 58), "data");
    EXPECT_EQ(vore[62], samples[0]);
}

TEST_F(LmWav, FurtherDataChunksContinueTheSameData) {
    const Bytes first = noise(11, 1);
    const Bytes second = noise(5, 2);
    writeFile(path("in.wav"), riff("WAVE", {{"fmt ", format(1, 1, 8)},
                                            {"data", first},
                                            {"note", Bytes(3, 'n')},
                                            {"data", second}}));
    ASSERT_EQ(of_WAVEncode(path("in.wav").c_str(), path("out.qla").c_str()), 0);
    // Indices count from the start of each data chunk: six bytes from the 11 and three from the 5,
    // and no last byte is added although 16 samples were read.
    EXPECT_EQ(tail(readFile(path("out.qla")), kVoreHeader),
              (Bytes{first[0], first[2], first[4], first[6], first[8], first[10], second[0],
                     second[2], second[4]}));
}

TEST_F(LmWav, EmptyOutputReplacesTheLastThreeCharacters) {
    const Bytes source = wave8(noise(999));
    writeFile(path("voice.wav"), source);
    // An empty output name replaces the input's last three characters, so voice.wav becomes
    // voice.qla; a null name on decoding goes back the other way.
    ASSERT_EQ(of_WAVEncode(path("voice.wav").c_str(), ""), 0);
    ASSERT_TRUE(exists(path("voice.qla")));
    std::remove(path("voice.wav").c_str());
    ASSERT_EQ(of_WAVDecode(path("voice.qla").c_str(), nullptr), 0);
    // 999 samples are one odd tail: 500 kept bytes, 2*500-1 = 999 back.
    EXPECT_EQ(readFile(path("voice.wav")).size(), kWaveHeader + 999);
}

TEST_F(LmWav, OutputThatIsTheInputIsRefusedAndTheInputKept) {
    // A WAVE file that already bears the compressed name would be its own output.
    const Bytes source = wave8(noise(999));
    writeFile(path("voice.qla"), source);
    EXPECT_EQ(of_WAVEncode(path("voice.qla").c_str(), ""), -5);
    // A path written differently for the same file is refused in the same way.
    EXPECT_EQ(of_WAVEncode(path("voice.qla").c_str(), path("./voice.qla").c_str()), -5);
    EXPECT_EQ(readFile(path("voice.qla")), source);
}

TEST_F(LmWav, ASoxRecordingComesBackInItsOwnFormat) {
    // Runs sox --i with one option and returns its trimmed output; a failure is recorded, but the
    // text is still returned.
    const auto soxInfo = [](const std::string &file, const char *option) {
        QProcess sox;
        sox.start("sox", {"--i", option, QString::fromStdString(file)});
        EXPECT_TRUE(sox.waitForFinished(10000)) << "sox is needed (scripts/packages.txt)";
        EXPECT_EQ(sox.exitCode(), 0) << sox.readAllStandardError().toStdString();
        return sox.readAllStandardOutput().trimmed().toStdString();
    };
    // Half a second at 8000 Hz gives 4000 unsigned 8-bit mono samples.
    QProcess synth;
    synth.start("sox", {"-n", "-r", "8000", "-c", "1", "-b", "8", "-e", "unsigned-integer",
                        QString::fromStdString(path("tone.wav")), "synth", "0.5", "sine", "440"});
    ASSERT_TRUE(synth.waitForFinished(10000));
    ASSERT_EQ(synth.exitCode(), 0);

    ASSERT_EQ(of_WAVEncode(path("tone.wav").c_str(), path("tone.qla").c_str()), 0);
    ASSERT_EQ(of_WAVDecode(path("tone.qla").c_str(), path("back.wav").c_str()), 0);
    EXPECT_EQ(soxInfo(path("back.wav"), "-r"), "8000");
    EXPECT_EQ(soxInfo(path("back.wav"), "-c"), "1");
    EXPECT_EQ(soxInfo(path("back.wav"), "-b"), "8");
    EXPECT_EQ(soxInfo(path("back.wav"), "-e"), "Unsigned Integer PCM");
    EXPECT_EQ(soxInfo(path("back.wav"), "-s"), "4000");

    // A sine restored from every second sample stays close to the original. 4000 samples
    // are one full block and an odd tail, so one byte more comes back than the header says.
    const Bytes source = readFile(path("tone.wav"));
    const Bytes restored = readFile(path("back.wav"));
    ASSERT_EQ(source.size(), kWaveHeader + 4000);
    // 4000 is one block of 2047 and an odd tail of 1953: 1024 + 977 = 2001 kept bytes, and
    // 2*2001-1 = 4001 come back.
    ASSERT_EQ(restored.size(), source.size() + 1);
    int worst = 0;
    for (size_t i = kWaveHeader; i < source.size(); ++i)
        worst = std::max(worst, std::abs(int(source[i]) - int(restored[i])));
    EXPECT_LE(worst, 40);
}
