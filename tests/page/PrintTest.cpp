/*
 * Prints a small card page through frm_Print and checks the result. The fixture builds a page with
 * a title, a picture and a message at fixed twip geometry; tests answer the printer dialog with a
 * PDF set-up, drag the picture around on the preview sheet, print with OK and turn the PDF into an
 * image with pdftoppm to measure where ink landed. Other tests compare the dialog's printedPicture
 * with grabs of the page, including a running page with flying objects. The rest cover failure
 * reports in both languages, the path without an installed printer, help topics and the dialog's
 * catalogue.
 */
#include "FormCatalogueCheck.h"
#include "PageTestSupport.h"

#include "animation/AnimationClock.h"
#include "controls/lmLabel.h"
#include "document/cls_IOExtData.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "page/frm_Print.h"
#include "page/MessageFrame.h"
#include "page/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// A card: a title, a picture and a message on a pale page.
class PrintTest : public page_test::PageTest {
protected:
    // Each object's position is set again after creation, so the layout does not depend on where
    // the create calls place them.
    PrintTest() {
        page = newPage();
        page->setWindowTitle(QStringLiteral("Birthday card"));
        page->of_SetBackColor(QColor(255, 248, 220));
        auto *title = qobject_cast<lmLabel *>(
            page->icls_DragDrop.of_CreateTitle(QStringLiteral("Happy Birthday"), 600, 300, false));
        title->setForeColor(QColor(180, 20, 60));
        twips::setGeometry(title, 600, 300, 6000, 900);
        QWidget *picture = page->icls_DragDrop.of_CreatePicture(
            writePicture(QStringLiteral("cake.png"), QColor(30, 140, 60), QSize(90, 60)), 4200,
            1500);
        twips::setGeometry(picture, 4200, 1500, 1350, 900);
        auto *message =
            qobject_cast<MessageFrame *>(page->icls_DragDrop.of_CreateMessage(600, 2400, true));
        message->text()->setPlainText(QStringLiteral("See you on Sunday!"));
        twips::setGeometry(message, 600, 2400, 4500, 1800);
    }

    // The printer set-up as a user makes it: a PDF file, A4, the given orientation.
    void answerPdf(QPageLayout::Orientation orientation) {
        // The recorded dialogs hand this lambda the QPrinter that cmd_Printer_Click asks for;
        // returning true stands for the user pressing OK with these settings.
        dialogs.answerPrinterWith([this, orientation](QPrinter *printer) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf());
            printer->setPageSize(QPageSize(QPageSize::A4));
            printer->setPageOrientation(orientation);
            return true;
        });
    }

    // Every test writes to the same file in its own temporary folder.
    QString pdf() const { return out.path() + QStringLiteral("/card.pdf"); }

    // The printed page as a picture, through the reference renderer.
    QImage printedPage() const {
        // pdftoppm renders at 40 dots per inch and -singlefile names the output base.png with no
        // page suffix; an A4 portrait sheet comes out about 331 by 468 pixels.
        const QString base = out.path() + QStringLiteral("/card");
        const int status =
            QProcess::execute(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                               QStringLiteral("-singlefile"), pdf(), base});
        EXPECT_EQ(status, 0) << "pdftoppm (poppler-utils) turns the PDF into a picture";
        return QImage(base + QStringLiteral(".png"));
    }

    // The box around everything that is not paper white.
    static QRect inked(const QImage &image) {
        // A pixel counts as ink when its darkest channel is below 235, so the card's pale
        // background (255, 248, 220) counts through its blue value of 220; the box therefore
        // covers the whole printed page picture, not just its objects. An image with no ink gives
        // an empty QRect.
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (qMin(c.red(), qMin(c.green(), c.blue())) < 235)
                    box = box.united(QRect(x, y, 1, 1));
            }
        return box;
    }

    // Drags with the left button from one point of the picture to another, as a user: each
    // position is reported where the picture is at that moment.
    static void drag(QWidget *picture, QPoint from, QPoint to) {
        // Positions are computed in global coordinates from the fixed starting point and mapped
        // back into the picture only as each event is sent, so a picture that moves or resizes
        // during the drag still gets positions relative to where it is then.
        const QPoint start = picture->mapToGlobal(from);
        auto send = [picture](QEvent::Type type, QPoint global, Qt::MouseButton button,
                              Qt::MouseButtons held) {
            const QPoint local = picture->mapFromGlobal(global);
            QMouseEvent event(type, QPointF(local), QPointF(global), button, held, Qt::NoModifier);
            QCoreApplication::sendEvent(picture, &event);
        };
        send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        // Eight moves in even steps; for a drag of (-30, -20) the fourth move is at start + (-15,
        // -10), and the release lands on the full offset.
        const int steps = 8;
        for (int i = 1; i <= steps; ++i)
            send(QEvent::MouseMove, start + (to - from) * i / steps, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, start + (to - from), Qt::LeftButton, Qt::NoButton);
    }

    std::unique_ptr<frm_Page> page;
    testing_support::RecordingDialogs dialogs;
    // The folder that holds the PDF and its rendered image.
    QTemporaryDir out;
};

TEST_F(PrintTest, ThePictureIsPrintedWhereItLiesOnTheSheetInBothOrientations) {
    for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        SCOPED_TRACE(orientation == QPageLayout::Portrait ? "portrait" : "landscape");
        // Removes the previous orientation's PDF so a failed print cannot pass on an old file.
        QFile::remove(pdf());
        frm_Print dialog(*page, {});
        answerPdf(orientation);
        dialog.cmd_Printer_Click();

        // The sheet size is in the dialog's preview units; each orientation must keep A4's 297 to
        // 210 ratio within 0.02.
        const QSizeF sheet = dialog.sheet();
        if (orientation == QPageLayout::Portrait) {
            EXPECT_NEAR(sheet.height() / sheet.width(), 297.0 / 210.0, 0.02);
        } else {
            EXPECT_NEAR(sheet.width() / sheet.height(), 297.0 / 210.0, 0.02);
            EXPECT_EQ(sheet.height(), 260) << "as high as the sheet was wide at the start";
        }

        // The user makes the picture smaller at its lower-right corner, then moves it
        // towards the sheet's lower-right corner.
        auto *picture = dialog.findChild<QLabel *>(QStringLiteral("pic_Page"));
        ASSERT_NE(picture, nullptr);
        const QRect before = picture->geometry();
        // Grabs 3 pixels in from the lower-right corner and drags up-left by a third of the size,
        // which resizes rather than moves.
        const QPoint corner(picture->width() - 3, picture->height() - 3);
        drag(picture, corner, corner - QPoint(picture->width() / 3, picture->height() / 3));
        EXPECT_LT(picture->width(), before.width()) << "sized with the mouse";
        const QPoint middle(picture->width() / 2, picture->height() / 2);
        // Grabs the middle and drags by the gap between the picture and a point 8 units in from
        // the sheet's lower-right corner, moving it there.
        drag(picture, middle,
             middle + QPoint(int(sheet.width()) - picture->geometry().right() - 8,
                             int(sheet.height()) - picture->geometry().bottom() - 8));
        const QRectF chosen = dialog.pictureOnSheet();
        EXPECT_GT(chosen.center().x(), sheet.width() / 2) << "moved with the mouse";
        EXPECT_GT(chosen.center().y(), sheet.height() / 2);

        dialog.cmd_OK_Click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(boxes.shown().isEmpty());

        const QImage printed = printedPage();
        ASSERT_FALSE(printed.isNull());
        // The rendered image's shape shows which orientation was printed.
        EXPECT_EQ(printed.width() > printed.height(), orientation == QPageLayout::Landscape);
        const QRect found = inked(printed);
        const double w = printed.width(), h = printed.height();
        // Each edge of the inked box, as a fraction of the rendered image, must match the chosen
        // picture's edge as a fraction of the sheet within 2%.
        EXPECT_NEAR(found.left() / w, chosen.left() / sheet.width(), 0.02);
        EXPECT_NEAR(found.top() / h, chosen.top() / sheet.height(), 0.02);
        EXPECT_NEAR((found.right() + 1) / w, chosen.right() / sheet.width(), 0.02);
        EXPECT_NEAR((found.bottom() + 1) / h, chosen.bottom() / sheet.height(), 0.02);
    }
}

// A clock that moves only when the test sets now, so each tick of the flight sees a known time.
class TurnedClock : public IAnimationClock {
public:
    qint64 milliseconds() const override { return now; }
    qint64 now = 0;
};

// A running page prints with its objects at home, wherever their flights have taken them,
// and printing leaves each flight where it was.
TEST_F(PrintTest, ARunningPageIsPrintedWithItsFlyingObjectsAtHome) {
    // The text is stored through the external data registered for the work folder and written into
    // the page file in the form of_SetData gives it.
    cls_IOExtData extData;
    extData.of_Register(work());
    const QString file = writeTestPage(
        QStringLiteral("Count=1\n[Control_0]\nObjType=lbl_ObjTitle\nAction=-1`~0`~0`~0\n"
                       "Object=1500`~1500`~1500`~600\nText=") +
        extData.of_SetData(QStringLiteral("Anna")) +
        QStringLiteral("\nFly=1`~100`~180`~0`~0`~`~0`~0`~0`~0\n"));
    TurnedClock clock;
    auto flying = newPage();
    // The clock is set before loading, so the loaded flight uses it from its first tick.
    flying->icls_Objects.setClock(clock);
    ASSERT_EQ(flying->of_Load(file), 0);
    QWidget *title = flying->titles().elements().value(0);
    ASSERT_NE(title, nullptr);
    // The page as loaded, before any flight, is the picture every print must match.
    const QImage atHome = flying->grab().toImage();
    // One tick and five ticks, so the title is printed at home both just after it starts flying
    // and further along.
    for (const int tickCount : {1, 5}) {
        SCOPED_TRACE(tickCount);
        flying->of_Go(-1, 0, 0);
        for (int tick = 0; tick < tickCount; ++tick) {
            flying->tm_Timer_Timer();
            // Advances the clock by one default tick interval after each tick, as the page's timer
            // would.
            clock.now += cls_Fly::DefaultTickInterval;
        }
        const QRect inFlight = title->geometry();
        ASSERT_NE(flying->grab().toImage(), atHome) << "the flight has moved the title";

        frm_Print dialog(*flying, {});
        dialog.findChild<QCheckBox *>(QStringLiteral("cx_TitleAndBorder"))->setChecked(false);
        // With the title bar and border off, the print is the page alone, so it must equal the
        // at-home grab.
        const QImage printed = dialog.printedPicture();
        EXPECT_EQ(printed, atHome.convertToFormat(printed.format()));
        // Printing must leave the title where the flight had taken it.
        EXPECT_EQ(title->geometry(), inFlight);
        // Stops the run before the next round starts a new one.
        flying->of_Go(0, 0, 0);
    }
}

TEST_F(PrintTest, WithoutTitleAndBorderOnlyThePageIsPrinted) {
    frm_Print dialog(*page, {});
    // With the default settings the printed picture includes the title bar and border, so it is
    // taller than the page's own grab.
    const QImage framed = dialog.printedPicture();
    const QImage inside = page->grab().toImage();
    EXPECT_GT(framed.height(), inside.height()) << "the title bar and border are included";

    dialog.findChild<QCheckBox *>(QStringLiteral("cx_TitleAndBorder"))->setChecked(false);
    const QImage plain = dialog.printedPicture();
    EXPECT_EQ(plain, inside.convertToFormat(plain.format()));
    // The preview shows what will be printed, stretched into the picture on the sheet.
    const QPixmap preview = dialog.findChild<QLabel *>(QStringLiteral("pic_Page"))->pixmap();
    // The preview holds the printed picture at its own size; only its label is scaled onto the
    // sheet.
    EXPECT_EQ(preview.size(), inside.size());

    answerPdf(QPageLayout::Portrait);
    dialog.cmd_Printer_Click();
    dialog.cmd_OK_Click();
    const QImage printed = printedPage();
    const QRect found = inked(printed);
    ASSERT_FALSE(found.isEmpty());
    // The page's own background (no dark frame) at the picture's top-left corner.
    const QColor corner = printed.pixelColor(found.topLeft() + QPoint(2, 2));
    EXPECT_GT(corner.red(), 200);
    EXPECT_GT(corner.green(), 200);
}

TEST_F(PrintTest, AFailedPrintIsReportedAndTheDialogStays) {
    ASSERT_TRUE(localization::installMessageCatalogue()); // the report's words
    frm_Print dialog(*page, {});
    dialogs.answerPrinterWith([this](QPrinter *printer) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        // The folder in this path does not exist, so writing the PDF fails.
        printer->setOutputFileName(out.path() + QStringLiteral("/missing/folder/card.pdf"));
        return true;
    });
    dialog.cmd_Printer_Click();
    dialog.cmd_OK_Click();
    // A failed print leaves the dialog unaccepted and shows one exclamation box that names the
    // page and the file.
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("'Birthday card': ")));
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("missing/folder/card.pdf")));
}

// In Japanese the whole report reads in Japanese: the first line, the page and the reason.
TEST_F(PrintTest, AFailedPrintIsReportedInTheLanguageShown) {
    ASSERT_TRUE(localization::installMessageCatalogue());
    cls_LOCALMaster &master = localization::localeMaster();
    master.of_Load(nullptr); // the first load chooses the start language; the test sets it
    const bool wasLocalized = master.Localized();
    const int wasIndex = master.LocaleIndex();
    master.setLocalized(true);
    // Japanese is index 1; the guard restores the language even when an assertion ends the test
    // early.
    master.setLocaleIndex(1);
    const auto restore = qScopeGuard([&] {
        master.setLocaleIndex(wasIndex);
        master.setLocalized(wasLocalized);
    });
    frm_Print dialog(*page, {});
    const QString file = out.path() + QStringLiteral("/missing/folder/card.pdf");
    dialogs.answerPrinterWith([&file](QPrinter *printer) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file);
        return true;
    });
    dialog.cmd_Printer_Click();
    dialog.cmd_OK_Click();
    ASSERT_EQ(boxes.shown().size(), 1);
    const QString text = boxes.shown()[0].text;
    // The report's first line, the page part and the reason must all be in Japanese, with the file
    // path inside the Japanese quotes, and no English must be left.
    EXPECT_TRUE(text.startsWith(QStringLiteral("ページを印刷できませんでした")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\n「Birthday card」：ファイル「") + file +
                              QStringLiteral("」に書き込めませんでした")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("could not"))) << text.toStdString();
}

TEST_F(PrintTest, WithoutAPrinterTheFileIsChosenBeforePrinting) {
    // Runs only where no printer is installed, since then the dialog defaults to PDF output.
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
    frm_Print dialog(*page, {});
    EXPECT_EQ(dialog.printer().outputFormat(), QPrinter::PdfFormat);
    // Declining the printer set-up must cancel printing: the dialog is not accepted and no file is
    // written.
    dialogs.answerPrinter(false);
    dialog.cmd_OK_Click();
    EXPECT_EQ(dialogs.printerRequests(), 1);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(QFileInfo::exists(pdf()));

    answerPdf(QPageLayout::Portrait);
    // A second OK asks for the set-up again and, with a file chosen, prints and accepts.
    dialog.cmd_OK_Click();
    EXPECT_EQ(dialogs.printerRequests(), 2);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_GT(QFileInfo(pdf()).size(), 0);
}

TEST_F(PrintTest, HelpButtonAndF1ShowThePrintingTopic) {
    QStringList topics;
    // The help callback records each topic it is asked for; both the Help button and F1 must ask
    // for the printing topic.
    frm_Print dialog(*page, [&topics](const QString &topic) { topics.append(topic); });
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // The dialog is shown and made active before the grab and before F1, so the key reaches it.
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(QUILLO_PRINT_SCREENSHOT)));
    dialog.findChild<QPushButton *>(QStringLiteral("cmd_Help"))->click();
    QTest::keyClick(&dialog, Qt::Key_F1);
    EXPECT_EQ(topics,
              QStringList({"PrintingaPagetoMakeaRealCard", "PrintingaPagetoMakeaRealCard"}));
    EXPECT_TRUE(dialog.windowTitle().endsWith(QStringLiteral(" - Birthday card")));

    frm_Print withoutHelp(*page, {});
    // Without a help callback the Help button is hidden.
    EXPECT_TRUE(withoutHelp.findChild<QPushButton *>(QStringLiteral("cmd_Help"))->isHidden());
}

// The dialog's texts have their catalogue in both languages; the caption is checked as
// the form loads it, before the page's name is added.
TEST_F(PrintTest, TheCatalogueCoversTheDialog) {
    frm_Print dialog(*page, {});
    dialog.setWindowTitle(QStringLiteral("Print"));
    testing_support::checkFormCatalogue(&dialog);
}

} // namespace
