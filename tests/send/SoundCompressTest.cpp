/*
 * Tests the audio-compression dialog against a fake mail, a recording media control and a
 * recording message box, inside a temporary home and work folder built for each test. The fixture
 * writes one wave file into a folder whose name holds a space. Each test then builds
 * frm_SoundCompress over that file and reads its labels, button states and the files it leaves in
 * the work folder's Test subfolder. The fake mail counts only real changes to its compress flag,
 * so an accepted choice can be told from a cancelled one.
 */
#include "RecordingMediaControl.h"
#include "RecordingMessageBox.h"
#include "SendTestSupport.h"
#include "TempHome.h"

#include "locale/MessageCatalogue.h"
#include "send/frm_SoundCompress.h"
#include "send/ISoundCompressMail.h"
#include "sound/cls_Sound.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace send_test {
namespace {

// Tests set playOnly and compress directly; changes grows only when setCompressAudio flips the
// stored value.
class FakeMail final : public ISoundCompressMail {
public:
    bool of_IsPlayOnly() const override { return playOnly; }
    bool CompressAudio() const override { return compress; }
    void setCompressAudio(bool value) override {
        // Example: with compress false, setCompressAudio(true) adds 1, and a second
        // setCompressAudio(true) adds 0.
        changes += compress != value ? 1 : 0;
        compress = value;
    }
    bool playOnly = false;
    bool compress = false;
    int changes = 0;
};

class SoundCompress : public ::testing::Test {
protected:
    SoundCompress() {
        // The catalogue must be installed before any form is built, or the expected translated
        // window title would not appear.
        EXPECT_TRUE(localization::installMessageCatalogue());
        work = dir.path() + "/work folder/";
        QDir().mkpath(work);
        QFile file(work + "snd1.wav");
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(twoVoices()[0].wave); // 4094 samples: 4138 bytes
    }
    // Keeps only the media commands that begin with "open ", so tests can count which files were
    // opened and in what order.
    QStringList opened() const {
        QStringList files;
        for (const QString &command : media.commands())
            if (command.startsWith("open ")) files << command;
        return files;
    }

    testing_support::TempHome home;
    testing_support::RecordingMessageBox boxes;
    QTemporaryDir dir;
    QString work;
    RecordingMediaControl media;
    // media is declared before sound, so it exists before sound takes its address and is destroyed
    // after it.
    cls_Sound sound{&media};
    FakeMail mail;
};

TEST_F(SoundCompress, ShowsBothSizesAndTheRatioAndChangesTheChoiceOnlyOnOK) {
    frm_SoundCompress form(work + "snd1.wav", mail, &sound);
    EXPECT_TRUE(QFile::exists(work + "Test/snd1.qla"));
    EXPECT_TRUE(QFile::exists(work + "Test/snd1.wav"));
    // The 4138 bytes of the file, divided by 1000 and shown with two decimals, give "4.14".
    EXPECT_EQ(form.lbl_OriginalSizeValue->text(), "4.14");
    EXPECT_EQ(form.lbl_CompressedSizeValue->text(), "2.11"); // 44 + 16 + 2048 bytes
    // 2108 of 4138 bytes is 50.94 percent, shown with one decimal as "50.9".
    EXPECT_EQ(form.lbl_Ratio->text(), "50.9");
    EXPECT_EQ(form.windowTitle(), "Audio Compression");
    EXPECT_TRUE(form.cmd_Test->isEnabled());
    EXPECT_TRUE(form.cmd_TestCompressed->isEnabled());
    EXPECT_TRUE(form.cmd_Stop->isEnabled());
    EXPECT_FALSE(form.cx_CompressAudio->isChecked());
    // OK stays disabled until the choice differs from the mail's.
    EXPECT_FALSE(form.cmd_OK->isEnabled());

    form.show();
    EXPECT_TRUE(form.grab().save(QStringLiteral(QUILLO_BUILD_DIR "/frm_SoundCompress.png")));

    form.cx_CompressAudio->click();
    ASSERT_TRUE(form.cmd_OK->isEnabled());
    form.cmd_OK->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(mail.compress);
    EXPECT_EQ(mail.changes, 1);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(SoundCompress, TheTwoTestButtonsPlayTheRecordingAndWhatTheRecipientHears) {
    frm_SoundCompress form(work + "snd1.wav", mail, &sound);
    form.cmd_Test->click();
    ASSERT_EQ(opened().size(), 1);
    EXPECT_TRUE(opened()[0].contains(work + "snd1.wav"));
    form.cmd_TestCompressed->click();
    ASSERT_EQ(opened().size(), 2);
    EXPECT_TRUE(opened()[1].contains(work + "Test/snd1.wav"));
    // Clearing first means the stop command found below can only have come from the Stop button.
    media.clear();
    form.cmd_Stop->click();
    EXPECT_FALSE(media.commands().filter("stop").isEmpty());
    form.cmd_Cancel->click();
    // Cancel leaves the mail's flag untouched, so no change is counted.
    EXPECT_EQ(mail.changes, 0);
}

TEST_F(SoundCompress, PlayOnlyMailShowsWithoutBuildingOrChanging) {
    mail.playOnly = true;
    mail.compress = true;
    frm_SoundCompress form(work + "snd1.wav", mail, &sound);
    // In play-only mode no test files are built, so the compressed size and ratio stay blank. The
    // checkbox still shows the mail's setting, but every control is disabled.
    EXPECT_FALSE(QFile::exists(work + "Test/snd1.qla"));
    EXPECT_EQ(form.lbl_OriginalSizeValue->text(), "4.14");
    EXPECT_EQ(form.lbl_CompressedSizeValue->text(), "");
    EXPECT_EQ(form.lbl_Ratio->text(), "");
    EXPECT_TRUE(form.cx_CompressAudio->isChecked());
    for (QWidget *each :
         std::initializer_list<QWidget *>{form.cmd_Test, form.cmd_TestCompressed, form.cmd_Stop,
                                          form.cmd_OK, form.cx_CompressAudio})
        EXPECT_FALSE(each->isEnabled()) << each->objectName().toStdString();
}

} // namespace
} // namespace send_test
