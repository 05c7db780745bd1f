/*
 * Tests cls_LoadDocumentIcon::of_Load and AttachmentPicture::draw. of_Load puts a kWidth-wide
 * picture on a QLabel: the icon theme's icon for a file's type, or the default attachment picture
 * when the type or its icon is unknown, with a caption under it. The fixture builds a program
 * home, records message boxes, and sizes the label before each test. ScopedTheme swaps in a
 * temporary theme for the bare and broken cases and restores the earlier theme settings when it
 * goes. Results are compared through iconArea and expectedIcon from the picture test support.
 */
#include "PictureTestSupport.h"

#include "picture/AttachmentPicture.h"
#include "picture/cls_LoadDocumentIcon.h"
#include "picture/DocumentIcons.h"
#include "RecordingMessageBox.h"
#include "util/PictureVariants.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QMimeDatabase>
#include <QTemporaryDir>

using picturetest::builtProgramFolder;
using picturetest::expectedIcon;
using picturetest::iconArea;
using picturetest::shownPicture;

namespace {

// The label's width; of_Load's picture must come out exactly this wide.
constexpr int kWidth = 120;

// An icon theme of the test's own, used instead of the desktop's while it lives.
class ScopedTheme {
public:
    // The current search paths, theme name and fallback name are saved in the initialiser list,
    // before the body changes any of them, so the destructor can put them back.
    explicit ScopedTheme(const QMap<QString, QByteArray> &icons)
        : m_paths(QIcon::themeSearchPaths()), m_name(QIcon::themeName()),
          m_fallback(QIcon::fallbackThemeName()) {
        const QString root = m_dir.filePath("Test");
        // index.theme declares one fixed 32-pixel mimetypes directory. Each map entry becomes a
        // file named after its key plus ".png", with the bytes written as given, so a value that
        // is not a PNG gives an icon that cannot be read.
        QDir().mkpath(root + "/32x32/mimetypes");
        QFile index(root + "/index.theme");
        index.open(QIODevice::WriteOnly);
        index.write("[Icon Theme]\nName=Test\nDirectories=32x32/mimetypes\n\n"
                    "[32x32/mimetypes]\nSize=32\nType=Fixed\n");
        for (auto it = icons.cbegin(); it != icons.cend(); ++it) {
            QFile icon(root + "/32x32/mimetypes/" + it.key() + ".png");
            icon.open(QIODevice::WriteOnly);
            icon.write(it.value());
        }
        // All three are set, so both the theme lookups and the fallback find only this theme.
        QIcon::setThemeSearchPaths({m_dir.path()});
        QIcon::setThemeName("Test");
        QIcon::setFallbackThemeName("Test");
    }
    ~ScopedTheme() {
        QIcon::setThemeSearchPaths(m_paths);
        QIcon::setThemeName(m_name);
        QIcon::setFallbackThemeName(m_fallback);
    }

private:
    // Declared first, so the temporary folder exists in the constructor body. It is destroyed
    // last, after the destructor body has restored the old settings.
    QTemporaryDir m_dir;
    QStringList m_paths;
    QString m_name;
    QString m_fallback;
};

class LoadDocumentIcon : public ::testing::Test {
protected:
    void SetUp() override {
        label.resize(kWidth, 200);
        documenticons::ensureIconTheme();
    }
    picturetest::BuiltHome home;
    testing_support::RecordingMessageBox boxes;
    QLabel label;
    cls_LoadDocumentIcon loader;
};

} // namespace

TEST_F(LoadDocumentIcon, DrawsTheDesktopIconOfTheTypeWithTheLabelBelow) {
    struct Case {
        const char *file;
        QStringList icons; // the theme's names for it, first found wins
    };
    const Case cases[] = {
        {"/home/u/report.pdf", {"application-pdf", "x-office-document"}},
        {"/home/u/photo.JPG", {"image-jpeg", "image-x-generic"}},
        {"/home/u/setup.exe", {"application-x-executable"}}, // a program: the executable icon
        {"/home/u/tool.AppImage", {"application-x-executable"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        QIcon icon;
        for (const QString &name : c.icons)
            if (icon.isNull()) icon = QIcon::fromTheme(name);
        ASSERT_FALSE(icon.isNull()) << "the icon theme has no icon for the type";

        // 0 from of_Load is success.
        EXPECT_EQ(loader.of_Load(c.file, "Quarterly figures", label), 0);
        const QImage picture = shownPicture(label);
        EXPECT_EQ(picture.width(), kWidth);
        // The label is resized to the picture's height.
        EXPECT_EQ(label.height(), picture.height());
        // The icon part must match the theme's 32x32 icon as expectedIcon places it for this
        // label.
        EXPECT_EQ(iconArea(picture), expectedIcon(icon.pixmap(32, 32), label));
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(LoadDocumentIcon, HeightFollowsTheLabel) {
    // One line of the label's font, the unit the caption heights below are checked against.
    const qreal line = QFontMetricsF(label.font()).height();

    ASSERT_EQ(loader.of_Load("/x/a.txt", "", label), 0);
    // An empty caption leaves only the 35-pixel icon part; one line of caption adds one line
    // height, within 1.5 pixels.
    EXPECT_EQ(label.pixmap().height(), 35);

    ASSERT_EQ(loader.of_Load("/x/a.txt", "Notes", label), 0);
    const int oneLine = label.pixmap().height();
    EXPECT_NEAR(oneLine, 35 + line, 1.5);

    // A long name without spaces is broken where it does not fit, not cut off.
    ASSERT_EQ(
        loader.of_Load("/x/a.txt", "averyveryverylongfilenamewithoutanyspacesatall.txt", label), 0);
    // More than one and a half lines over the icon part means the name was wrapped onto at least
    // two lines.
    EXPECT_GT(label.pixmap().height(), 35 + 1.5 * line);

    // "[FileName]" writes the file's own name.
    ASSERT_EQ(loader.of_Load("/x/minutes.txt", "[filename]", label), 0);
    const QImage byName = shownPicture(label);
    ASSERT_EQ(loader.of_Load("/x/minutes.txt", "minutes.txt", label), 0);
    EXPECT_EQ(shownPicture(label), byName);
    ASSERT_EQ(loader.of_Load("/x/minutes.txt", "other words", label), 0);
    EXPECT_NE(shownPicture(label), byName);
}

// A name the desktop cannot place is no error: it gets the default attachment picture with
// its name under it, and no message.
TEST_F(LoadDocumentIcon, UnknownOrNamelessTypesGetTheDefaultAttachmentPicture) {
    const PictureVariants fallback =
        PictureVariants::read(builtProgramFolder() + QUILLO_DEFAULT_ATTACHMENT_FILE);
    ASSERT_FALSE(fallback.isNull());
    // An unknown extension, no extension, and a name that is only a leading dot with text.
    for (const char *file : {"/x/notes.zzq", "/x/Notes", "/x/.notes"}) {
        SCOPED_TRACE(file);
        // Guards the premise: if the MIME database placed the name, the case would not test the
        // fallback.
        ASSERT_TRUE(QMimeDatabase().mimeTypesForFileName(QFileInfo(file).fileName()).isEmpty())
            << "the MIME database places the name";
        // A stale 10x10 pixmap is put on first, so the checks below can only pass on the picture
        // that of_Load writes.
        label.setPixmap(QPixmap(10, 10));
        EXPECT_EQ(loader.of_Load(file, "[FileName]", label), 0);
        const QImage picture = shownPicture(label);
        EXPECT_EQ(picture.width(), kWidth);
        EXPECT_GT(picture.height(), 35); // the name is written under the icon
        // The fallback at ratio 1 is what the icon area must show.
        EXPECT_EQ(iconArea(picture), expectedIcon(fallback.pixmap(1), label));
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(LoadDocumentIcon, ATypeWithoutThemeIconGetsTheDefaultAttachmentPicture) {
    // An empty map makes a theme with no icons, so the PDF type finds none and falls back without
    // a message.
    ScopedTheme bare({});
    ASSERT_EQ(loader.of_Load("/x/report.pdf", "Report", label), 0);
    const PictureVariants fallback =
        PictureVariants::read(builtProgramFolder() + QUILLO_DEFAULT_ATTACHMENT_FILE);
    EXPECT_EQ(iconArea(shownPicture(label)), expectedIcon(fallback.pixmap(1), label));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(LoadDocumentIcon, AThemeIconThatCannotBeReadIsReported) {
    // The PDF icon exists but holds text, not a PNG: of_Load returns -1, shows one message naming
    // the caption, and still writes the label.
    ScopedTheme broken({{"application-pdf", "not a PNG"}});
    EXPECT_EQ(loader.of_Load("/x/report.pdf", "Report", label), -1);
    EXPECT_EQ(boxes.keys(), QStringList({"msg_FailedToLoadIconFor"}));
    EXPECT_TRUE(boxes.shown()[0].text.contains("Report"));
    EXPECT_FALSE(label.pixmap().isNull()); // the label is still written
}

TEST(AttachmentPicture, WidthAndHeightFollowTheRules) {
    QFont font;
    font.setPixelSize(12);
    // A null icon and empty text at width 80 give an 80x35 picture, and the label still counts as
    // drawn.
    const auto empty = AttachmentPicture::draw(QPixmap(), "", 80, font, Qt::white, Qt::black);
    EXPECT_EQ(empty.image.size(), QSize(80, 35));
    EXPECT_TRUE(empty.labelDrawn);

    // No room: ten times a width of 3 is less than where the text starts.
    const auto cramped = AttachmentPicture::draw(QPixmap(), "x", 3, font, Qt::white, Qt::black);
    EXPECT_FALSE(cramped.labelDrawn);
}
