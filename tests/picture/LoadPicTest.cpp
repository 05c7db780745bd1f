/*
 * Tests cls_LoadPic, which puts pictures from the program folder into the places of controls,
 * windows and actions. Until of_RemoveAll is called, the loader fills only empty places and
 * reports nothing. of_RemoveAll clears every picture place on a widget tree and makes the loader
 * strict: later loads replace held pictures and report failures. PictureVariants is tested too; it
 * pairs a file with its "@2x" partner, ignores a partner older than its base, and serves the
 * variant a scale needs. HomeWith and TempHome make program folders that hold only chosen files.
 */
#include "PictureTestSupport.h"

#include "controls/lmPic.h"
#include "controls/lmTgl.h"
#include "RecordingMessageBox.h"
#include "TempHome.h"
#include "util/PictureSlot.h"
#include "util/PictureVariants.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QPushButton>

using pictureslot::Slot;
using picturetest::builtProgramFolder;

namespace {

// A 10x10 magenta pixmap stands for a picture set at design time; magenta at pixel (0, 0) shows
// that it was kept.
QPixmap designed() {
    QPixmap pixmap(10, 10);
    pixmap.fill(Qt::magenta);
    return pixmap;
}

// A program folder with the catalogue and only the named pictures copied in.
struct HomeWith {
    testing_support::TempHome home;
    // Copy results are not checked; a name missing from the built folder is simply absent here.
    explicit HomeWith(std::initializer_list<const char *> files) {
        for (const char *file : files)
            QFile::copy(builtProgramFolder() + file, home.path() + file);
    }
};

} // namespace

TEST(LoadPic, FillsOnlyEmptyPlacesAndStaysSilentUntilStrict) {
    HomeWith home({"toolpad_new.bmp", "toolpad_new@2x.bmp"});
    testing_support::RecordingMessageBox boxes;
    cls_LoadPic loader;
    // The loader takes its folder from the home made just above.
    EXPECT_EQ(loader.folder(), home.home.path());

    lmTgl withDesign;
    withDesign.setPicture(designed());
    // The place already holds a picture and the loader is not yet strict, so it stays magenta.
    loader.toolpad_new(withDesign);
    EXPECT_EQ(withDesign.Picture().toImage().pixel(0, 0), QColor(Qt::magenta).rgb());

    lmTgl empty;
    loader.toolpad_new(empty);
    // The logical size is 24x24 even though the 2x partner is present.
    EXPECT_EQ(empty.Picture().deviceIndependentSize(), QSizeF(24, 24));

    lmTgl missing;
    loader.toolpad_save(missing); // no file: the place stays empty, nobody is told
    EXPECT_TRUE(missing.Picture().isNull());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST(LoadPic, RemoveAllEmptiesPicturesAndMakesLoadingStrict) {
    HomeWith home({"toolpad_new.bmp", "cursor_main.ico", "cursor_busy.ico"});
    testing_support::RecordingMessageBox boxes;
    cls_LoadPic loader;

    QWidget form;
    lmTgl toggle(&form);
    QPushButton button(&form);
    QLabel text(QStringLiteral("Status"), &form);
    QLabel picture(&form);
    QWidget nested(&form);
    lmTgl inner(&nested);
    toggle.setPicture(designed());
    toggle.setMouseIcon(designed());
    button.setIcon(QIcon(designed()));
    picture.setPixmap(designed());
    inner.setPicture(designed());
    form.setWindowIcon(QIcon(designed()));
    form.setCursor(QCursor(designed()));

    // This clears the toggle's Picture and MouseIcon, the button's icon, the label's pixmap, the
    // nested toggle, and the form's icon and cursor. The words on the text label stay.
    loader.of_RemoveAll(form);
    EXPECT_TRUE(loader.strict());
    EXPECT_TRUE(toggle.Picture().isNull());
    EXPECT_TRUE(toggle.MouseIcon().isNull());
    EXPECT_TRUE(button.icon().isNull());
    EXPECT_TRUE(picture.pixmap().isNull());
    EXPECT_TRUE(inner.Picture().isNull());
    EXPECT_EQ(text.text(), QStringLiteral("Status")); // a label's words are not a picture
    EXPECT_FALSE(pictureslot::holdsPicture(form, Slot::Icon));
    EXPECT_FALSE(pictureslot::holdsPicture(form, Slot::MouseIcon));

    // Strict: a held picture is replaced, and a failure is reported.
    toggle.setPicture(designed());
    // Now strict, so the loader replaces the design picture.
    loader.toolpad_new(toggle);
    EXPECT_EQ(toggle.Picture().deviceIndependentSize(), QSizeF(24, 24));
    loader.cursor_main(form);
    // Together these give the form an icon and a bitmap cursor without any message.
    loader.cursor_busy(form);
    EXPECT_TRUE(pictureslot::holdsPicture(form, Slot::Icon));
    EXPECT_EQ(form.cursor().shape(), Qt::BitmapCursor);
    EXPECT_TRUE(boxes.shown().isEmpty());

    // toolpad_save's file was never copied: exactly one box with the text "Failed to load picture"
    // and an OK button, and the toggle keeps what it had.
    loader.toolpad_save(toggle);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().text, QStringLiteral("Failed to load picture"));
    EXPECT_EQ(boxes.shown().first().buttons, platform::MsgButtons::OK);
    EXPECT_EQ(toggle.Picture().deviceIndependentSize(), QSizeF(24, 24)); // kept

    // These two never complain.
    loader.toolpad_page(toggle);
    loader.button_flyout(toggle);
    EXPECT_EQ(boxes.shown().size(), 1);
}

TEST(LoadPic, EachKindOfTargetGetsThePictureInItsOwnPlace) {
    picturetest::BuiltHome home;
    cls_LoadPic loader;

    QLabel label;
    loader.toolpad_open(label);
    EXPECT_EQ(label.pixmap().deviceIndependentSize(), QSizeF(24, 24));

    QPushButton button;
    loader.toolpad_open(button);
    EXPECT_FALSE(button.icon().isNull());

    QAction action(nullptr);
    loader.toolpad_open(action);
    EXPECT_FALSE(action.icon().isNull());

    // The picture control reads the file itself, so an animated state keeps moving.
    lmPic state;
    loader.sound_play(state);
    EXPECT_EQ(state.PictureFile(), builtProgramFolder() + "sound_play.gif");
    EXPECT_GT(state.Frames(), 1);

    QWidget window;
    loader.cursor_main(window);
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_TRUE(pictureslot::holdsPicture(window, Slot::Icon));
    loader.cursor_move(window);
    EXPECT_EQ(window.cursor().shape(), Qt::BitmapCursor);
    // The cursor's hot spot is (16, 16).
    EXPECT_EQ(window.cursor().hotSpot(), QPoint(16, 16));

    lmTgl page;
    // With true, cursor_click goes to the MouseIcon and leaves the Picture empty.
    loader.cursor_click(page, true);
    EXPECT_FALSE(page.MouseIcon().isNull());
    EXPECT_TRUE(page.Picture().isNull());

    // A window whose icon is only the application's counts as having none.
    QWidget plain;
    // The application icon makes plain's windowIcon non-null, yet holdsPicture must not count it.
    // It is cleared at the end so later tests do not see it.
    QApplication::setWindowIcon(QIcon(designed()));
    EXPECT_FALSE(pictureslot::holdsPicture(plain, Slot::Icon));
    loader.cursor_browse(plain);
    EXPECT_TRUE(pictureslot::holdsPicture(plain, Slot::Icon));
    QApplication::setWindowIcon(QIcon());
}

TEST(LoadPic, SharperVariantsServeSharperScreens) {
    const PictureVariants bitmap = PictureVariants::read(builtProgramFolder() + "toolpad_new.bmp");
    // The 1x is 24x24. Scale 1.5 takes the 48x48 variant, the next one up; scale 2 carries ratio
    // 2; scale 3 gets the 48x48, since there is none sharper.
    EXPECT_EQ(bitmap.image(1).size(), QSize(24, 24));
    EXPECT_EQ(bitmap.image(1.5).size(), QSize(48, 48));
    EXPECT_EQ(bitmap.image(2).devicePixelRatio(), 2.0);
    EXPECT_EQ(bitmap.image(3).size(), QSize(48, 48)); // the sharpest there is

    const PictureVariants icon = PictureVariants::read(builtProgramFolder() + "cursor_main.ico");
    EXPECT_EQ(icon.image(1).size(), QSize(32, 32));
    EXPECT_EQ(icon.image(2).size(), QSize(64, 64));
    EXPECT_EQ(icon.icon().availableSizes(), QList<QSize>({QSize(32, 32), QSize(64, 64)}));

    // "@2x" goes before the file name's last extension, not the dot in the "a.b" folder; a name
    // without an extension gets it appended.
    EXPECT_EQ(PictureVariants::sharperFile("/a.b/c.bmp"), QStringLiteral("/a.b/c@2x.bmp"));
    EXPECT_EQ(PictureVariants::sharperFile("/a.b/c"), QStringLiteral("/a.b/c@2x"));
}

TEST(LoadPic, AReplacedPictureIsNotHiddenByItsOldSharperPartner) {
    testing_support::TempHome home(false);
    const QString base = home.path() + "toolpad_new.bmp";
    const QString partner = home.path() + "toolpad_new@2x.bmp";
    ASSERT_TRUE(QFile::copy(builtProgramFolder() + "toolpad_new@2x.bmp", partner));
    QImage own(24, 24, QImage::Format_RGB32);
    own.fill(Qt::darkGreen);
    ASSERT_TRUE(own.save(base));

    QFile file(partner);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The partner made 30 days older than the base is ignored: only ratio 1.0 is listed, and even
    // scale 2 shows the base's own dark green.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(-30),
                                 QFileDevice::FileModificationTime));
    file.close();
    const PictureVariants replaced = PictureVariants::read(base);
    EXPECT_EQ(replaced.ratios(), QList<qreal>({1.0}));
    EXPECT_EQ(replaced.image(2).pixel(0, 0), QColor(Qt::darkGreen).rgb());

    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Once the partner is newer again, both ratios come back.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(PictureVariants::read(base).ratios(), QList<qreal>({1.0, 2.0}));
}

TEST(LoadPic, DamagedOrForeignFilesLeaveThePlaceEmpty) {
    testing_support::TempHome home;
    // A file that starts like a bitmap but is not one, and an empty file: both leave the place
    // empty and silent while the loader is not strict.
    home.write("toolpad_new.bmp", "BM this is no bitmap");
    home.write("toolpad_open.bmp", QByteArray());
    testing_support::RecordingMessageBox boxes;
    cls_LoadPic loader;
    lmTgl a;
    lmTgl b;
    loader.toolpad_new(a);
    loader.toolpad_open(b);
    EXPECT_TRUE(a.Picture().isNull());
    EXPECT_TRUE(b.Picture().isNull());
    EXPECT_TRUE(boxes.shown().isEmpty());

    // Strict: a good file for a target with no place for it is a failure too.
    QFile::copy(builtProgramFolder() + "toolpad_save.bmp", home.path() + "toolpad_save.bmp");
    QObject plain;
    // of_RemoveAll on a bare QObject, which has no picture places, still makes the loader strict.
    loader.of_RemoveAll(plain);
    loader.toolpad_save(plain);
    // One box, recorded with an empty key.
    EXPECT_EQ(boxes.keys(), QStringList({QString()}));
}
