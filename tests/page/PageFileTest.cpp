/*
 * Saves pages to page description files and loads them back, checking what survives and what the
 * file holds. Most tests build a page and save it with of_Save into a file created by cls_IOPage.
 * They then load it into a second page through saveAndReload, or read single keys with
 * cls_Profile. Other tests write page descriptions by hand to check how loading handles an unknown
 * object type, an oversized object count, behaviour flags and a wrong product stamp. Objects are
 * compared in front-to-back order and in twips, the units the Object key holds.
 */
#include "PageTestSupport.h"

#include "controls/lmLabel.h"
#include "controls/lmPic.h"
#include "document/cls_IOItem.h"
#include "document/cls_IOPage.h"
#include "document/cls_Profile.h"
#include "page/MessageFrame.h"
#include "page/Twips.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>

namespace page_test {
namespace {

class PageFileTest : public PageTest {
protected:
    // Asks cls_IOPage for a new page file in the work folder; an empty name means creation failed.
    QString newPageFile() { return cls_IOPage().of_Create(work(), QString()); }

    // Saves the page into a fresh page file and loads that into a fresh window.
    std::unique_ptr<frm_Page> saveAndReload(frm_Page &page, int *loadResult = nullptr) {
        // The file name is kept in m_pageFile so a test can reopen it with cls_Profile afterwards.
        m_pageFile = newPageFile();
        EXPECT_FALSE(m_pageFile.isEmpty());
        EXPECT_EQ(page.of_Save(0, 0, m_pageFile), 0);
        auto copy = newPage();
        const int result = copy->of_Load(m_pageFile);
        // With a result pointer the caller checks the load outcome itself; without one, any result
        // but 0 fails the test.
        if (loadResult)
            *loadResult = result;
        else
            EXPECT_EQ(result, 0);
        return copy;
    }

    QString m_pageFile;
};

// Writes a centred bold first paragraph and an italic second one, and turns the second into a disc
// list. Alignment, character formats and lists must therefore all survive the text's stored form.
void writeFormattedMessage(MessageFrame &frame) {
    QTextDocument *document = frame.text()->document();
    QTextCursor cursor(document);
    QTextCharFormat bold;
    bold.setFontFamilies({QStringLiteral("DejaVu Serif")});
    bold.setFontPointSize(16);
    bold.setFontWeight(QFont::Bold);
    bold.setForeground(QColor(0, 90, 0));
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setBottomMargin(8);
    cursor.setBlockFormat(centred);
    cursor.insertText(QStringLiteral("Dear Anna,"), bold);
    cursor.insertBlock(QTextBlockFormat());
    QTextCharFormat plain;
    plain.setFontFamilies({QStringLiteral("DejaVu Sans")});
    plain.setFontPointSize(11);
    plain.setFontItalic(true);
    cursor.insertText(QStringLiteral("bring cake"), plain);
    cursor.createList(QTextListFormat::ListDisc);
}

// A title behind a picture and a message in front of both come back in the same order,
// at the same places and sizes, with the same fonts, colours, 3D style and formatting.
TEST_F(PageFileTest, SavedPageReloadsWithTheSameObjects) {
    auto page = newPage();
    page->setWindowTitle(QStringLiteral("Birthday"));
    page->of_SetBackColor(QColor(255, 240, 200));

    auto *title = qobject_cast<lmLabel *>(
        page->icls_DragDrop.of_CreateTitle(QStringLiteral("Happy Birthday"), 4500, 1500, false));
    ASSERT_TRUE(title);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPointSize(28);
    font.setItalic(true);
    font.setUnderline(true);
    title->setFont(font);
    title->setForeColor(QColor(180, 20, 60));
    title->setFont3D(1);
    title->setAlignment(1);
    title->setBorderStyle(1);
    title->setFlipLeftRight(true);

    auto *picture = qobject_cast<lmPic *>(page->icls_DragDrop.of_CreatePicture(
        writePicture(QStringLiteral("cake.png"), Qt::red, QSize(60, 40)), 4000, 2000));
    ASSERT_TRUE(picture);
    picture->setInvert(true);
    picture->setCopyStyle(2);
    picture->setFlipTopBottom(true);
    picture->setBackColor(QColor(10, 20, 30));

    auto *frame =
        qobject_cast<MessageFrame *>(page->icls_DragDrop.of_CreateMessage(5000, 4000, true));
    ASSERT_TRUE(frame);
    frame->setTextBackColor(QColor(230, 240, 255));
    frame->setBackColor(QColor(0, 0, 128));
    twips::setGeometry(frame, 1200, 3000, 6000, 2400);
    writeFormattedMessage(*frame);

    // Title, picture and message were created in that order, so front to back they read message,
    // picture, title.
    const QList<QWidget *> before = objectsFrontToBack(*page);
    ASSERT_EQ(before.size(), 3);
    ASSERT_EQ(before[0], frame);
    ASSERT_EQ(before[2], title);

    auto copy = saveAndReload(*page);
    EXPECT_EQ(copy->windowTitle(), QStringLiteral("Birthday"));
    EXPECT_EQ(copy->of_GetBackColor(), QColor(255, 240, 200));
    const QList<QWidget *> after = objectsFrontToBack(*copy);
    ASSERT_EQ(after.size(), 3);
    // Each reloaded object must match the original in name, place in twips, and font family and
    // size.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(after[i]->objectName(), before[i]->objectName()) << i;
        EXPECT_EQ(twips::geometry(after[i]), twips::geometry(before[i])) << i;
        EXPECT_EQ(after[i]->font().family(), before[i]->font().family()) << i;
        EXPECT_EQ(after[i]->font().pointSizeF(), before[i]->font().pointSizeF()) << i;
    }

    auto *title2 = qobject_cast<lmLabel *>(after[2]);
    ASSERT_TRUE(title2);
    EXPECT_EQ(title2->Caption(), QStringLiteral("Happy Birthday"));
    EXPECT_TRUE(title2->font().italic());
    EXPECT_TRUE(title2->font().underline());
    EXPECT_FALSE(title2->font().bold());
    EXPECT_EQ(title2->ForeColor(), QColor(180, 20, 60));
    EXPECT_EQ(title2->Font3D(), 1);
    EXPECT_EQ(title2->Alignment(), 1);
    EXPECT_EQ(title2->BorderStyle(), 1);
    EXPECT_TRUE(title2->FlipLeftRight());

    auto *picture2 = qobject_cast<lmPic *>(after[1]);
    ASSERT_TRUE(picture2);
    EXPECT_EQ(picture2->PictureFile(), work() + QStringLiteral("cake.png"));
    EXPECT_TRUE(picture2->Invert());
    EXPECT_EQ(picture2->CopyStyle(), 2);
    EXPECT_TRUE(picture2->FlipTopBottom());
    EXPECT_EQ(picture2->BackColor(), QColor(10, 20, 30));

    auto *frame2 = qobject_cast<MessageFrame *>(after[0]);
    ASSERT_TRUE(frame2);
    EXPECT_EQ(frame2->TextBackColor(), QColor(230, 240, 255));
    EXPECT_EQ(frame2->BackColor(), QColor(0, 0, 128));
    // The reloaded frame's rich text must be identical to the original's, on top of the plain
    // text, alignment and list checks below.
    EXPECT_EQ(frame2->textRtf(), frame->textRtf());
    const QTextDocument *text = frame2->text()->document();
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Dear Anna,\nbring cake"));
    EXPECT_EQ(text->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_TRUE(text->lastBlock().textList());
}

// A message taller than its frame shows its first line, whether it comes from the page
// file or is set while the page is open.
TEST_F(PageFileTest, LongMessageOpensAtItsFirstLine) {
    auto page = newPage();
    auto *frame =
        qobject_cast<MessageFrame *>(page->icls_DragDrop.of_CreateMessage(3000, 1500, true));
    ASSERT_TRUE(frame);
    twips::setGeometry(frame, 600, 600, 4200, 1800);
    // Forty lines in a frame 1800 twips high overflow it, as the scroll bar range check below
    // confirms.
    QStringList lines;
    for (int i = 1; i <= 40; ++i)
        lines.append(QStringLiteral("Line %1 of a long birthday letter").arg(i));
    frame->text()->setPlainText(lines.join(QLatin1Char('\n')));

    auto copy = saveAndReload(*page);
    copy->show();
    QCoreApplication::processEvents();
    auto *loaded = qobject_cast<MessageFrame *>(objectsFrontToBack(*copy).value(0));
    ASSERT_TRUE(loaded);
    QTextEdit *text = loaded->text();
    const QScrollBar *bar = text->verticalScrollBar();
    ASSERT_GT(bar->maximum(), bar->minimum()) << "the text must be taller than its frame";
    EXPECT_EQ(bar->value(), bar->minimum());
    // A point 4 pixels in from the top-left corner must lie in the first line.
    EXPECT_EQ(text->cursorForPosition(QPoint(4, 4)).block().text(), lines.first());
    const QImage shot = copy->grab().toImage();
    // A screenshot is saved to the path the build defines, for viewing by eye; the test only
    // checks that saving succeeded.
    EXPECT_TRUE(shot.save(QStringLiteral(QUILLO_PAGE_LONG_MESSAGE_SCREENSHOT)));

    // Scrolling to the end first shows that setting the text again brings the view back to the
    // top, rather than it merely staying there.
    text->verticalScrollBar()->setValue(bar->maximum());
    ASSERT_TRUE(loaded->setTextRtf(frame->textRtf()));
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), bar->minimum());
    EXPECT_EQ(text->cursorForPosition(QPoint(4, 4)).block().text(), lines.first());
}

TEST_F(PageFileTest, ObjectSectionsHoldTheStoredForms) {
    auto page = newPage();
    page->icls_DragDrop.of_CreateTitle(QStringLiteral("Hi"), 3000, 1000, false);
    m_pageFile = newPageFile();
    ASSERT_EQ(page->of_Save(0, 0, m_pageFile), 0);
    cls_Profile file;
    file.of_Register(m_pageFile);
    // Count in the Page section holds the number of objects, and each object gets its own
    // Control_n section.
    EXPECT_EQ(file.of_Read(QStringLiteral("Page"), QStringLiteral("Count")), QStringLiteral("1"));
    EXPECT_EQ(file.of_Read(QStringLiteral("Control_0"), QStringLiteral("ObjType")),
              QStringLiteral("lbl_ObjTitle"));
    // Nine positions; a title has a background style and both flips.
    const QStringList place = file.of_Read(QStringLiteral("Control_0"), QStringLiteral("Object"))
                                  .split(cls_IOItem::DELIMITOR);
    // All nine fields are written for a title, none left empty.
    ASSERT_EQ(place.size(), 9);
    for (const QString &part : place)
        EXPECT_FALSE(part.isEmpty());
    EXPECT_EQ(place[7], QStringLiteral("0")); // flags are -1 or 0
    // A new title has all four Action fields at 0.
    EXPECT_EQ(file.of_Read(QStringLiteral("Control_0"), QStringLiteral("Action")),
              QStringLiteral("0`~0`~0`~0"));
    const QStringList font = file.of_Read(QStringLiteral("Control_0"), QStringLiteral("Font"))
                                 .split(cls_IOItem::DELIMITOR);
    ASSERT_EQ(font.size(), 7);
    EXPECT_EQ(font[1], QStringLiteral("-1")); // the template title is bold
    EXPECT_EQ(font[6], QStringLiteral("700"));
}

TEST_F(PageFileTest, MessageHasNoBackgroundStyleOrFlips) {
    auto page = newPage();
    page->icls_DragDrop.of_CreateMessage(3000, 2000, true);
    m_pageFile = newPageFile();
    ASSERT_EQ(page->of_Save(0, 0, m_pageFile), 0);
    cls_Profile file;
    file.of_Register(m_pageFile);
    const QStringList place = file.of_Read(QStringLiteral("Control_0"), QStringLiteral("Object"))
                                  .split(cls_IOItem::DELIMITOR);
    ASSERT_EQ(place.size(), 9);
    // Unlike a title, a message leaves fields 5, 7 and 8 empty while field 6 is still written.
    EXPECT_TRUE(place[5].isEmpty());
    EXPECT_TRUE(place[7].isEmpty());
    EXPECT_TRUE(place[8].isEmpty());
    EXPECT_FALSE(place[6].isEmpty());
}

TEST_F(PageFileTest, EmptyTitleHasNoTextKeyAndReloadsEmpty) {
    auto page = newPage();
    page->icls_DragDrop.of_CreateTitle(QString(), 3000, 1000, false);
    auto copy = saveAndReload(*page);
    cls_Profile file;
    file.of_Register(m_pageFile);
    // An empty caption writes no Text key at all, yet the section still exists with its Font key.
    EXPECT_TRUE(file.of_Read(QStringLiteral("Control_0"), QStringLiteral("Text")).isEmpty());
    EXPECT_TRUE(file.of_ReadSection(QStringLiteral("Control_0")).contains(QLatin1String("Font=")));
    EXPECT_FALSE(file.of_ReadSection(QStringLiteral("Control_0")).contains(QLatin1String("Text=")));
    const QList<QWidget *> objects = objectsFrontToBack(*copy);
    ASSERT_EQ(objects.size(), 1);
    EXPECT_TRUE(qobject_cast<lmLabel *>(objects[0])->Caption().isEmpty());
}

struct StateCase {
    const char *name;
    Qt::WindowState saved;
    Qt::WindowState reopened;
};

class PageStateTest : public PageFileTest, public ::testing::WithParamInterface<StateCase> {};

// Maximised comes back maximised; minimised comes back normal at its normal place.
TEST_P(PageStateTest, ReopensInTheStoredState) {
    auto page = newPage();
    page->show();
    page->setGeometry(120, 90, 640, 480);
    QCoreApplication::processEvents();
    // The normal place is taken before the state changes, because a maximised or minimised
    // window's geometry differs from it.
    const QRectF normal = twips::windowGeometry(page.get(), QRect(120, 90, 640, 480));
    page->setWindowState(GetParam().saved);
    QCoreApplication::processEvents();
    auto copy = saveAndReload(*page);
    EXPECT_EQ(copy->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized),
              GetParam().reopened);
    // In every case the stored left, top, width and height are the normal place, whatever state
    // was saved.
    EXPECT_EQ(QRectF(copy->ii_Left, copy->ii_Top, copy->ii_Width, copy->ii_Height), normal);
    // Only a window that reopens normal is expected to sit exactly at its original pixel geometry.
    if (GetParam().reopened == Qt::WindowNoState) {
        EXPECT_EQ(copy->geometry(), QRect(120, 90, 640, 480));
    }
}

INSTANTIATE_TEST_SUITE_P(
    PageFile, PageStateTest,
    ::testing::Values(StateCase{"Normal", Qt::WindowNoState, Qt::WindowNoState},
                      StateCase{"Maximised", Qt::WindowMaximized, Qt::WindowMaximized},
                      StateCase{"Minimised", Qt::WindowMinimized, Qt::WindowNoState}),
    [](const ::testing::TestParamInfo<StateCase> &info) { return info.param.name; });

// A page description written by hand, as another version of the program might.
QString writePageFile(const QString &folder, const QString &objects) {
    // Uses a fixed name in the given folder, so each call overwrites the previous file.
    const QString path = folder + QStringLiteral("$QLO$_PGhand.INI");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // Text in the Page section becomes the window title, as the test below checks.
    file.write(("[Page]\nProduct=QLO\nVersion=1.01\nText=Hand made\n" + objects).toUtf8());
    return path;
}

TEST_F(PageFileTest, UnknownObjectTypeIsReportedAndTheOthersLoad) {
    const QString picture = writePicture(QStringLiteral("dot.png"), Qt::blue, QSize(20, 20));
    // Control_1 has a type the loader does not know; the picture before it and the message after
    // it must still load.
    const QString pageFile = writePageFile(
        work(), QStringLiteral("Count=3\n"
                               "[Control_0]\nObjType=pic_ObjPicture\nPicture=dot.png\n"
                               "Object=300`~300`~900`~600`~0`~0`~0`~0`~0\n"
                               "[Control_1]\nObjType=cmd_Button\nObject=0`~0`~100`~100\n"
                               "[Control_2]\nObjType=pic_ObjMessage\n"
                               "Object=600`~600`~3000`~1500`~16777215`~`~1`~`~\n"));
    auto page = newPage();
    // Loading reports -1 and shows exactly one box, carrying the loader's message.
    EXPECT_EQ(page->of_Load(pageFile), -1);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("cls_IODataPage.of_LoadOneControl: Unknown type"));
    const QList<QWidget *> objects = objectsFrontToBack(*page);
    ASSERT_EQ(objects.size(), 2);
    // Control_0 comes out frontmost and Control_2 behind it.
    EXPECT_EQ(objects[0]->objectName(), QStringLiteral("pic_ObjPicture"));
    EXPECT_EQ(qobject_cast<lmPic *>(objects[0])->PictureFile(), picture);
    EXPECT_EQ(twips::geometry(objects[1]), QRectF(600, 600, 3000, 1500));
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Hand made"));
}

// A received page whose object count runs to billions loads the objects it has, at once.
TEST_F(PageFileTest, HugeObjectCountLoadsTheObjectsThatExist) {
    // Count claims two billion objects while only Control_0 exists; loading must stop at what the
    // file holds.
    const QString pageFile = writePageFile(
        work(), QStringLiteral("Count=2000000000\n"
                               "[Control_0]\nObjType=lbl_ObjTitle\nObject=300`~300`~900`~600\n"));
    auto page = newPage();
    page->of_Load(pageFile);
    // At most one message box is allowed, and the result of of_Load is not checked.
    EXPECT_LE(boxes.shown().size(), 1);
    const QList<QWidget *> objects = objectsFrontToBack(*page);
    ASSERT_EQ(objects.size(), 1);
    EXPECT_EQ(objects[0]->objectName(), QStringLiteral("lbl_ObjTitle"));
}

TEST_F(PageFileTest, BehaviourFlagsRoundTrip) {
    const QString pageFile = writePageFile(
        work(), QStringLiteral("Count=2\n"
                               "[Control_0]\nObjType=lbl_ObjTitle\nAction=-1`~0`~1`~0\n"
                               "Object=300`~300`~3000`~600\n"
                               "[Control_1]\nObjType=pic_ObjMessage\nAction=0`~-1`~0`~-1\n"
                               "Object=600`~900`~3000`~1500\n"));
    auto page = newPage();
    ASSERT_EQ(page->of_Load(pageFile), 0);
    auto copy = saveAndReload(*page);
    cls_Profile file;
    file.of_Register(m_pageFile);
    // The 1 in the third Action field comes back as -1, so that non-zero flag is written as -1.
    EXPECT_EQ(file.of_Read(QStringLiteral("Control_0"), QStringLiteral("Action")),
              QStringLiteral("-1`~0`~-1`~0"));
    EXPECT_EQ(file.of_Read(QStringLiteral("Control_1"), QStringLiteral("Action")),
              QStringLiteral("0`~-1`~0`~-1"));
    // Looks up the reloaded title's object data to read its behaviours.
    const cls_ObjData *title = copy->icls_Objects.find(objectsFrontToBack(*copy)[0]);
    ASSERT_TRUE(title);
    // The title's two set flags come back as fly and explore, while clickAction stays off.
    EXPECT_TRUE(title->behaviours().fly);
    EXPECT_TRUE(title->behaviours().explore);
    EXPECT_FALSE(title->behaviours().clickAction);
}

TEST_F(PageFileTest, WrongStampIsRefused) {
    const QString path = work() + QStringLiteral("$QLO$_PGbad.INI");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Everything else in the header is as in a valid file; only the Product value differs.
    file.write("[Page]\nProduct=XYZ\nVersion=1.01\nCount=0\n");
    file.close();
    auto page = newPage();
    EXPECT_EQ(page->of_Load(path), -1);
    EXPECT_EQ(boxes.keys(), QStringList({QStringLiteral("msg_InvalidFile")}));
}

} // namespace
} // namespace page_test
