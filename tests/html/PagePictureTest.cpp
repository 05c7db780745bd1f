#include "HtmlTestSupport.h"

#include "document/MailDescription.h"
#include "document/MailParameters.h"
#include "page/FirstPagePicture.h"

namespace html_test {
namespace {

using PagePicture = HtmlPageTest;

// A message longer than its box, as a recipient first sees it: from its first line, which is
// red, with no scroll bar over the words.
TEST_F(PagePicture, LongMessageIsDrawnFromItsTopWithoutScrollBars) {
    auto page = newPage();
    page->setWindowTitle(QStringLiteral("Long"));
    page->of_SetBackColor(QColor(255, 248, 220));
    auto *message =
        qobject_cast<MessageFrame *>(page->icls_DragDrop.of_CreateMessage(600, 600, true));
    const QColor back(230, 240, 255);
    message->setTextBackColor(back);
    twips::setGeometry(message, 600, 600, 4500, 1800);
    QTextCursor cursor(message->text()->document());
    QTextCharFormat first;
    first.setFontPointSize(14);
    first.setForeground(QColor(220, 0, 0));
    cursor.insertText(QStringLiteral("First line"), first);
    QTextCharFormat rest;
    rest.setFontPointSize(14);
    rest.setForeground(Qt::black);
    for (int line = 2; line <= 30; ++line)
        cursor.insertText(QStringLiteral("\nLine %1").arg(line), rest);
    // Where an editor leaves it after typing: at the end, scrolled to the last line.
    message->text()->moveCursor(QTextCursor::End);
    const QString pageFile = save(*page, 0, 1);
    MailParameters mail;
    ASSERT_EQ(MailDescription::write(work(), mail, {pageFile}), 0);

    const QImage picture = FirstPagePicture().firstPage(work());
    ASSERT_FALSE(picture.isNull());
    ASSERT_EQ(picture.size(), page->size());
    // A scroll bar would stand at the right of the text, inside the frame's inset; the
    // short lines leave that band to the back colour.
    const QRect frame = message->geometry();
    ASSERT_TRUE(picture.rect().contains(frame));
    qsizetype red = 0, band = 0, other = 0;
    for (int y = frame.top(); y <= frame.bottom(); ++y)
        for (int x = frame.left(); x <= frame.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            red += c.red() > c.green() + 60 && c.red() > c.blue() + 60;
            if (y < frame.top() + 12 || y > frame.bottom() - 12 || x < frame.right() - 24 ||
                x > frame.right() - 10)
                continue;
            ++band;
            other += c != back;
        }
    ASSERT_GT(band, 0);
    EXPECT_GT(red, 20) << "the first line is out of sight";
    EXPECT_EQ(other, 0) << "a scroll bar stands over the message";
}

} // namespace
} // namespace html_test
