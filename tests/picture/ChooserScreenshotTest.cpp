/*
 * Runs choosePicture for the Picture kind with the chooser answered by a handler that selects
 * Balloons.gif from the starter library the fixture copied in. It checks that the lmPic preview
 * has twelve frames, moves through them and is not blank, then saves a grab of the whole dialog to
 * the path QUILLO_CHOOSER_SHOT before pressing Cancel.
 */
#include "ChooserTestSupport.h"
#include "controls/lmPic.h"
#include "picture/ChoosePicture.h"

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace {

class ChooserScreenshotTest : public choosertest::ChooserTest {};

// Leaves a picture of the chooser previewing an animated GIF of the starter library in the
// build folder, after checking that the preview plays.
TEST_F(ChooserScreenshotTest, PreviewsAnAnimatedGifOfTheStarterLibrary) {
    // Runs while the chooser is shown modally; the value it returns is taken as the dialog's
    // result.
    dialogs.answerModal([this](QDialog &dialog) {
        dialog.resize(dialog.sizeHint());
        auto *files = dialog.findChild<QListWidget *>("lst_FileList");
        const QList<QListWidgetItem *> balloons =
            files->findItems("Balloons.gif", Qt::MatchExactly);
        EXPECT_EQ(balloons.size(), 1);
        // Returning early keeps the click below from indexing an empty list.
        if (balloons.isEmpty()) return int(QDialog::Rejected);
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                          files->visualItemRect(balloons[0]).center());

        auto *preview = dialog.findChild<lmPic *>("pic_Picture");
        EXPECT_TRUE(preview->isVisible());
        EXPECT_EQ(preview->Frames(), 12);
        QSet<int> framesSeen;
        // Polls every 40 ms, at most 30 times (1.2 s), stopping once three different frame indices
        // have been seen.
        for (int i = 0; i < 30 && framesSeen.size() < 3; ++i) {
            QTest::qWait(40);
            framesSeen.insert(preview->Frame());
        }
        EXPECT_GE(framesSeen.size(), 3) << "the GIF does not play";

        // Grabbed before Cancel so the saved picture still shows the preview.
        const QImage shot = dialog.grab().toImage();
        const QImage shown = preview->grab().toImage();
        QSet<QRgb> colours;
        // Samples every fourth pixel each way; more than 20 distinct colours means an image was
        // drawn.
        for (int y = 0; y < shown.height(); y += 4)
            for (int x = 0; x < shown.width(); x += 4)
                colours.insert(shown.pixel(x, y));
        EXPECT_GT(colours.size(), 20) << "the preview is blank";
        EXPECT_TRUE(shot.save(QStringLiteral(QUILLO_CHOOSER_SHOT)));
        QTest::mouseClick(dialog.findChild<QPushButton *>("cmd_Cancel"), Qt::LeftButton);
        return dialog.result();
    });
    // Cancel leaves choosePicture returning an empty string.
    EXPECT_TRUE(choosePicture("Picture", workFolder(), true).isEmpty());
}

} // namespace
