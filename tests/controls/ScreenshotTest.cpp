#include "GifWriter.h"

#include "controls/lmLabel.h"
#include "controls/lmPic.h"
#include "controls/lmTgl.h"

#include <gtest/gtest.h>
#include <QPainter>
#include <QTemporaryDir>

namespace {

QPixmap arrowPicture(const QColor &color) {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setBrush(color);
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(QPolygon({QPoint(3, 2), QPoint(13, 8), QPoint(3, 14)}));
    return picture;
}

// The three controls on one page, as a picture for people to look at.
TEST(ControlsScreenshot, ThreeControlsOnOnePage) {
    QTemporaryDir dir;
    QWidget page;
    page.resize(480, 300);

    // The page background: a tiled picture, as page windows show theirs.
    QImage tile(40, 40, QImage::Format_RGB32);
    tile.fill(QColor(225, 235, 250));
    QPainter(&tile).fillRect(0, 0, 20, 20, QColor(205, 220, 245));
    const QString tileFile = dir.filePath("tile.png");
    ASSERT_TRUE(tile.save(tileFile));
    lmPic background(&page);
    background.setGeometry(page.rect());
    background.setCopyStyle(1);
    background.setPictureFile(tileFile);

    // An animated GIF with a see-through background: a ball on a transparent square.
    QList<GifFrame> frames;
    for (int step = 0; step < 4; ++step) {
        GifFrame frame;
        frame.rect = QRect(0, 0, 60, 60);
        frame.delay = 10;
        frame.transparent = 0;
        frame.disposal = 2; // the ball moves: each frame is cleared before the next
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x) {
                const int dx = x - 30, dy = y - 18 - step * 8;
                frame.index.append(dx * dx + dy * dy < 14 * 14 ? (dx + dy < -6 ? 2 : 1) : 0);
            }
        frames.append(frame);
    }
    const QString ballFile = dir.filePath("ball.gif");
    ASSERT_TRUE(GifWriter::write(
        ballFile, 60, 60, {qRgb(255, 0, 255), qRgb(220, 60, 40), qRgb(255, 190, 170)}, frames));
    lmPic ball(&page);
    ball.setGeometry(380, 20, 60, 60);
    ball.setBackStyle(0);
    ball.setSpeed(200);
    ball.setPictureFile(ballFile);
    ball.Play();
    ball.Play();

    lmLabel title(&page);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(28);
    font.setBold(true);
    title.setFont(font);
    title.setGeometry(20, 20, 340, 90);
    title.setBackStyle(0);
    title.setForeColor(QColor(40, 90, 200));
    title.setFont3D(2);
    title.setAlignment(1);
    title.setCaption(QStringLiteral("Happy Birthday!~nFrom all of us~tSecond frame"));

    lmLabel note(&page);
    note.setGeometry(20, 130, 300, 60);
    note.setBorderStyle(1);
    note.setBackColor(QColor(255, 255, 225));
    note.setForeColor(Qt::black);
    note.setFont3D(1);
    note.setCaption(QStringLiteral("A LumoLabel with a border, a white highlight and word "
                                   "wrap inside its write area."));

    lmTgl play(&page), stop(&page), greyed(&page);
    const QColor arrow(20, 130, 40);
    int left = 20;
    for (lmTgl *toggle : {&play, &stop, &greyed}) {
        toggle->setPicture(arrowPicture(arrow));
        toggle->setGeometry(left, 220, 40, 40);
        left += 50;
    }
    stop.setValue(1);
    greyed.setEnabled(false);

    page.show();
    const QImage shot = page.grab().toImage();
    ASSERT_TRUE(shot.save(QStringLiteral(QUILLO_CONTROLS_SCREENSHOT)));
    // The ball's see-through pixels show the tiled background, both of its colours.
    EXPECT_EQ(shot.pixelColor(381, 21), QColor(225, 235, 250));
    EXPECT_EQ(shot.pixelColor(401, 41), QColor(205, 220, 245));
    EXPECT_EQ(shot.pixelColor(410, 54), QColor(220, 60, 40)); // frame 2, the one to show next
}

} // namespace
