/*
 * Records two seconds on the silent device and saves them. The external sox tool then checks that
 * the result is an 8-bit mono 22050 Hz wave file. Last, the codec must shrink it to about half and
 * decode it back to the same samples.
 */
#include "sound/cls_Sound.h"
#include "sound/cls_WAV.h"

#include "SoundTestBase.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

// What Debian's sox reads in a file's header: "Sample Rate", "Channels", "Precision",
// "Duration", "File Size", ...
QMap<QString, QString> soxInfo(const QString &file) {
    QProcess sox;
    sox.start("sox", {"--i", file});
    // A timeout, a failed start or a non-zero exit yields an empty map, which the test treats as
    // unreadable.
    if (!sox.waitForFinished(30000) || sox.exitCode() != 0) return {};
    QMap<QString, QString> info;
    // The key is matched lazily as letters and blanks, so "Sample Rate    : 22050" gives "Sample
    // Rate" → "22050".
    static const QRegularExpression line(QStringLiteral("^([A-Za-z ]+?)\\s*:\\s*(.*)$"));
    for (const QString &text : QString::fromUtf8(sox.readAllStandardOutput()).split('\n')) {
        const QRegularExpressionMatch match = line.match(text.trimmed());
        if (match.hasMatch()) info.insert(match.captured(1), match.captured(2).trimmed());
    }
    return info;
}

class VoiceFileTest : public SoundTestBase {};

} // namespace

TEST_F(VoiceFileTest, ARecordedVoiceIsAWaveFileThatSoxReadsAndTheCodecHalves) {
    cls_Sound sound(&media);
    const QString file = sound.of_New(work(""));
    ASSERT_EQ(sound.of_Open(file, false, true, 0, 0), 0);
    ASSERT_EQ(sound.of_Record(true), 0);
    // The manual clock moves 2000 ms, that is 2 × 22050 = 44100 one-byte samples after the 44-byte
    // header.
    media.advance(2000);
    sound.of_Stop();
    ASSERT_EQ(sound.of_Save(), 0);
    ASSERT_EQ(sound.of_Close(), 0);

    const QMap<QString, QString> info = soxInfo(file);
    ASSERT_FALSE(info.isEmpty()) << "sox --i could not read " << file.toStdString();
    EXPECT_EQ(info["Channels"], "1");
    EXPECT_EQ(info["Sample Rate"], "22050");
    EXPECT_EQ(info["Precision"], "8-bit");
    EXPECT_EQ(info["Sample Encoding"], "8-bit Unsigned Integer PCM");
    EXPECT_EQ(info["Duration"], "00:00:02.00 = 44100 samples ~ 150 CDDA sectors");
    EXPECT_EQ(QFileInfo(file).size(), 44 + 44100);

    cls_WAV codec;
    const QString halved = work("voice.qla");
    const QString restored = work("restored.wav");
    ASSERT_EQ(codec.of_Encode(file, halved), 0);
    // Half the samples plus the header and 64 bytes of slack: under 22158 bytes.
    EXPECT_LT(QFileInfo(halved).size(), 44 + 44100 / 2 + 64);
    ASSERT_EQ(codec.of_Decode(halved, restored), 0);
    EXPECT_EQ(samplesOf(restored), samplesOf(file)) << "silence restores exactly";
    EXPECT_EQ(soxInfo(restored)["Duration"], info["Duration"]);
    EXPECT_TRUE(boxes.shown().isEmpty());
}
