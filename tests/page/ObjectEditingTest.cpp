#include "PageTestSupport.h"

#include "controls/lmLabel.h"
#include "controls/lmPic.h"
#include "document/cls_IOPage.h"
#include "locale/MessageCatalogue.h"
#include "page/cls_MoveResize.h"
#include "page/cls_SelectionIndicator.h"
#include "page/EditCommands.h"
#include "page/IPageOwner.h"
#include "page/Twips.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

inline void PrintTo(const QRectF &r, std::ostream *out) {
    *out << "(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}
inline void PrintTo(const QPointF &p, std::ostream *out) {
    *out << "(" << p.x() << ", " << p.y() << ")";
}

namespace page_test {
namespace {

// Twips per pixel on the test screen: steps are given in pixels, expectations in twips.
constexpr int Tw = 15;

struct ZoneCase {
    double x, y;
    bool resizable;
    int zone;
};

class ZoneTest : public ::testing::TestWithParam<ZoneCase> {};

// A control 3000 × 2000 twips.
TEST_P(ZoneTest, PressPointGivesTheZoneOfTheTable) {
    const ZoneCase c = GetParam();
    EXPECT_EQ(cls_MoveResize::zoneAt(c.x, c.y, 3000, 2000, c.resizable), c.zone)
        << c.x << ", " << c.y;
}

INSTANTIATE_TEST_SUITE_P(
    ObjectEditing, ZoneTest,
    ::testing::Values(ZoneCase{100, 100, true, 8}, ZoneCase{100, 100, false, 99},
                      ZoneCase{2900, 100, true, 6}, ZoneCase{1500, 100, true, 7},
                      ZoneCase{1350, 100, true, 7}, ZoneCase{1650, 100, true, 7},
                      ZoneCase{1651, 100, true, 99}, ZoneCase{100, 1900, true, 6},
                      ZoneCase{2900, 1900, true, 8}, ZoneCase{1500, 1900, true, 7},
                      ZoneCase{100, 1000, true, 9}, ZoneCase{2900, 1150, true, 9},
                      ZoneCase{2900, 1151, true, 99}, ZoneCase{300, 300, true, 99},
                      ZoneCase{100, 300, true, 99}, ZoneCase{1500, 1000, true, 99}));

class ObjectEditingTest : public PageTest {
protected:
    std::unique_ptr<frm_Page> shownPage() {
        auto page = newPage();
        page->show();
        page->resize(600, 400); // 9000 × 6000 twips
        EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        return page;
    }

    // A picture of 1800 × 1200 twips with its top left at (left, top).
    lmPic *picture(frm_Page &page, double left, double top) {
        auto *control = qobject_cast<lmPic *>(page.icls_DragDrop.of_CreatePicture(
            writePicture(QStringLiteral("box.png"), Qt::darkCyan, QSize(20, 20)), 0, 0));
        EXPECT_TRUE(control);
        twips::setGeometry(control, left, top, 1800, 1200);
        page.icls_Objects.of_Resize(false);
        return control;
    }

    // Presses at from (pixels of widget), moves the mouse by each step in turn and releases;
    // the widget keeps the mouse while it moves under it, so each event is given in the
    // widget's coordinates of that moment.
    static void drag(QWidget *widget, QPoint from, const QList<QPoint> &steps) {
        QWidget *window = widget->window();
        QTest::mousePress(widget, Qt::LeftButton, {}, from);
        QPoint at = widget->mapTo(window, from);
        for (const QPoint &step : steps) {
            at += step;
            QTest::mouseMove(widget, widget->mapFrom(window, at));
        }
        QTest::mouseRelease(widget, Qt::LeftButton, {}, widget->mapFrom(window, at));
    }

    static QWidget *handle(frm_Page &page, int number) {
        return page.pic_Indicator[std::size_t(number - 1)];
    }
    static QPoint centre(const QWidget *widget) { return widget->rect().center(); }
};

// Selecting shows the eight handles around the object, each centred on its point; a run
// hides them and its end shows them again; a click on the background drops them.
TEST_F(ObjectEditingTest, SelectionShowsEightHandlesAroundTheObject) {
    auto page = shownPage();
    lmPic *box = picture(*page, 3000, 1500);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(60, 40));
    EXPECT_EQ(page->ictl_Current, box);
    const QRectF place = twips::geometry(box);
    const QPointF points[] = {place.topLeft(),
                              {place.center().x(), place.top()},
                              place.topRight(),
                              place.bottomLeft(),
                              {place.center().x(), place.bottom()},
                              place.bottomRight(),
                              {place.left(), place.center().y()},
                              {place.right(), place.center().y()}};
    for (int i = 1; i <= 8; ++i) {
        QWidget *h = handle(*page, i);
        ASSERT_TRUE(h->isVisible()) << i;
        EXPECT_EQ(twips::geometry(h).size(), QSizeF(120, 120));
        EXPECT_EQ(twips::geometry(h).center(), points[i - 1]) << i;
        const QPointF offset = points[i - 1] - place.topLeft();
        EXPECT_EQ(h->property("Tag").toString(),
                  QStringLiteral("%1%2")
                      .arg(qint64(offset.x()), 10, 10, QLatin1Char('0'))
                      .arg(qint64(offset.y()), 10, 10, QLatin1Char('0')));
    }
    page->of_Go(-1, 0, 0);
    EXPECT_FALSE(handle(*page, 1)->isVisible());
    page->of_Go(0, 0, 0);
    EXPECT_TRUE(handle(*page, 1)->isVisible());
    QTest::mouseClick(page->pic_Background, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(handle(*page, 1)->isVisible());
    EXPECT_EQ(page->ictl_Current.data(), static_cast<QWidget *>(page->rtxt_KillExtraKeyStroke));
}

// Moves of up to 50 twips from the press move nothing; the first beyond moves the object
// by the whole distance, and the handles follow.
TEST_F(ObjectEditingTest, MoveStartsBeyondFiftyTwipsAndTakesTheWholeDistance) {
    auto page = shownPage();
    lmPic *box = picture(*page, 3000, 1500);
    controller.changed = false;
    const QPoint press(60, 40);
    QTest::mousePress(box, Qt::LeftButton, {}, press);
    QTest::mouseMove(box, press + QPoint(3, 3)); // 45 twips
    EXPECT_EQ(twips::geometry(box).topLeft(), QPointF(3000, 1500));
    EXPECT_FALSE(controller.changed);
    QTest::mouseMove(box, press + QPoint(4, 1)); // 60 twips across
    EXPECT_EQ(twips::geometry(box).topLeft(), QPointF(3000 + 4 * Tw, 1500 + Tw));
    EXPECT_TRUE(controller.changed);
    EXPECT_EQ(twips::geometry(handle(*page, 1)).topLeft(),
              QPointF(3000 + 4 * Tw - 60, 1500 + Tw - 60));
    QTest::mouseRelease(box, Qt::LeftButton, {}, press);
    // The new place is where the next run starts and ends.
    page->of_Go(-1, 0, 0);
    twips::move(box, 0, 0);
    page->of_Go(0, 0, 0);
    EXPECT_EQ(twips::geometry(box).topLeft(), QPointF(3000 + 4 * Tw, 1500 + Tw));
}

// With a page 9000 twips wide and an object 1800 wide, at least 300 twips stay inside.
TEST_F(ObjectEditingTest, MoveKeepsThreeHundredTwipsInsideThePage) {
    auto page = shownPage();
    lmPic *box = picture(*page, 3000, 1500);
    drag(box, QPoint(60, 40), {QPoint(100, 0), QPoint(200, 0), QPoint(200, 300)});
    EXPECT_EQ(twips::geometry(box).x(), 8700);
    EXPECT_EQ(twips::geometry(box).y(), 6000 - 300);
    drag(box, QPoint(60, 40), {QPoint(-300, -300), QPoint(-400, -400), QPoint(-400, -400)});
    EXPECT_EQ(twips::geometry(box).x(), 300 - 1800);
    EXPECT_EQ(twips::geometry(box).y(), 300 - 1200);
}

struct HandleCase {
    int handle;
    QPoint step;     // pixels
    QRectF expected; // twips, from (3000, 1500, 1800, 1200)
};

class HandleDragTest : public ObjectEditingTest,
                       public ::testing::WithParamInterface<HandleCase> {};

// Each handle pulls its corner or edge with the mouse; the opposite sides stay.
TEST_P(HandleDragTest, HandleResizesItsSide) {
    auto page = shownPage();
    lmPic *box = picture(*page, 3000, 1500);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(60, 40));
    QWidget *h = handle(*page, GetParam().handle);
    drag(h, centre(h), {GetParam().step, GetParam().step});
    EXPECT_EQ(twips::geometry(box), GetParam().expected);
    // The handles went along.
    const QRectF place = twips::geometry(box);
    EXPECT_EQ(twips::geometry(handle(*page, 6)).topLeft(), place.bottomRight() - QPointF(60, 60));
    EXPECT_EQ(page->ictl_Current, box);
    EXPECT_TRUE(controller.changed);
}

INSTANTIATE_TEST_SUITE_P(ObjectEditing, HandleDragTest,
                         ::testing::Values(HandleCase{1, {10, 10}, {3300, 1800, 1500, 900}},
                                           HandleCase{2, {10, 10}, {3000, 1800, 1800, 900}},
                                           HandleCase{3, {10, -10}, {3000, 1200, 2100, 1500}},
                                           HandleCase{4, {10, 10}, {3300, 1500, 1500, 1500}},
                                           HandleCase{5, {-10, -10}, {3000, 1500, 1800, 900}},
                                           HandleCase{6, {10, 10}, {3000, 1500, 2100, 1500}},
                                           HandleCase{7, {-10, 10}, {2700, 1500, 2100, 1200}},
                                           HandleCase{8, {-10, 10}, {3000, 1500, 1500, 1200}}));

// Pulling the bottom-right handle up and left far past the top-left corner stops the
// object at its last size of at least 200 twips.
TEST_F(ObjectEditingTest, ResizeStopsAtTheMinimumSize) {
    auto page = shownPage();
    lmPic *box = picture(*page, 3000, 1500);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(60, 40));
    QWidget *h = handle(*page, 6);
    QList<QPoint> steps;
    for (int i = 0; i < 40; ++i)
        steps.append(QPoint(-4, -4));
    drag(h, centre(h), steps);
    const QRectF place = twips::geometry(box);
    EXPECT_EQ(place.topLeft(), QPointF(3000, 1500));
    EXPECT_GE(place.width(), 200);
    EXPECT_GE(place.height(), 200);
    EXPECT_LT(place.height(), 200 + 4 * Tw + 1);
}

// A press 100 twips from the top and left corner of an object that may not be resized
// moves it.
TEST_F(ObjectEditingTest, CornerOfAFixedSizeObjectMovesIt) {
    auto page = shownPage();
    lmPic *box = picture(*page, 3000, 1500);
    page->icls_Objects.find(box)->mover().of_SetResizable(false);
    drag(box, QPoint(7, 7), {QPoint(10, 10)});
    EXPECT_EQ(twips::geometry(box), QRectF(3150, 1650, 1800, 1200));
}

// A main window button dropped on the page, or on an object on it, creates its object
// centred on the drop point.
TEST_F(ObjectEditingTest, DroppedButtonCreatesItsObjectAtTheDropPoint) {
    auto page = shownPage();
    lmPic *box = picture(*page, 3000, 1500);
    owner.texts.push_back(QStringLiteral("Dropped"));
    QMimeData data;
    data.setData(QLatin1String(IPageOwner::ObjectButtonFormat), "cmd_Title");
    const QPoint at = box->geometry().topLeft() + QPoint(30, 20); // over the picture
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(page.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(page.get(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    QTRY_COMPARE(page->titles().elements().size(), 1);
    auto *title = qobject_cast<lmLabel *>(page->titles().element(1));
    EXPECT_EQ(title->Caption(), QStringLiteral("Dropped"));
    EXPECT_NEAR(twips::geometry(title).center().x(), at.x() * Tw, Tw);
    EXPECT_NEAR(twips::geometry(title).center().y(), at.y() * Tw, Tw);
    EXPECT_EQ(page->ictl_Current, title);
    EXPECT_TRUE(handle(*page, 1)->isVisible());

    // Other dragged data is refused.
    QMimeData text;
    text.setText(QStringLiteral("cmd_Title"));
    QDragEnterEvent other(at, Qt::CopyAction, &text, Qt::LeftButton, {});
    QCoreApplication::sendEvent(page.get(), &other);
    EXPECT_FALSE(other.isAccepted());
}

struct LinkCase {
    const char *title;
    const char *application; // empty: no click action
};

class TitleLinkTest : public PageTest, public ::testing::WithParamInterface<LinkCase> {};

// A title that reads as a Web or e-mail address or a help reference starts it when
// clicked; plain text leaves the click action alone.
TEST_P(TitleLinkTest, TitleTextDecidesTheLink) {
    auto page = newPage();
    QWidget *title =
        page->icls_DragDrop.of_CreateTitle(QLatin1String(GetParam().title), 3000, 2000, false);
    ASSERT_TRUE(title);
    const QString expected = QLatin1String(GetParam().application);
    EXPECT_EQ(page->icls_DragDrop.of_GetApplicationString(title), expected);
    EXPECT_EQ(page->icls_Objects.of_ClickActionCanClick(title), !expected.isEmpty());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    ObjectEditing, TitleLinkTest,
    ::testing::Values(LinkCase{"www.example.org", "http://www.example.org"},
                      LinkCase{"  Visit WWW.Example.org ", "Visit WWW.Example.org"},
                      LinkCase{"someone@example.org", "mailto:someone@example.org"},
                      LinkCase{"MailTo:someone@example.org", "MailTo:someone@example.org"},
                      LinkCase{"ftp://files.example.org/a", "ftp://files.example.org/a"},
                      LinkCase{"Manual.hlp 12", "Manual.hlp 12"},
                      LinkCase{"Manual.hlp", "Manual.hlp"}, LinkCase{"Hello Gran", ""},
                      LinkCase{"write to me @ home", ""}, LinkCase{"notes.hlpx", ""}));

// A title changed from an address to plain text asks whether to keep its link: Yes keeps
// it, No takes it away and the object has no click action left.
TEST_F(ObjectEditingTest, PlainTextAfterAnAddressAsksToKeepTheLink) {
    ASSERT_TRUE(localization::installMessageCatalogue());
    auto page = newPage();
    auto *title = qobject_cast<lmLabel *>(page->icls_DragDrop.of_CreateTitle(
        QStringLiteral("mailto:gran@example.org"), 3000, 2000, false));
    ASSERT_TRUE(title);
    page->ictl_Current = title;
    for (const int answer : {platform::MsgYes, platform::MsgNo}) {
        boxes.clear();
        owner.texts.push_back(answer == platform::MsgYes ? QStringLiteral("Write to Gran")
                                                         : QStringLiteral("Thanks Gran"));
        boxes.answer(answer);
        page->menus().action(QStringLiteral("mn_Title_ChangeText"))->trigger();
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_TRUE(boxes.shown()[0].text.contains(QLatin1String("mailto:gran@example.org")))
            << boxes.shown()[0].text.toStdString();
        EXPECT_EQ(boxes.shown()[0].buttons, platform::MsgButtons::YesNo);
    }
    EXPECT_EQ(title->Caption(), QStringLiteral("Thanks Gran"));
    EXPECT_FALSE(page->icls_Objects.of_ClickActionCanClick(title));
    EXPECT_TRUE(page->icls_DragDrop.of_GetApplicationString(title).isEmpty());
}

// Change Picture takes a picture from outside the mail as a copy in its work folder, at
// the object's place and size and with its copy style; choosing the unchanged old file
// does nothing, and a renewed file of the old name is shown again by every object showing
// it.
TEST_F(ObjectEditingTest, ChangePictureKeepsPlaceAndCopiesTheNewFileIn) {
    auto page = newPage();
    lmPic *box = picture(*page, 3000, 1500);
    box->setCopyStyle(2);
    page->ictl_Current = box;
    QTemporaryDir outside;
    QImage red(30, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString elsewhere = outside.path() + QStringLiteral("/rose.png");
    ASSERT_TRUE(red.save(elsewhere));

    owner.chosen.push_back(elsewhere);
    page->menus().action(QStringLiteral("mn_Picture_Change"))->trigger();
    EXPECT_TRUE(owner.mediaRequests.last().startsWith(QLatin1String("Picture;Choose;")));
    EXPECT_TRUE(owner.mediaRequests.last().endsWith(QLatin1String("User/Picture/")));
    EXPECT_EQ(box->property("Tag").toString(),
              QStringLiteral("[File]") + work() + QStringLiteral("rose.png[File]"));
    EXPECT_TRUE(QFile::exists(work() + QStringLiteral("rose.png")));
    EXPECT_EQ(twips::geometry(box), QRectF(3000, 1500, 1800, 1200));
    EXPECT_EQ(box->CopyStyle(), 2);
    EXPECT_TRUE(controller.changed);

    // The same file again, unchanged: nothing happens.
    controller.changed = false;
    owner.chosen.push_back(work() + QStringLiteral("rose.png"));
    EXPECT_EQ(page->icls_DragDrop.of_ChangePicture(box), 0);
    EXPECT_FALSE(controller.changed);

    // Renewed in place (edited elsewhere): every object showing it shows the new picture.
    lmPic *twin = picture(*page, 500, 500);
    owner.chosen.push_back(work() + QStringLiteral("rose.png"));
    ASSERT_EQ(page->icls_DragDrop.of_ChangePicture(twin), 0);
    owner.whileChoosing = [this] {
        QImage green(30, 30, QImage::Format_RGB32);
        green.fill(Qt::green);
        ASSERT_TRUE(green.save(work() + QStringLiteral("rose.png")));
        QFile(work() + QStringLiteral("rose.png"))
            .setFileTime(QDateTime::currentDateTime().addSecs(5),
                         QFileDevice::FileModificationTime);
    };
    owner.chosen.push_back(work() + QStringLiteral("rose.png"));
    controller.changed = false;
    ASSERT_EQ(page->icls_DragDrop.of_ChangePicture(box), 0);
    EXPECT_TRUE(controller.changed);
    for (lmPic *shown : {box, twin})
        EXPECT_EQ(shown->grab().toImage().pixelColor(shown->width() / 2, shown->height() / 2),
                  QColor(Qt::green));
}

// A new picture for an object that starts something when clicked asks whether to keep
// that; No takes the action away.
TEST_F(ObjectEditingTest, ChangePictureAsksAboutAnExistingClickAction) {
    auto page = newPage();
    lmPic *box = picture(*page, 3000, 1500);
    const int slot = page->icls_Objects.slotOf(box);
    page->icls_Objects.of_SetApplicationString(slot, QStringLiteral("www.example.org"));
    owner.chosen.push_back(writePicture(QStringLiteral("tulip.png"), Qt::magenta, QSize(8, 8)));
    boxes.answer(platform::MsgNo);
    ASSERT_EQ(page->icls_DragDrop.of_ChangePicture(box), 0);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("This object has an existing Mouse Click Action: "
                             "''http://www.example.org''.  Do you still want to keep this "
                             "action for the new picture?"));
    EXPECT_FALSE(page->icls_Objects.of_ClickActionCanClick(box));
}

// Save Message As writes the formatted text where the user chose; an unwritable place
// says so.
TEST_F(ObjectEditingTest, SaveMessageAsWritesItsRichText) {
    auto page = newPage();
    QWidget *text = page->icls_DragDrop.of_CreateMessage(3000, 2000, false);
    ASSERT_TRUE(text);
    static_cast<QTextEdit *>(text)->setPlainText(QStringLiteral("Happy birthday"));
    page->ictl_Current = text->parentWidget();
    owner.chosen.push_back(work() + QStringLiteral("saved.rtf"));
    page->menus().action(QStringLiteral("mn_Message_SaveMessage"))->trigger();
    EXPECT_TRUE(owner.mediaRequests.last().endsWith(QLatin1String("User/Private/Message.rtf")));
    QFile saved(work() + QStringLiteral("saved.rtf"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray rtf = saved.readAll();
    EXPECT_TRUE(rtf.startsWith("{\\rtf"));
    EXPECT_TRUE(rtf.contains("Happy birthday"));

    owner.chosen.push_back(work() + QStringLiteral("no/such/folder/saved.rtf"));
    page->menus().action(QStringLiteral("mn_Message_SaveMessage"))->trigger();
    EXPECT_EQ(boxes.keys(), QStringList({QStringLiteral("msg_FailedToWriteToFile")}));
}

// The page description written now: every file a save writes, into a fresh folder each
// time so that the long texts' addresses compare.
QString description(frm_Page &page, FakeController &controller) {
    QTemporaryDir folder;
    const QString work = std::exchange(controller.workFolder, folder.path() + QLatin1Char('/'));
    const QString file = cls_IOPage().of_Create(controller.workFolder, QString());
    EXPECT_EQ(page.of_Save(0, 0, file), 0);
    QString written;
    for (const QFileInfo &info : QDir(folder.path()).entryInfoList(QDir::Files, QDir::Name)) {
        QFile read(info.filePath());
        EXPECT_TRUE(read.open(QIODevice::ReadOnly));
        written += QStringLiteral("== ") +
                   (info.filePath() == file ? QStringLiteral("page") : info.fileName());
        written += QLatin1Char('\n') + QString::fromUtf8(read.readAll());
    }
    controller.workFolder = work;
    return written;
}

void key(QWidget *target, int code, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(target, Qt::Key(code), modifiers);
}

// Five edits of different kinds, undone with Ctrl+Z, give back the page description as
// it was; redone with Ctrl+Y and Ctrl+Shift+Z they give the edited page again.
TEST_F(ObjectEditingTest, UndoOfFiveEditsGivesBackThePageDescription) {
    auto page = shownPage();
    lmPic *box = picture(*page, 3000, 1500);
    page->icls_Objects.of_SetApplicationString(page->icls_Objects.slotOf(box),
                                               QStringLiteral("www.example.org"));
    QWidget *text = page->icls_DragDrop.of_CreateMessage(6000, 4000, false);
    static_cast<QTextEdit *>(text)->setPlainText(QStringLiteral("See you soon"));
    page->icls_DragDrop.of_CreateTitle(QStringLiteral("Hello"), 4000, 800, false);
    page->icls_Objects.of_Resize(false);
    const QString original = description(*page, controller);
    ASSERT_TRUE(original.contains(QLatin1String("See you soon"))); // the long texts too

    // 1 add a title, 2 move the picture, 3 resize it by a handle, 4 change its picture,
    // 5 nudge it with the arrow keys, 6 remove the message.
    owner.texts.push_back(QStringLiteral("New title"));
    QWidget source(&owner.window);
    source.setObjectName(QStringLiteral("cmd_Title"));
    ASSERT_TRUE(page->of_ProcessDragDrop(&source, 2000, 5000));
    drag(box, QPoint(60, 40), {QPoint(20, 10)});
    drag(handle(*page, 6), QPoint(4, 4), {QPoint(15, 5)});
    owner.chosen.push_back(writePicture(QStringLiteral("lily.png"), Qt::white, QSize(9, 9)));
    boxes.answer(platform::MsgYes); // keep the click action
    page->menus().action(QStringLiteral("mn_Picture_Change"))->trigger();
    key(page->rtxt_KillExtraKeyStroke, Qt::Key_Right, Qt::ShiftModifier);
    page->ictl_Current = text->parentWidget();
    boxes.answer(platform::MsgYes);
    page->of_RemoveObject();
    ASSERT_EQ(page->messages().elements().size(), 0);
    const QString edited = description(*page, controller);
    ASSERT_NE(edited, original);
    EXPECT_FALSE(edited.contains(QLatin1String("See you soon"))); // the removed message
    EXPECT_EQ(page->undoStack().count(), 6);

    for (int i = 0; i < 6; ++i)
        key(page->rtxt_KillExtraKeyStroke, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(description(*page, controller), original);
    EXPECT_EQ(static_cast<QTextEdit *>(text)->toPlainText(), QStringLiteral("See you soon"));
    EXPECT_EQ(page->icls_DragDrop.of_GetApplicationString(box),
              QStringLiteral("http://www.example.org"));

    for (int i = 0; i < 3; ++i)
        key(page->rtxt_KillExtraKeyStroke, Qt::Key_Y, Qt::ControlModifier);
    for (int i = 0; i < 3; ++i)
        key(page->rtxt_KillExtraKeyStroke, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(description(*page, controller), edited);

    // The pop-up menus offer the same.
    QAction *undo = page->findChild<QAction *>(QStringLiteral("mn_Edit_Undo"));
    ASSERT_TRUE(undo);
    EXPECT_TRUE(page->menus().menu(PageMenus::Kind::Picture)->actions().contains(undo));
    undo->trigger();
    EXPECT_EQ(page->messages().elements().size(), 1);
}

// The undo stack keeps as many edits as the user's setting says, 100 without a usable one;
// the oldest go first.
TEST_F(ObjectEditingTest, TheUndoStackKeepsTheSetNumberOfEdits) {
    const struct {
        const char *settings;
        int limit;
    } cases[] = {{"", 100},
                 {"[Edit]\nUndoLimit=3\n", 3},
                 {"[Edit]\nUndoLimit= 250 \n", 250},
                 {"[Edit]\nUndoLimit=0\n", 100},
                 {"[Edit]\nUndoLimit=-4\n", 100},
                 {"[Edit]\nUndoLimit=many\n", 100},
                 {"[Edit]\nUndoLimit=99999999999\n", 100}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.settings);
        home.write("User/User.INI", c.settings);
        auto page = newPage();
        EXPECT_EQ(page->undoStack().undoLimit(), c.limit);
    }
    home.write("User/User.INI", "[Edit]\nUndoLimit=3\n");
    auto page = shownPage();
    lmPic *box = picture(*page, 3000, 1500);
    const QPoint start = box->pos();
    for (int step = 1; step <= 5; ++step) {
        const QRect before = box->geometry();
        box->move(box->pos() + QPoint(step, 0));
        page->undoStack().push(new MoveResizeCommand(*page, box, before));
    }
    EXPECT_EQ(page->undoStack().count(), 3);
    while (page->undoStack().canUndo())
        page->undoStack().undo();
    EXPECT_EQ(box->pos(), start + QPoint(1 + 2, 0)) << "the two oldest moves stay";
}

// The arrow keys of one burst move the object as one undo step, a later burst is another;
// however far they go, a part of the object stays on the page, as with the mouse.
TEST_F(ObjectEditingTest, AnArrowKeyBurstIsOneStepAndStaysOnThePage) {
    auto page = shownPage();
    lmPic *box = picture(*page, 3000, 1500);
    page->ictl_Current = box;
    QWidget *sink = page->rtxt_KillExtraKeyStroke;
    const QPoint start = box->pos();
    for (int i = 0; i < 4; ++i)
        key(sink, Qt::Key_Right);
    EXPECT_EQ(box->pos(), start + QPoint(4, 0));
    EXPECT_EQ(page->undoStack().count(), 1);
    QTest::qWait(600);
    key(sink, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(box->pos(), start + QPoint(4, 10));
    EXPECT_EQ(page->undoStack().count(), 2);
    page->undoStack().undo();
    EXPECT_EQ(box->pos(), start + QPoint(4, 0));
    page->undoStack().undo();
    EXPECT_EQ(box->pos(), start);

    for (int i = 0; i < 60; ++i)
        key(sink, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(twips::geometry(box).x(), 300 - 1800);
    for (int i = 0; i < 60; ++i)
        key(sink, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(twips::geometry(box).y(), 6000 - 300);
    page->undoStack().undo();
    EXPECT_EQ(box->pos(), start) << "the whole burst is one step";
}

// Bring To Front lifts the selected object with its handles above it.
TEST_F(ObjectEditingTest, BringToFrontKeepsTheHandlesAboveTheObject) {
    auto page = shownPage();
    lmPic *box = picture(*page, 3000, 1500);
    page->icls_DragDrop.of_CreateTitle(QStringLiteral("Over"), 3900, 2100, false);
    page->icls_Objects.of_GetSelectionIndicator()->of_Set(box, true);
    page->of_ChangeZOrder(box, true);
    const QObjectList children = page->children();
    const qsizetype at = children.indexOf(box);
    for (QWidget *handle : page->pic_Indicator) {
        ASSERT_TRUE(handle);
        EXPECT_TRUE(handle->isVisible());
        EXPECT_GT(children.indexOf(handle), at) << handle->objectName().toStdString();
    }
}

// A selected title with its handles, and the picture beside it halfway through a pull on
// its bottom-right handle, saved as pictures for people to look at.
TEST_F(ObjectEditingTest, SelectionAndResizeScreenshots) {
    auto page = shownPage();
    auto *title = qobject_cast<lmLabel *>(
        page->icls_DragDrop.of_CreateTitle(QStringLiteral("Happy Birthday!"), 4200, 1400, false));
    ASSERT_TRUE(title);
    QImage flower(80, 80, QImage::Format_RGB32);
    flower.fill(QColor(250, 226, 236));
    {
        QPainter painter(&flower);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(226, 80, 130));
        for (int petal = 0; petal < 6; ++petal) {
            painter.save();
            painter.translate(40, 40);
            painter.rotate(petal * 60);
            painter.drawEllipse(QPoint(0, -18), 10, 16);
            painter.restore();
        }
        painter.setBrush(QColor(250, 200, 40));
        painter.drawEllipse(QPoint(40, 40), 10, 10);
    }
    const QString flowerFile = work() + QStringLiteral("flower.png");
    ASSERT_TRUE(flower.save(flowerFile));
    QWidget *picture = page->icls_DragDrop.of_CreatePicture(flowerFile, 4500, 3900);
    ASSERT_TRUE(picture);

    QTest::mouseClick(title, Qt::LeftButton, {}, QPoint(title->width() / 2, title->height() / 2));
    ASSERT_TRUE(handle(*page, 1)->isVisible());
    EXPECT_TRUE(page->grab().save(QStringLiteral(QUILLO_SELECTION_SCREENSHOT)));

    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(40, 40));
    QWidget *corner = handle(*page, 6);
    const QPoint start = corner->mapTo(page.get(), QPoint(4, 4));
    QTest::mousePress(corner, Qt::LeftButton, {}, QPoint(4, 4));
    for (int step = 1; step <= 6; ++step)
        QTest::mouseMove(corner, corner->mapFrom(page.get(), start + QPoint(8 * step, 5 * step)));
    EXPECT_GT(picture->width(), 80);
    EXPECT_TRUE(page->grab().save(QStringLiteral(QUILLO_RESIZE_SCREENSHOT)));
    QTest::mouseRelease(corner, Qt::LeftButton, {},
                        corner->mapFrom(page.get(), start + QPoint(48, 30)));
}

// A background picture chosen from outside the mail is renamed as the work folder's copy;
// the user's own file stays where and as it was.
TEST_F(ObjectEditingTest, BackgroundFromOutsideLeavesTheOriginalAlone) {
    auto page = newPage();
    QTemporaryDir outside;
    QImage sky(16, 16, QImage::Format_RGB32);
    sky.fill(Qt::cyan);
    const QString original = outside.path() + QStringLiteral("/sky.png");
    ASSERT_TRUE(sky.save(original));
    owner.chosen.push_back(original);
    page->menus().action(QStringLiteral("mn_Background_Picture"))->trigger();
    EXPECT_TRUE(QFile::exists(original));
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files), QStringList({"sky.png"}));
    const QString shown = page->of_GetBackgroundPicture();
    EXPECT_EQ(QFileInfo(shown).absolutePath() + QLatin1Char('/'), work());
    EXPECT_TRUE(QFileInfo(shown).fileName().startsWith(QLatin1String("$Base64$_")));
    EXPECT_TRUE(QFile::exists(shown));
}

// The explore recorder and the print dialog move another control than the one that gets
// the mouse, pause the mover, and may let the control leave its container.
TEST(MoveResize, DestinationPauseAndLeavingTheContainer) {
    QWidget container;
    container.resize(600, 400);
    QWidget watched(&container);
    QWidget moved(&container);
    twips::setGeometry(&watched, 1500, 1500, 1500, 1500);
    twips::setGeometry(&moved, 3000, 3000, 600, 600);
    cls_MoveResize mover;
    mover.of_Register(&watched);
    mover.of_SetDestination(&moved);
    int changes = 0;
    mover.setChangedHandler([&changes] { ++changes; });

    mover.of_MouseDown(1, 750, 750);
    EXPECT_TRUE(mover.of_MouseMove(1, 900, 750));
    EXPECT_EQ(twips::geometry(&moved).topLeft(), QPointF(3150, 3000));
    EXPECT_EQ(twips::geometry(&watched).topLeft(), QPointF(1500, 1500));
    EXPECT_EQ(changes, 1);

    mover.of_Pause();
    EXPECT_FALSE(mover.of_MouseMove(1, 1200, 750));
    EXPECT_EQ(twips::geometry(&moved).topLeft(), QPointF(3150, 3000));
    mover.of_Resume();
    // The reference point stays at the press: the watched control, which did not move,
    // reports the whole way from there.
    EXPECT_TRUE(mover.of_MouseMove(1, 1200, 750));
    EXPECT_EQ(twips::geometry(&moved).topLeft(), QPointF(3600, 3000));

    // Far to the right: kept 300 twips inside, unless it may leave.
    mover.of_MouseDown(1, 750, 750);
    mover.of_MouseMove(1, 750 + 20000, 750);
    EXPECT_EQ(twips::geometry(&moved).x(), 9000 - 300);
    mover.of_SetMoveOutside(true);
    mover.of_MouseDown(1, 750, 750);
    mover.of_MouseMove(1, 750 + 3000, 750);
    EXPECT_EQ(twips::geometry(&moved).x(), 8700 + 3000);
    // The right button moves nothing; no button only shows pointers.
    EXPECT_FALSE(mover.of_MouseMove(2, 5000, 750));
    EXPECT_FALSE(mover.of_MouseMove(0, 5000, 750));
}

// Without a button the pointer shows the zone under the mouse: sizing arrows at the edges,
// the move pointer inside, and the registered pointer where the control may not be resized.
TEST_F(ObjectEditingTest, HoverShowsTheSizingPointerOfTheZone) {
    auto page = shownPage();
    lmPic *box = picture(*page, 3000, 1500);
    const int registered = box->MousePointer();
    QTest::mouseMove(box, QPoint(3, 3));
    EXPECT_EQ(box->MousePointer(), 8);
    QTest::mouseMove(box, QPoint(119, 40));
    EXPECT_EQ(box->MousePointer(), 9);
    QTest::mouseMove(box, QPoint(60, 40));
    EXPECT_EQ(box->MousePointer(), cls_MoveResize::MovePointer);
    cls_MoveResize &mover = page->icls_Objects.find(box)->mover();
    mover.of_SetMovable(false);
    QTest::mouseMove(box, QPoint(61, 40));
    EXPECT_EQ(box->MousePointer(), registered);
}

} // namespace
} // namespace page_test
