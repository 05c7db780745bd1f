/*
 * Tests that outside text is shown as typed. platform::DesktopMessageBox must show markup
 * literally. Labels and tool tips in any window must be plain text unless a widget sets rich text
 * itself.
 */
#include "platform/DesktopServices.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Words from a mail that Qt would take for markup (and load the picture they name).
const QString kMarkup = QStringLiteral("<b>Hi</b> <img src=\"missing.png\"> &amp; <i>bye");

TEST(PlainTextTest, MessageBoxesShowMarkupAsTyped) {
    QString shownText;
    Qt::TextFormat shownFormat = Qt::AutoText;
    // The zero-delay timer fires inside the message box's own event loop, so it can read the label
    // and press OK; without it, show would wait for a user.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        ASSERT_TRUE(label);
        shownText = label->text();
        shownFormat = label->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    platform::MessageBoxRequest request;
    request.text = kMarkup;
    request.title = QStringLiteral("Quillo");
    // The answer is MsgOK because the timer clicked the OK button.
    EXPECT_EQ(platform::DesktopMessageBox().show(request), platform::MsgOK);
    EXPECT_EQ(shownText, kMarkup);
    EXPECT_EQ(shownFormat, Qt::PlainText);
}

// Every window's labels and tool tips, whatever text they are given.
TEST(PlainTextTest, LabelsAndToolTipsArePlainUnlessAWidgetAsksForMarkup) {
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *fromMail = new QLabel(kMarkup, &window);
    auto *ours = new QLabel(QStringLiteral("<u>M</u>ail"), &window);
    ours->setTextFormat(Qt::RichText);
    layout->addWidget(fromMail);
    layout->addWidget(ours);
    fromMail->setToolTip(kMarkup + QStringLiteral("\nsecond line"));
    window.show();
    QApplication::processEvents();

    EXPECT_EQ(fromMail->textFormat(), Qt::PlainText);
    EXPECT_EQ(ours->textFormat(), Qt::RichText);
    // A label made after the first show is plain text too.
    auto *later = new QLabel(kMarkup, &window);
    layout->addWidget(later);
    later->show();
    EXPECT_EQ(later->textFormat(), Qt::PlainText);

    // Sending a tool-tip help event to the label shows its tip, and QToolTip::text then returns
    // the text the tip displays.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), fromMail->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(fromMail, &help);
    const QString tip = QToolTip::text();
    EXPECT_TRUE(tip.contains(QStringLiteral("&lt;img src=\"missing.png\"&gt;")))
        << tip.toStdString();
    EXPECT_FALSE(tip.contains(QStringLiteral("<img")));
    // The tip must show the tag escaped as literal text, while the newline still becomes a line
    // break so the two lines stay apart.
    EXPECT_TRUE(tip.contains(QStringLiteral("<br")));
    QToolTip::hideText();
}

} // namespace
