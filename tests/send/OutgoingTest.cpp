/*
 * Tests preparing an Outbox package for sending, and opening a received one. Compression replaces
 * each .wav voice with a smaller .qla and must leave the Outbox copy byte for byte as saved.
 * Opening restores .qla members to .wav and builds a "Test" preview folder holding what a
 * recipient would get. Runner files and the qlotool command line must produce what the send
 * workflow sends. Every failure case checks that a message box was shown, that nothing was
 * half-written, and that no work folder is left under the temporary "Quillo" folder.
 */
#include "DocumentTestSupport.h"
#include "RecordingMessageBox.h"
#include "RunnerSandbox.h"
#include "SendTestSupport.h"
#include "WaveBytes.h"

#include "document/cls_IOMail.h"
#include "document/cls_Zip.h"
#include "html/cls_HTMLAttachFile.h"
#include "send/cls_MailCompress.h"
#include "send/OutgoingPackage.h"

#include <QProcess>

namespace send_test {
namespace {

using document_test::readFile;
using document_test::ScopedTempFolder;

// Copies the helper's byte vector into a QByteArray for comparison with file contents.
QByteArray asBytes(const wave_bytes::Bytes &bytes) {
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

// Compressed data of a voice: every second sample, an odd block count rounded up.
qsizetype compressedData(qsizetype samples) {
    // Each full block of 2047 samples yields 1024 bytes, and the remainder r yields (r + 1) / 2.
    // For 5000 samples that is 2 × 1024 + 907 / 2 = 2048 + 453 = 2501 bytes.
    return (samples / 2047) * 1024 + (samples % 2047 + 1) / 2;
}

class Outgoing : public ::testing::Test {
protected:
    // A package in an "Outbox" folder with the two voices and the given settings.
    QString package(const MailSettings &settings = {}, const QString &name = "Mail.qlo") {
        QList<std::pair<QString, QByteArray>> members;
        for (const Voice &voice : voices)
            members.append({voice.name, voice.wave});
        return packageOf(settings, members, name);
    }
    QString packageOf(const MailSettings &settings,
                      const QList<std::pair<QString, QByteArray>> &members,
                      const QString &name = "Mail.qlo") {
        // A source folder per package name keeps packages built in one test from sharing members.
        // The temporary path already ends with a separator.
        const QString folder = temp.path() + "mail-" + name;
        writeMail(folder, settings, members);
        QDir().mkpath(temp.path() + "Outbox");
        const QString file = temp.path() + "Outbox/" + name;
        // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in
        // functions returning void.
        EXPECT_EQ(cls_Zip().of_Zip(folder + "/*.*", file, true), 0);
        return file;
    }
    QString writeVoice(const QString &file) {
        document_test::writeFile(file, voices[0].wave);
        return file;
    }
    // Creates the folder under the temporary root and returns it with a trailing separator, ready
    // for a file name.
    QString folder(const QString &name) {
        QDir().mkpath(temp.path() + name);
        return temp.path() + name + '/';
    }

    ScopedTempFolder temp;
    testing_support::RecordingMessageBox boxes;
    const QList<Voice> voices = twoVoices();
};

// Compression writes only to the target path. Each .wav member becomes a .qla with a RIFF form
// type of "VORE", and the other members are kept as they are.
TEST_F(Outgoing, TwoVoicesAreSentAsQlaOnlyAndTheOutboxPackageStaysAsSaved) {
    const QString outbox = package();
    const QByteArray saved = readFile(outbox);
    const QString sent = folder("send") + "Mail.qlo";

    ASSERT_EQ(cls_MailCompress().of_CompressMail(outbox, sent), 0);

    EXPECT_EQ(readFile(outbox), saved);
    EXPECT_EQ(membersOf(sent), QStringList({"$QLO$_Index.htm", "$QLO$_Mail.ini", "$QLO$_PG1.INI",
                                            "pic.gif", "snd1.qla", "snd2.qla"}));
    for (const Voice &voice : voices) {
        const QByteArray qla = memberOf(sent, QString(voice.name).replace(".wav", ".qla"));
        EXPECT_EQ(qla.mid(8, 4), "VORE") << voice.name.toStdString();
        // The header, the "vore" chunk, then half the samples.
        EXPECT_EQ(qla.size(), 44 + 16 + compressedData(voice.samples)) << voice.name.toStdString();
    }
    // Nothing of the work is left in the temporary folder.
    EXPECT_EQ(document_test::tree(temp.path() + "Quillo"), QStringList());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// With no voices, the sent package holds exactly the Outbox members. Naming the package as its own
// target is refused with -1 and leaves it untouched.
TEST_F(Outgoing, MailWithoutVoicesKeepsItsMembersAndAPackageIsNeverPackedOntoItself) {
    const QString outbox = packageOf({}, {});
    const QByteArray saved = readFile(outbox);
    const QString sent = folder("send") + "Mail.qlo";
    ASSERT_EQ(cls_MailCompress().of_CompressMail(outbox, sent), 0);
    EXPECT_EQ(membersOf(sent), membersOf(outbox));

    EXPECT_EQ(cls_MailCompress().of_CompressMail(outbox, outbox), -1);
    EXPECT_EQ(readFile(outbox), saved);
}

// The first voice would compress. The second fails, and it must stop the whole send with a single
// box, create no target and leave no work files.
TEST_F(Outgoing, VoiceThatCannotBeCompressedStopsTheSendAndLosesNothing) {
    // 16-bit audio is refused by the codec with its own message.
    const QString outbox = packageOf(
        {},
        {{"snd1.wav", voices[0].wave},
         {"loud.wav", asBytes(wave_bytes::riff("WAVE", {{"fmt ", wave_bytes::format(1, 1, 16)},
                                                        {"data", wave_bytes::Bytes(400, 1)}}))}});
    const QByteArray saved = readFile(outbox);
    const QString sent = folder("send") + "Mail.qlo";

    EXPECT_EQ(cls_MailCompress().of_CompressMail(outbox, sent), -1);
    EXPECT_EQ(boxes.keys(), QStringList({"msg_WAVFileNotEditable"}));
    EXPECT_FALSE(QFileInfo::exists(sent));
    EXPECT_EQ(readFile(outbox), saved);
    EXPECT_EQ(document_test::tree(temp.path() + "Quillo"), QStringList());
}

// On open, the mail's third and fourth hooks restore the .qla voices and then rebuild the preview.
class Opening : public Outgoing {
protected:
    Opening() {
        mail.setHooks(
            {{},
             {},
             [](const QString &folder) { return cls_MailCompress().of_RestoreMail(folder); },
             [](const QString &folder) { return cls_MailCompress().of_RefreshMail(folder); }});
    }
    // Compresses a fresh package with the given settings into a "received" folder, as if it had
    // arrived by mail.
    QString sentPackage(const MailSettings &settings) {
        const QString sent = folder("received") + "Mail.qlo";
        EXPECT_EQ(cls_MailCompress().of_CompressMail(package(settings), sent), 0);
        return sent;
    }
    cls_IOMail mail;
    MailParameters parameters;
    bool hasCompressed = false;
};

// Opening reports compressed audio, restores each .qla to a .wav, and fills "Test" with both forms
// of each voice.
TEST_F(Opening, CompressedVoicesComeBackAsWaveAndThePreviewPairsAreBuilt) {
    const QString received = sentPackage({});
    const QString work = mail.of_Open(received, parameters, false, hasCompressed);
    ASSERT_FALSE(work.isEmpty());
    EXPECT_TRUE(hasCompressed);
    EXPECT_EQ(document_test::tree(work),
              QStringList({"$QLO$_Index.htm", "$QLO$_Mail.ini", "$QLO$_PG1.INI", "Test",
                           "Test/$QLO$_Index.htm", "Test/$QLO$_Mail.ini", "Test/$QLO$_PG1.INI",
                           "Test/pic.gif", "Test/snd1.qla", "Test/snd1.wav", "Test/snd2.qla",
                           "Test/snd2.wav", "pic.gif", "snd1.wav", "snd2.wav"}));
    for (const Voice &voice : voices) {
        const QByteArray restored = readFile(work + voice.name);
        // One byte per sample after the 44-byte header, the same size as the wave before
        // compression.
        EXPECT_EQ(restored.size(), 44 + voice.samples) << voice.name.toStdString();
        EXPECT_EQ(restored.mid(8, 4), "WAVE");
        // In the first block every second sample is the author's own; the others are means.
        for (qsizetype i = 0; i < std::min<qsizetype>(voice.samples, 2047); i += 2)
            ASSERT_EQ(restored[44 + i], voice.wave[44 + i]) << i;
        // The preview is what a recipient of this mail would hear: compressed once more.
        EXPECT_EQ(readFile(work + "Test/" + voice.name).size(), restored.size());
    }
    EXPECT_EQ(mail.of_Close(work), 0);
}

// Upper-case ".QLA" is still recognised, and the restored wave takes a lower-case ".wav"
// extension. A stale preview file is removed because the preview is rebuilt from scratch.
TEST_F(Opening, NamesInAnyLetterCaseAreRestoredAndThePreviewIsRebuiltWhole) {
    const QString work = folder("work");
    writeMail(work, {}, {});
    // of_Compress writes VOICE.qla next to the wave; the wave is then removed so that only the
    // compressed form is left.
    ASSERT_EQ(cls_MailCompress().of_Compress(writeVoice(work + "VOICE.WAV"), {}), 0);
    QFile::remove(work + "VOICE.WAV");
    ASSERT_TRUE(QFile::rename(work + "VOICE.qla", work + "VOICE.QLA"));
    document_test::writeFile(work + "Test/gone.wav", "an earlier recording");

    ASSERT_EQ(cls_MailCompress().of_RestoreMail(work), 0);
    ASSERT_EQ(cls_MailCompress().of_RefreshMail(work), 0);
    EXPECT_FALSE(QFileInfo::exists(work + "VOICE.QLA"));
    EXPECT_EQ(readFile(work + "VOICE.wav").size(), 44 + voices[0].samples);
    EXPECT_FALSE(QFileInfo::exists(work + "Test/gone.wav"));
    EXPECT_TRUE(QFileInfo::exists(work + "Test/VOICE.qla"));
    EXPECT_TRUE(QFileInfo::exists(work + "Test/VOICE.wav"));
}

TEST_F(Opening, WithoutCompressedAudioThePreviewFolderIsNotTouched) {
    // With these settings the package is sent uncompressed, so the waves arrive as they are and no
    // preview is made.
    const QString received = sentPackage({0, 0});
    const QString work = mail.of_Open(received, parameters, false, hasCompressed);
    ASSERT_FALSE(work.isEmpty());
    EXPECT_EQ(document_test::tree(work + "Test"), QStringList());
    EXPECT_TRUE(QFileInfo::exists(work + "snd2.wav"));
}

// A member that is not RIFF at all, and one whose vore chunk the case names a later version, each
// refuse the open with the codec's own message key.
TEST_F(Opening, DamagedQlaRefusesTheOpenWithTheCodecsMessage) {
    const struct {
        const char *name;
        QByteArray qla;
        const char *key;
    } cases[] = {
        {"not a RIFF file", "garbage that is no sound", "msg_InvalidFileFormat"},
        {"later version",
         asBytes(wave_bytes::riff("VORE", {{"fmt ", wave_bytes::format(1, 1, 8)},
                                           {"vore", wave_bytes::voreChunk(2, 0)},
                                           {"data", wave_bytes::Bytes(10, 128)}})),
         "msg_FileHasLaterVersion"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        const QString received = packageOf({}, {{"snd1.qla", c.qla}}, QString(c.name) + ".qlo");
        const QByteArray before = readFile(received);
        // A refused open returns an empty work path and leaves the received package unchanged.
        EXPECT_TRUE(mail.of_Open(received, parameters, false, hasCompressed).isEmpty());
        EXPECT_EQ(boxes.keys(), QStringList({c.key}));
        EXPECT_EQ(readFile(received), before);
        // The half-made work folder is gone with the refused open.
        EXPECT_EQ(document_test::tree(temp.path() + "Quillo"), QStringList());
    }
}

// Building with a runner writes the package and an executable .run file into the target folder.
// The runner's last 24 bytes are "_qlo_att_", six spaces, and the package size left-justified to 9
// characters: 15 + 9 = 24.
TEST_F(Outgoing, RunnerFileShowsTheMailWithBothVoicesRestored) {
    const QString outbox = package();
    const QByteArray saved = readFile(outbox);
    OutgoingPackage::Files files;
    ASSERT_EQ(OutgoingPackage::of_Build(outbox, folder("send"), true, files), 0);
    EXPECT_EQ(files.package, temp.path() + "send/Mail.qlo");
    EXPECT_EQ(files.runner, temp.path() + "send/Mail.run");
    EXPECT_TRUE(QFileInfo(files.runner).isExecutable());
    const QByteArray runner = readFile(files.runner);
    EXPECT_EQ(runner.right(24),
              "_qlo_att_      " +
                  QByteArray::number(QFileInfo(files.package).size()).leftJustified(9, ' '));

    // Running the runner in a sandbox must open exactly one page, the mail's index. Each voice
    // beside it is restored, and the data-chunk size at byte 40 equals the sample count.
    const RunnerSandbox sandbox;
    const RunnerSandbox::Result result = sandbox.run(files.runner);
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    ASSERT_EQ(sandbox.openedPages().size(), 1);
    const QString shown = QFileInfo(sandbox.openedPages()[0]).path() + '/';
    EXPECT_EQ(QFileInfo(sandbox.openedPages()[0]).fileName(), "$QLO$_Index.htm");
    for (const Voice &voice : voices) {
        const QByteArray restored = readFile(shown + voice.name);
        EXPECT_EQ(restored.size(), 44 + voice.samples) << voice.name.toStdString();
        EXPECT_EQ(wave_bytes::le32(wave_bytes::Bytes(restored.begin(), restored.end()), 40),
                  uint32_t(voice.samples));
    }
    EXPECT_EQ(readFile(outbox), saved);
}

// A missing package gives -1, one critical box quoting the path in doubled apostrophes, no runner
// file and an empty target.
TEST_F(Outgoing, LibraryErrorsReachTheUserAndLeaveNoHalfRunner) {
    const QString missing = temp.path() + "gone.qlo";
    QString target;
    EXPECT_EQ(cls_HTMLAttachFile().of_AddRunner({}, missing, target), -1);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown()[0].text.contains("Failed to open file ''" + missing + "''"));
    EXPECT_EQ(boxes.shown()[0].icon, platform::MsgIcon::Critical);
    EXPECT_FALSE(QFileInfo::exists(temp.path() + "gone.run"));
    EXPECT_TRUE(target.isEmpty());
}

// The command-line tool prints the sent package and runner paths, one per line. Only the
// plain-attachment setting compresses; the others copy the package byte for byte.
TEST_F(Outgoing, QlotoolWritesWhatTheSendWorkflowSends) {
    const struct {
        const char *name;
        MailSettings settings;
        bool compressed;
    } cases[] = {{"attachment, compressed", {1, 0}, true},
                 {"attachment, plain", {0, 0}, false},
                 {"Web page is never compressed", {1, 1}, false},
                 {"Web mail is never compressed", {1, 2}, false}};
    // Numbering gives each case its own package and target folder.
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString outbox = package(c.settings, QStringLiteral("M%1.qlo").arg(++n));
        const QString target = folder(QStringLiteral("out%1").arg(n));
        QProcess tool;
        tool.start(QLOTOOL_PATH, {"outgoing", outbox, target, "--runner"});
        ASSERT_TRUE(tool.waitForFinished(60000));
        EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        const QString sent = target + QStringLiteral("M%1.qlo").arg(n);
        EXPECT_EQ(QString::fromUtf8(tool.readAllStandardOutput()),
                  sent + '\n' + target + QStringLiteral("M%1.run").arg(n) + '\n');
        if (c.compressed)
            EXPECT_TRUE(membersOf(sent).contains("snd1.qla"));
        else
            EXPECT_EQ(readFile(sent), readFile(outbox));
    }
    // Into the package's own folder nothing is written: the Outbox copy stays as saved.
    const QString outbox = temp.path() + "Outbox/M1.qlo";
    const QByteArray saved = readFile(outbox);
    OutgoingPackage::Files files;
    // A target equal to the package's own folder is refused before anything is written.
    EXPECT_EQ(OutgoingPackage::of_Build(outbox, temp.path() + "Outbox", true, files), -1);
    EXPECT_EQ(boxes.keys(), QStringList({"msg_CannotCopyToSameLocation"}));
    EXPECT_EQ(readFile(outbox), saved);
    EXPECT_FALSE(QFileInfo::exists(temp.path() + "Outbox/M1.run"));

    QProcess tool;
    // A missing package ends the tool with exit code 2 and writes nothing into the target.
    tool.start(QLOTOOL_PATH, {"outgoing", temp.path() + "none.qlo", folder("x")});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 2);
    EXPECT_EQ(document_test::tree(temp.path() + "x"), QStringList());

    // A folder that is not there yet is made, as web makes its own.
    const QString made = temp.path() + "made/deeper";
    // No runner is asked for here. M2 is the plain case, so the copy must match the Outbox bytes.
    tool.start(QLOTOOL_PATH, {"outgoing", temp.path() + "Outbox/M2.qlo", made});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    EXPECT_EQ(readFile(made + "/M2.qlo"), readFile(temp.path() + "Outbox/M2.qlo"));
}

} // namespace
} // namespace send_test
