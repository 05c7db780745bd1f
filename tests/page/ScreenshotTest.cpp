/*
 * Builds one page holding a tiled background, a title label, a sun picture with a mask colour and
 * a formatted message frame, then grabs the page and saves the image to the QUILLO_PAGE_SCREENSHOT
 * path for people to look at. The title, picture and message are made through the page's
 * icls_DragDrop helper and then placed with twips::setGeometry. After pending events are handled,
 * the grab is saved. The test then checks the objects' front-to-back order and that the message's
 * text area lies inside its frame.
 */
#include "PageTestSupport.h"

#include "controls/lmLabel.h"
#include "controls/lmPic.h"
#include "page/MessageFrame.h"
#include "page/Twips.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>

namespace page_test {
namespace {

using PageScreenshot = PageTest;

// A page with one object of each kind, saved as a picture for people to look at.
TEST_F(PageScreenshot, PageWithTitlePictureAndMessage) {
    auto page = newPage();
    page->setWindowTitle(QStringLiteral("Garden Party"));
    page->show();
    page->setGeometry(40, 40, 640, 440);

    // A tiled background picture.
    QImage tile(48, 48, QImage::Format_RGB32);
    tile.fill(QColor(236, 246, 228));
    // Only the top-left 24x24 quarter of each 48x48 tile gets the second shade, so the repeated
    // tiles show a checker pattern.
    QPainter(&tile).fillRect(0, 0, 24, 24, QColor(222, 238, 212));
    const QString tileFile = work() + QStringLiteral("grass.png");
    ASSERT_TRUE(tile.save(tileFile));
    // A return of 0 is the success case here; any other value stops the test.
    ASSERT_EQ(page->of_LoadBackgroundPicture(tileFile), 0);

    auto *title = qobject_cast<lmLabel *>(
        page->icls_DragDrop.of_CreateTitle(QStringLiteral("Garden Party!"), 4800, 900, false));
    ASSERT_TRUE(title);
    // Positions and sizes are given in twips, not pixels, so the on-screen size depends on the
    // conversion in twips::setGeometry.
    twips::setGeometry(title, 600, 300, 8400, 1000);

    // A sun drawn on a see-through square.
    QImage sun(96, 96, QImage::Format_ARGB32);
    // Magenta is the colour passed to setMaskColor below, so every pixel not painted as a ray or
    // the disc is shown see-through.
    sun.fill(QColor(255, 0, 255));
    {
        QPainter painter(&sun);
        painter.setPen(QPen(QColor(240, 150, 20), 5));
        // Twelve rays at 30 degrees apart cover the full 360 degrees. Each ray runs 30 to 44
        // pixels out from the centre (48,48), which keeps it outside the disc of radius 26.
        for (int ray = 0; ray < 12; ++ray) {
            // Without save and restore, each translate and rotate would add to the last one, and
            // the rays would drift off the square.
            painter.save();
            painter.translate(48, 48);
            painter.rotate(ray * 30);
            painter.drawLine(0, 30, 0, 44);
            painter.restore();
        }
        painter.setBrush(QColor(255, 205, 40));
        painter.drawEllipse(QPoint(48, 48), 26, 26);
    }
    const QString sunFile = work() + QStringLiteral("sun.png");
    ASSERT_TRUE(sun.save(sunFile));
    auto *picture =
        qobject_cast<lmPic *>(page->icls_DragDrop.of_CreatePicture(sunFile, 7500, 3300));
    ASSERT_TRUE(picture);
    picture->setMaskColor(QColor(255, 0, 255));

    auto *frame =
        qobject_cast<MessageFrame *>(page->icls_DragDrop.of_CreateMessage(3400, 4200, true));
    ASSERT_TRUE(frame);
    frame->setTextBackColor(QColor(255, 252, 236));
    twips::setGeometry(frame, 600, 1800, 5400, 3900);
    QTextCursor cursor(frame->text()->document());
    QTextCharFormat heading;
    heading.setFontPointSize(14);
    heading.setFontWeight(QFont::Bold);
    heading.setForeground(QColor(0, 100, 40));
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setBottomMargin(6);
    // The centred block format is set before any text, so only the heading paragraph is centred.
    cursor.setBlockFormat(centred);
    cursor.insertText(QStringLiteral("Saturday, 3 pm"), heading);
    QTextCharFormat body;
    body.setFontPointSize(11);
    // A default block format starts the body paragraph without the heading's centring and bottom
    // margin.
    cursor.insertBlock(QTextBlockFormat());
    cursor.insertText(QStringLiteral("Dear friends, you are "), body);
    // The copy keeps the body's 11-point size, so the italic word changes only its style and
    // colour.
    QTextCharFormat italic = body;
    italic.setFontItalic(true);
    italic.setForeground(QColor(180, 30, 60));
    cursor.insertText(QStringLiteral("warmly"), italic);
    cursor.insertText(QStringLiteral(" invited. Please bring:"), body);
    cursor.insertBlock(QTextBlockFormat());
    cursor.insertText(QStringLiteral("a chair"), body);
    // The "a chair" block becomes the first disc item. The following insertBlock keeps that block
    // format, so "a smile" joins the same list as the second item.
    cursor.createList(QTextListFormat::ListDisc);
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("a smile"), body);

    // The background picture is sent to the bottom so it does not cover the three objects.
    page->pic_Background->lower();
    QCoreApplication::processEvents();
    const QImage shot = page->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QStringLiteral(QUILLO_PAGE_SCREENSHOT)));
    // The three objects are there, front to back, and the message text sits inside its frame.
    EXPECT_EQ(objectsFrontToBack(*page), QList<QWidget *>({frame, picture, title}));
    // The text widget's geometry is relative to the frame, so it is moved by the frame's position
    // into page coordinates before comparing.
    EXPECT_TRUE(frame->geometry().contains(frame->text()->geometry().translated(frame->pos())));
}

} // namespace
} // namespace page_test
