/*
 * Tests copyName and attach from chooserattachment. attach copies a document into the work folder
 * under an ATT_ name, draws the document's icon and name into the given control, and saves that
 * drawing as a JPEG. It returns "[Attachment]", the picture path, two CRLF pairs and the copy
 * path. On failure it returns an empty string, removes the files that call made and reports
 * through message boxes. The fixture builds on ChooserTest, which supplies workFolder, user paths
 * and the boxes recorder. It fixes the icon label's width at 96, so the expected picture width is
 * known.
 */
#include "picture/ChooserAttachment.h"
#include "ChooserTestSupport.h"
#include "picture/DocumentIcons.h"
#include "PictureTestSupport.h"

#include <QImageReader>
#include <QLabel>
#include <QMimeDatabase>

using namespace chooserattachment;

namespace {

class ChooserAttachmentTest : public choosertest::ChooserTest {
protected:
    void SetUp() override {
        ChooserTest::SetUp();
        documenticons::ensureIconTheme();
        // The width of 96 is what the saved JPEG's width is compared against in the tests.
        icon.setFixedWidth(96);
    }
    QString document(const QString &name, const QByteArray &contents) {
        const QString path = user("Private/") + name;
        choosertest::writeFile(path, contents);
        return path;
    }
    // Every file in the work folder, hidden ones too; folders do not count.
    QStringList workFiles() const {
        // QDir::Files leaves out directories, so a folder made to block a write is not counted.
        // Hidden and System add names such as dotfiles. entryList sorts by name by default, which
        // the expected lists rely on.
        return QDir(workFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
    QLabel icon;
};

QByteArray contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ChooserAttachmentName, PutsAttInFrontOnceAndKeepsWithin255Characters) {
    // The ATT_ prefix is added once; an existing prefix in any letter case, as in "att_", is kept
    // as it is. A double extension such as .tar.gz only gets the prefix.
    EXPECT_EQ(copyName("/d/Report.doc"), "ATT_Report.doc");
    EXPECT_EQ(copyName("/d/att_Minutes.pdf"), "att_Minutes.pdf");
    EXPECT_EQ(copyName("/d/archive.tar.gz"), "ATT_archive.tar.gz");
    // The name is 4 + 260 + 4 = 268 characters, cut to 255. The cut keeps the prefix and the
    // extension and trims the stem, so 247 n's remain.
    const QString longName = copyName("/d/" + QString(260, 'n') + ".txt");
    EXPECT_EQ(longName.size(), 255);
    EXPECT_TRUE(longName.startsWith("ATT_nnn"));
    EXPECT_TRUE(longName.endsWith("n.txt"));
}

TEST(ChooserAttachmentName, ANameWithoutExtensionGetsNoTrailingDot) {
    EXPECT_EQ(copyName("/d/README"), "ATT_README");
    // A trailing dot is dropped. A name starting with a dot is kept whole and only gets the
    // prefix.
    EXPECT_EQ(copyName("/d/Minutes."), "ATT_Minutes");
    EXPECT_EQ(copyName("/d/.profile"), "ATT_.profile");
    // With no extension, 4 + 260 = 264 characters are cut to 255.
    EXPECT_EQ(copyName("/d/" + QString(260, 'n')).size(), 255);
}

TEST_F(ChooserAttachmentTest, AFileTheDesktopCannotPlaceIsAttachedUnderTheDefaultPicture) {
    struct Case {
        const char *source;
        const char *copy;
        const char *picture;
    };
    const Case cases[] = {
        {"Data.zzq", "ATT_Data.zzq", "ATT_Data.jpg"}, // an extension no type claims
        {"Notes", "ATT_Notes", "ATT_Notes.jpg"},      // no extension
        {"Minutes.", "ATT_Minutes", "ATT_Minutes.jpg"},
    };
    const QPixmap fallback = documenticons::defaultAttachmentIcon();
    ASSERT_FALSE(fallback.isNull());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        // The default picture is only expected when the MIME database finds no type for the copy's
        // name; if it did, the case would test something else.
        ASSERT_TRUE(QMimeDatabase().mimeTypesForFileName(c.copy).isEmpty())
            << "the MIME database places the name";
        const QString result = attach(document(c.source, c.source), workFolder(), icon);

        // The picture's name puts .jpg in place of the copy's extension, or adds it when there is
        // none: "ATT_Notes" becomes "ATT_Notes.jpg".
        EXPECT_EQ(result,
                  "[Attachment]" + workFolder() + c.picture + "\r\n\r\n" + workFolder() + c.copy);
        // Each source file holds its own name as its contents, so the copy is compared with
        // c.source.
        EXPECT_EQ(contents(workFolder() + c.copy), c.source);
        // The icon area of the shown picture is compared with the fallback icon as expectedIcon
        // places it in a label of this width.
        EXPECT_EQ(picturetest::iconArea(picturetest::shownPicture(icon)),
                  picturetest::expectedIcon(fallback, icon));
        QImageReader reader(workFolder() + c.picture);
        EXPECT_EQ(reader.format(), "jpeg");
        EXPECT_EQ(reader.size().width(), 96);
    }
    // All three attachments stay side by side, each as a copy plus its JPEG, in name order.
    EXPECT_EQ(workFiles(), QStringList({"ATT_Data.jpg", "ATT_Data.zzq", "ATT_Minutes",
                                        "ATT_Minutes.jpg", "ATT_Notes", "ATT_Notes.jpg"}));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// Each way the picture can fail once the copy is made: the copy and the picture files it
// made are taken back, the user is told, and the caller gets no result.
TEST_F(ChooserAttachmentTest, AFailedPictureLeavesNoAttFileInTheWorkFolder) {
    // A bare QObject gives attach a control that has no picture to draw.
    QObject noPicture; // a control that holds no picture
    struct Case {
        const char *why;
        // A folder under a picture file's name makes writing or removing that file fail. mkpath
        // adds "inside" so the folder is not empty.
        const char *inTheWay; // a folder where a picture file goes
        QObject *control;
        QStringList messages;
    };
    const Case cases[] = {
        {"the bitmap cannot be written",
         "ATT_Report.bmp",
         &icon,
         {"msg_FailedToSaveForAttachment", "msg_FailedToAttachFile"}},
        {"the old JPEG cannot be removed",
         "ATT_Report.jpg",
         &icon,
         {"msg_FailedToDeleteFile", "msg_FailedToAttachFile"}},
        {"no picture can be drawn", nullptr, &noPicture, {"msg_FailedToAttachFile"}},
    };
    const QString source = document("Report.doc", "minutes of the meeting");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        // The boxes are cleared for each case, so only that case's message keys are compared.
        boxes.clear();
        if (c.inTheWay) {
            ASSERT_TRUE(QDir(workFolder()).mkpath(QString(c.inTheWay) + "/inside"));
        }

        // *c.control passes either the icon label or the bare QObject to attach.
        EXPECT_TRUE(attach(source, workFolder(), *c.control).isEmpty());
        // workFiles ignores the blocking folder, so an empty list means the copy and any bitmap or
        // JPEG made in this call were removed.
        EXPECT_TRUE(workFiles().isEmpty()) << workFiles().join(", ").toStdString();
        EXPECT_EQ(boxes.keys(), c.messages);
        EXPECT_TRUE(boxes.shown().last().text.contains(source));
        EXPECT_EQ(boxes.shown().last().icon, platform::MsgIcon::Exclamation);

        if (c.inTheWay) {
            // Removing the blocking folder gives the next case a clean work folder.
            ASSERT_TRUE(QDir(workFolder() + c.inTheWay).removeRecursively());
        }
    }
    // A failed attach never changes the source document.
    EXPECT_EQ(contents(source), "minutes of the meeting");
}

TEST_F(ChooserAttachmentTest, AFailureKeepsTheFilesAnEarlierAttachmentLeft) {
    const QString source = document("Report.doc", "minutes of the meeting");
    // This first call succeeds and leaves ATT_Report.doc and ATT_Report.jpg in the work folder.
    ASSERT_FALSE(attach(source, workFolder(), icon).isEmpty()); // a page may show these now
    ASSERT_TRUE(QDir(workFolder()).mkdir("ATT_Report.bmp"));

    boxes.answer(platform::MsgYes); // the copy's name differs, so replacing it is asked
    EXPECT_TRUE(attach(source, workFolder(), icon).isEmpty());
    // Only files made by the failing call are removed. The copy and JPEG from the earlier attach
    // remain.
    EXPECT_EQ(workFiles(), QStringList({"ATT_Report.doc", "ATT_Report.jpg"}));
    EXPECT_EQ(contents(workFolder() + "ATT_Report.doc"), "minutes of the meeting");
    EXPECT_EQ(boxes.keys(), QStringList({"msg_CopyFileConfirm", "msg_FailedToSaveForAttachment",
                                         "msg_FailedToAttachFile"}));
}

TEST_F(ChooserAttachmentTest, ReportDocBecomesAttReportDocWithItsJpegIconPicture) {
    const QString source = document("Report.doc", "minutes of the meeting");
    const QString result = attach(source, workFolder(), icon);

    const QString copy = workFolder() + "ATT_Report.doc";
    const QString picture = workFolder() + "ATT_Report.jpg";
    EXPECT_EQ(result, "[Attachment]" + picture + "\r\n\r\n" + copy);
    QFile copied(copy);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), "minutes of the meeting");
    QImageReader reader(picture);
    EXPECT_EQ(reader.format(), "jpeg");
    const QImage image = reader.read();
    EXPECT_EQ(image.width(), 96);
    EXPECT_GT(image.height(), 35); // the icon and a line of the name under it
    // The bitmap used to make the JPEG is removed once the picture is saved.
    EXPECT_FALSE(QFileInfo::exists(workFolder() + "ATT_Report.bmp"));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(ChooserAttachmentTest, AnAttNameIsKeptAndADifferentFileOfThatNameIsReplacedOnlyOnYes) {
    // A source name that already starts with ATT_ is copied under the same name.
    const QString first = document("ATT_Notes.txt", "first");
    EXPECT_EQ(attach(first, workFolder(), icon), "[Attachment]" + workFolder() +
                                                     "ATT_Notes.jpg\r\n\r\n" + workFolder() +
                                                     "ATT_Notes.txt");

    QTemporaryDir other;
    // This is a different file with the same name in another folder, so copying it would replace
    // the earlier copy, and the user is asked first.
    const QString second = other.path() + "/ATT_Notes.txt";
    choosertest::writeFile(second, "second, longer");
    EXPECT_TRUE(attach(second, workFolder(), icon).isEmpty()); // No is the default answer
    EXPECT_EQ(boxes.keys(), QStringList{"msg_CopyFileConfirm"});
    QFile kept(workFolder() + "ATT_Notes.txt");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "first");
    kept.close();

    boxes.answer(platform::MsgYes);
    // With Yes the earlier copy's contents are replaced by the second file's.
    EXPECT_FALSE(attach(second, workFolder(), icon).isEmpty());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "second, longer");
}

} // namespace
