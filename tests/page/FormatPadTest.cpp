/*
 * Tests for the format pad, which is bound to one page object at a time through of_Clicked and
 * then both shows and edits that object's properties. The fixture builds a page holding a title, a
 * message frame and a picture, with twips geometry. The tests queue colour and font answers on
 * dialogs before pressing a pad button. They check three results of each edit: the property value,
 * the controller.changed flag, and a single command on the page's undo stack that undoes and
 * redoes it. Other tests cover which controls each kind of object enables, caption cutting and
 * language, deleted objects, stacking order, and a saved screenshot.
 */
#include "page/frm_TextFormat.h"

#include "FormCatalogueCheck.h"
#include "PageTestSupport.h"

#include "controls/lmLabel.h"
#include "controls/lmPic.h"
#include "controls/lmTgl.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "page/ControlProperties.h"
#include "page/MessageFrame.h"
#include "page/Twips.h"

#include <functional>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>

namespace page_test {
namespace {

class FormatPadTest : public PageTest {
protected:
    FormatPadTest() {
        page = newPage();
        page->setWindowTitle(QStringLiteral("Birthday"));
        page->show();
        page->setGeometry(40, 40, 560, 400);
        title =
            page->icls_DragDrop.of_CreateTitle(QStringLiteral("Happy Birthday"), 600, 300, false);
        twips::setGeometry(title, 600, 300, 6600, 1000);
        frame = qobject_cast<MessageFrame *>(page->icls_DragDrop.of_CreateMessage(600, 2000, true));
        twips::setGeometry(frame, 600, 1800, 4200, 2400);
        frame->text()->setPlainText(QStringLiteral("Dear Anna,\nsee you soon"));
        picture = page->icls_DragDrop.of_CreatePicture(
            writePicture(QStringLiteral("sun.png"), QColor(250, 200, 40), QSize(60, 60)), 5400,
            1800);
        twips::setGeometry(picture, 5400, 1800, 1800, 1800);
        // Clearing the stack makes undoStack().count() start at zero.
        // ABackgroundColourMakesATransparentTitleOpaque relies on this when it expects exactly one
        // step after one change.
        page->undoStack().clear();
        controller.changed = false;
    }
    // Sends a real mouse click, so the toggle reacts as it would to a user instead of having its
    // value set directly.
    static void click(lmTgl *toggle) { QTest::mouseClick(toggle, Qt::LeftButton); }

    std::unique_ptr<frm_Page> page;
    QWidget *title = nullptr;
    MessageFrame *frame = nullptr;
    QWidget *picture = nullptr;
    // Declared last, so it is destroyed before the page whose objects it may still point to.
    frm_TextFormat pad;
};

TEST_F(FormatPadTest, EachChangeShowsMarksTheMailAndUndoes) {
    // Each row gives the object to bind, the action that edits it, a reader for the edited value,
    // and the value expected after the action.
    struct Case {
        const char *name;
        std::function<QWidget *()> object;
        std::function<void()> act;
        std::function<QVariant()> read;
        QVariant after;
    };
    // Captures a reference to the fixture member, not a copy of the pointer, so the reader sees
    // whatever that member holds when it runs.
    const auto prop = [](QWidget *const &control, const char *name) {
        return [&control, name] { return controlprops::get(control, name); };
    };
    const Case cases[] = {
        {"title 3-D", [this] { return title; }, [this] { pad.cmb_Font3D->activated(0); },
         prop(title, "Font3D"), 0},
        {"title alignment", [this] { return title; }, [this] { click(pad.tgl_Alignment_1); },
         prop(title, "Alignment"), 1},
        {"title border", [this] { return title; }, [this] { click(pad.tgl_BorderStyle); },
         prop(title, "BorderStyle"), 1},
        {"title background", [this] { return title; }, [this] { click(pad.tgl_BackStyle); },
         prop(title, "BackStyle"), 1},
        {"title font colour", [this] { return title; },
         [this] {
             // The answer is queued first, so the colour dialog that the button opens returns it
             // at once.
             dialogs.answerColor(QColor(10, 20, 30));
             pad.cmd_FontAndColor_1->click();
         },
         prop(title, "ForeColor"), QColor(10, 20, 30)},
        {"title font", [this] { return title; },
         [this] {
             QFont font(QStringLiteral("DejaVu Serif"));
             font.setPointSize(31);
             dialogs.answerFont(font);
             pad.cmd_FontAndColor_0->click();
         },
         [this] { return controlprops::get(title, "Font").value<QFont>().pointSize(); }, 31},
        {"picture tile", [this] { return picture; }, [this] { pad.opt_Image_1->click(); },
         prop(picture, "CopyStyle"), 1},
        {"picture negative", [this] { return picture; },
         [this] { pad.cx_NegativeImage->setChecked(true); }, prop(picture, "Invert"), true},
        {"picture flip", [this] { return picture; }, [this] { click(pad.tgl_Flip_1); },
         prop(picture, "FlipTopBottom"), true},
        {"picture border", [this] { return picture; }, [this] { click(pad.tgl_BorderStyle); },
         prop(picture, "BorderStyle"), 1},
        {"message centred", [this] { return frame->text(); },
         [this] { click(pad.tgl_Alignment_2); },
         [this] { return int(frame->text()->alignment() & Qt::AlignHCenter) != 0; }, true},
        {"message bullet", [this] { return frame->text(); }, [this] { click(pad.tgl_Bullet); },
         [this] { return frame->text()->textCursor().currentList() != nullptr; }, true},
        {"message colour", [this] { return frame->text(); },
         [this] {
             dialogs.answerColor(QColor(200, 0, 0));
             pad.cmd_FontAndColor_1->click();
         },
         [this] { return frame->text()->textColor(); }, QColor(200, 0, 0)},
        {"message frame colour", [this] { return frame->text(); },
         [this] {
             dialogs.answerColor(QColor(0, 128, 0));
             // For a message, the border toggle opens a colour dialog and sets the frame's
             // BackColor rather than a border style.
             click(pad.tgl_BorderStyle);
         },
         [this] { return frame->BackColor(); }, QColor(0, 128, 0)},
        {"message background colour", [this] { return frame->text(); },
         [this] {
             dialogs.answerColor(QColor(255, 250, 200));
             pad.cmd_BackColor->click();
         },
         [this] { return frame->TextBackColor(); }, QColor(255, 250, 200)},
        {"picture background colour", [this] { return picture; },
         [this] {
             dialogs.answerColor(QColor(30, 60, 90));
             pad.cmd_BackColor->click();
         },
         prop(picture, "BackColor"), QColor(30, 60, 90)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget *object = c.object();
        // Selecting the whole text lets the colour and list changes reach the existing text, not
        // only the cursor position.
        if (QTextEdit *box = qobject_cast<QTextEdit *>(object)) box->selectAll();
        pad.of_Clicked(object);
        const QVariant before = c.read();
        // Guards each row: if the value already equalled the target, the row would prove nothing.
        ASSERT_NE(before, c.after);
        // Reset after binding, so the flag can only come from the action itself.
        controller.changed = false;
        const int commands = page->undoStack().count();
        c.act();
        EXPECT_EQ(c.read(), c.after);
        EXPECT_TRUE(controller.changed);
        // A fatal assertion, because without the new command the undo below would undo some other
        // step and the undo and redo checks would mean nothing.
        ASSERT_EQ(page->undoStack().count(), commands + 1);
        page->undoStack().undo();
        EXPECT_EQ(c.read(), before) << "undo";
        page->undoStack().redo();
        EXPECT_EQ(c.read(), c.after) << "redo";
    }
}

TEST_F(FormatPadTest, ControlsFollowTheObjectKindAndItsValues) {
    // Values are set before binding, so the pad has to read them from the object. A toggle's Value
    // is -1 when down and 0 when up. Alignment 2 therefore shows as tgl_Alignment_2 at -1 and
    // tgl_Alignment_0 at 0.
    controlprops::set(title, "Alignment", 2);
    controlprops::set(title, "Font3D", 1);
    pad.of_Clicked(title);
    EXPECT_TRUE(pad.cmb_Font3D->isEnabled());
    EXPECT_EQ(pad.cmb_Font3D->currentIndex(), 1);
    EXPECT_EQ(pad.tgl_Alignment_2->Value(), -1);
    EXPECT_EQ(pad.tgl_Alignment_0->Value(), 0);
    EXPECT_FALSE(pad.tgl_Bullet->isEnabled());
    EXPECT_FALSE(pad.fra_Image->isEnabled());
    EXPECT_FALSE(controller.changed) << "showing the values changes nothing";
    // The caption is the object kind in brackets, then its text.
    EXPECT_EQ(pad.windowTitle(), "[Title] Happy Birthday");

    pad.of_Clicked(picture);
    EXPECT_FALSE(pad.cmb_Font3D->isEnabled());
    EXPECT_FALSE(pad.tgl_Alignment_0->isEnabled());
    EXPECT_FALSE(pad.cmd_FontAndColor_0->isEnabled());
    EXPECT_TRUE(pad.fra_Image->isEnabled());
    EXPECT_TRUE(pad.opt_Image_0->isChecked() || pad.opt_Image_1->isChecked() ||
                pad.opt_Image_2->isChecked());
    EXPECT_EQ(pad.windowTitle(), "[Picture] sun.png");

    pad.of_Clicked(frame->text());
    EXPECT_TRUE(pad.tgl_Bullet->isEnabled());
    EXPECT_FALSE(pad.tgl_BackStyle->isEnabled());
    EXPECT_EQ(pad.tgl_BorderStyle->toolTip(), "Choose Border Color");
    // The line break in "Dear Anna,\nsee you soon" becomes a single space in the caption.
    EXPECT_EQ(pad.windowTitle(), "[Message] Dear Anna, see you soon");

    // The page background keeps only a few controls: border, back colour and stacking are off,
    // while help stays on.
    pad.of_Clicked(page->pic_Background);
    EXPECT_FALSE(pad.tgl_BorderStyle->isEnabled());
    EXPECT_FALSE(pad.cmd_BackColor->isEnabled());
    EXPECT_FALSE(pad.cmd_ZOrderToFront->isEnabled());
    EXPECT_TRUE(pad.cmd_Help->isEnabled());

    // Anything else leaves the pad disabled under its own caption.
    pad.of_Clicked(page.get());
    EXPECT_FALSE(pad.cmd_Help->isEnabled());
    EXPECT_EQ(pad.windowTitle(), "Format Pad");
}

TEST_F(FormatPadTest, ALongCaptionIsCutAtSixtyCharacters) {
    // Worked lengths: 60 stays at 60. Both 61 and 75 become 63, which is the first 60 characters
    // followed by "...".
    for (const int length : {60, 61, 75}) {
        // "[Title] " takes eight characters.
        controlprops::set(title, "Caption", QString(length - 8, QLatin1Char('x')));
        pad.of_Clicked(title);
        const QString caption = pad.windowTitle();
        if (length <= 60) {
            EXPECT_EQ(caption.size(), length);
        } else {
            EXPECT_EQ(caption.size(), 63) << length;
            EXPECT_TRUE(caption.endsWith("x...")) << length;
        }
    }
}

TEST_F(FormatPadTest, TheCatalogueCoversThePad) {
    testing_support::checkFormCatalogue(&pad);
}

// In Japanese a picture's name in the caption comes through the picture-name dictionary, in
// English it stays as it is; the pad keeps the caption when the language flips (F4), and
// its own caption follows the language.
TEST_F(FormatPadTest, CaptionNamesPicturesInTheLanguageShown) {
    ASSERT_TRUE(localization::installMessageCatalogue());
    cls_LOCALMaster &master = localization::localeMaster();
    master.of_Load(nullptr); // the first load chooses the start language; the test sets it
    const bool wasLocalized = master.Localized();
    const int wasIndex = master.LocaleIndex();
    master.setLocalized(true);
    master.setLocaleIndex(1);
    // The guard puts the language back even when an assertion ends the test early. Note that
    // ASSERT inside flip only leaves the lambda, not the test.
    const auto restore = qScopeGuard([&] {
        master.setLocaleIndex(wasIndex);
        master.setLocalized(wasLocalized);
    });
    QWidget *cake = page->icls_DragDrop.of_CreatePicture(
        writePicture(QStringLiteral("Birthday Cake.png"), QColor(240, 180, 200), QSize(40, 40)),
        600, 4400);
    const auto flip = [&master] {
        ASSERT_TRUE(master.of_ToggleLocaleIndex(cls_LOCALMaster::LocaleKey()));
        QCoreApplication::processEvents();
    };

    // Constructed after the locale index is set to 1, so its own caption starts in that language.
    frm_TextFormat japanese;
    EXPECT_EQ(japanese.windowTitle(), "書式パッド");
    japanese.of_Clicked(cake);
    EXPECT_EQ(japanese.windowTitle(), "[画像] 誕生日 ケーキ ");
    japanese.of_Clicked(frame->text());
    EXPECT_EQ(japanese.tgl_BorderStyle->toolTip(), "枠の色の選択");

    flip();
    // After the flip the pad is still bound to the message, and its caption and tooltip are
    // rebuilt in English.
    EXPECT_EQ(japanese.windowTitle(), "[Message] Dear Anna, see you soon");
    EXPECT_EQ(japanese.tgl_BorderStyle->toolTip(), "Choose Border Color");
    japanese.of_Clicked(cake);
    EXPECT_EQ(japanese.windowTitle(), "[Picture] Birthday Cake.png");
    // The border toggle's tooltip depends on the object kind: "Choose Border Color" for a message,
    // "Show Border" for a picture.
    EXPECT_EQ(japanese.tgl_BorderStyle->toolTip(), "Show Border");
    japanese.of_Clicked(page.get());
    EXPECT_EQ(japanese.windowTitle(), "Format Pad");

    flip();
    EXPECT_EQ(japanese.windowTitle(), "書式パッド");
    japanese.of_Clicked(cake);
    EXPECT_EQ(japanese.tgl_BorderStyle->toolTip(), "枠を表示");
}

TEST_F(FormatPadTest, ADeletedObjectDisablesThePad) {
    pad.of_Clicked(title);
    EXPECT_TRUE(pad.tgl_BorderStyle->isEnabled());
    // The pad still holds the bound object when it is deleted. The next button press must notice
    // the loss and disable the pad instead of applying the colour.
    delete title;
    title = nullptr;
    dialogs.answerColor(QColor(1, 2, 3));
    pad.cmd_BackColor->click();
    EXPECT_FALSE(pad.cmd_BackColor->isEnabled());
    EXPECT_FALSE(pad.tgl_Alignment_0->isEnabled());
    EXPECT_EQ(pad.windowTitle(), "Format Pad");
    EXPECT_FALSE(controller.changed);
}

TEST_F(FormatPadTest, ABackgroundColourMakesATransparentTitleOpaque) {
    controlprops::set(title, "BackStyle", 0);
    pad.of_Clicked(title);
    EXPECT_EQ(pad.tgl_BackStyle->Value(), 0);
    dialogs.answerColor(QColor(250, 240, 100));
    pad.cmd_BackColor->click();
    // Choosing a back colour for a transparent title also sets BackStyle to 1. Both changes go
    // into the single undo step checked below.
    EXPECT_EQ(controlprops::intValue(title, "BackStyle"), 1);
    EXPECT_EQ(controlprops::get(title, "BackColor").value<QColor>(), QColor(250, 240, 100));
    EXPECT_EQ(pad.tgl_BackStyle->Value(), -1);
    EXPECT_EQ(page->undoStack().count(), 1) << "one change, one undo step";

    // A cancelled colour dialog changes nothing.
    controller.changed = false;
    // std::nullopt stands for a cancelled dialog.
    dialogs.answerColor(std::nullopt);
    pad.cmd_BackColor->click();
    EXPECT_FALSE(controller.changed);
    EXPECT_EQ(page->undoStack().count(), 1);
}

TEST_F(FormatPadTest, TheMessageBorderButtonNeverStaysDown) {
    pad.of_Clicked(frame->text());
    // Covers both a chosen and a cancelled colour. The toggle returns to 0 either way, and only
    // the first pass sets a colour, so BackColor ends as (9, 9, 9).
    for (const bool chosen : {true, false}) {
        dialogs.answerColor(chosen ? std::optional<QColor>(QColor(9, 9, 9)) : std::nullopt);
        click(pad.tgl_BorderStyle);
        EXPECT_EQ(pad.tgl_BorderStyle->Value(), 0) << chosen;
    }
    EXPECT_EQ(frame->BackColor(), QColor(9, 9, 9));
}

TEST_F(FormatPadTest, StackingOrderMovesTheObject) {
    pad.of_Clicked(picture);
    // Back first, then front, so each move is seen as a change of position in objectsFrontToBack.
    pad.cmd_ZOrderToBack->click();
    QList<QWidget *> order = objectsFrontToBack(*page);
    EXPECT_EQ(order.last(), picture);
    pad.cmd_ZOrderToFront->click();
    order = objectsFrontToBack(*page);
    EXPECT_EQ(order.first(), picture);
    EXPECT_TRUE(controller.changed);

    // Places the pad just right of the page before showing it, which the side-by-side screenshot
    // below depends on.
    pad.move(page->geometry().right() + 4, page->y());
    pad.show();
    pad.of_Clicked(title);
    EXPECT_EQ(pad.windowTitle(), "[Title] Happy Birthday");
    // The two windows side by side under their captions, as the desktop shows them.
    constexpr int bar = 22;
    QImage shot(page->width() + pad.width() + 8, bar + std::max(page->height(), pad.height()),
                QImage::Format_RGB32);
    shot.fill(Qt::darkGray);
    {
        QPainter painter(&shot);
        painter.setPen(Qt::white);
        painter.drawText(QRect(4, 0, page->width(), bar), Qt::AlignVCenter, page->windowTitle());
        painter.drawText(QRect(page->width() + 12, 0, pad.width(), bar), Qt::AlignVCenter,
                         pad.windowTitle());
        painter.drawPixmap(0, bar, page->grab());
        painter.drawPixmap(page->width() + 8, bar, pad.grab());
    }
    // The output path comes from a build-time macro.
    EXPECT_TRUE(shot.save(QStringLiteral(QUILLO_FORMAT_PAD_SCREENSHOT)));
}

} // namespace
} // namespace page_test
