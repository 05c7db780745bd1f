#include "picture/ChooserAttachment.h"
#include "ChooserTestSupport.h"
#include "picture/DocumentIcons.h"

#include <QImageReader>
#include <QLabel>

using namespace chooserattachment;

namespace {

class ChooserAttachmentTest : public choosertest::ChooserTest {
protected:
    void SetUp() override {
        ChooserTest::SetUp();
        documenticons::ensureIconTheme();
        icon.setFixedWidth(96);
    }
    QString document(const QString &name, const QByteArray &contents) {
        const QString path = user("Private/") + name;
        choosertest::writeFile(path, contents);
        return path;
    }
    QLabel icon;
};

TEST(ChooserAttachmentName, PutsAttInFrontOnceAndKeepsWithin255Characters) {
    EXPECT_EQ(copyName("/d/Report.doc"), "ATT_Report.doc");
    EXPECT_EQ(copyName("/d/att_Minutes.pdf"), "att_Minutes.pdf");
    EXPECT_EQ(copyName("/d/archive.tar.gz"), "ATT_archive.tar.gz");
    const QString longName = copyName("/d/" + QString(260, 'n') + ".txt");
    EXPECT_EQ(longName.size(), 255);
    EXPECT_TRUE(longName.startsWith("ATT_nnn"));
    EXPECT_TRUE(longName.endsWith("n.txt"));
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
    EXPECT_FALSE(QFileInfo::exists(workFolder() + "ATT_Report.bmp"));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(ChooserAttachmentTest, AnAttNameIsKeptAndADifferentFileOfThatNameIsReplacedOnlyOnYes) {
    const QString first = document("ATT_Notes.txt", "first");
    EXPECT_EQ(attach(first, workFolder(), icon), "[Attachment]" + workFolder() +
                                                     "ATT_Notes.jpg\r\n\r\n" + workFolder() +
                                                     "ATT_Notes.txt");

    QTemporaryDir other;
    const QString second = other.path() + "/ATT_Notes.txt";
    choosertest::writeFile(second, "second, longer");
    EXPECT_TRUE(attach(second, workFolder(), icon).isEmpty()); // No is the default answer
    EXPECT_EQ(boxes.keys(), QStringList{"msg_CopyFileConfirm"});
    QFile kept(workFolder() + "ATT_Notes.txt");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "first");
    kept.close();

    boxes.answer(platform::MsgYes);
    EXPECT_FALSE(attach(second, workFolder(), icon).isEmpty());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "second, longer");
}

} // namespace
