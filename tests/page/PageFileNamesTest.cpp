/*
 * Checks how a page resolves file names read from a page description. The fixture writes a picture
 * and a sound file beside the work folder. It then feeds the page descriptions that point at those
 * files in different ways. Each load must be refused with msg_InvalidFile, and saving and deleting
 * the page must leave both files byte for byte unchanged. A second test checks that names
 * differing only in letter case still find their files, keeping the spelling on disk.
 */
#include "PageTestSupport.h"

#include "controls/lmPic.h"
#include "document/cls_IOPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace page_test {
namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares as empty
// content.
QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    // ASSERT_TRUE returns from the enclosing function, which gtest allows only in functions
    // returning void.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

class PageFileNamesTest : public PageTest {
protected:
    PageFileNamesTest() {
        // Beside the work folder, where a crafted "../x" points; unique, as that folder is
        // shared with other tests.
        const QString parent = QDir(work() + QStringLiteral("..")).canonicalPath() + '/';
        m_stem = parent + QStringLiteral("victim-") + QDir(work()).dirName();
        writeAll(victim(".png"), "victim picture");
        writeAll(victim(".wav"), QByteArray(2000, 'v'));
    }
    ~PageFileNamesTest() override {
        QFile::remove(victim(".png"));
        QFile::remove(victim(".wav"));
    }
    // Appends the extension to the stem, so ".png" and ".wav" give the two files outside the work
    // folder.
    QString victim(const char *extension) const { return m_stem + QLatin1String(extension); }
    QString victimName(const char *extension) const {
        return QFileInfo(victim(extension)).fileName();
    }
    // Snapshot of both outside files' contents keyed by path, compared before and after each case.
    QMap<QString, QByteArray> victims() const {
        return {{victim(".png"), readAll(victim(".png"))},
                {victim(".wav"), readAll(victim(".wav"))}};
    }

    // A page description with a valid header; items first go to section "Page".
    QString writePageFile(const QString &items) {
        // of_Create supplies a fresh file name in the work folder; that file is then overwritten
        // with a Page header followed by the items.
        const QString file = cls_IOPage().of_Create(work(), QString());
        EXPECT_FALSE(file.isEmpty());
        writeAll(file, "[Page]\nProduct=QLO\nVersion=1.01\n" + items.toUtf8());
        return file;
    }

    QString m_stem;
};

// A page description naming files outside its work folder is refused with the damaged-file
// message; loading, saving and deleting the page leave the files outside as they were.
TEST_F(PageFileNamesTest, NamesOutsideTheWorkFolderAreRefused) {
    QDir().mkdir(work() + QStringLiteral("Test"));
    // A link inside the work folder that points at the outside picture, created in lower case
    // while the case below names it LINK.png.
    QFile::link(victim(".png"), work() + QStringLiteral("link.png"));
    const QString png = victimName(".png");
    const QString wav = victimName(".wav");
    const struct {
        const char *label;
        QString items;
    } cases[] = {
        {"background ../", "Picture=../" + png},
        {"background ../../", "Picture=../../" + png},
        {"background absolute", "Picture=" + victim(".png")},
        {"background link out", "Picture=LINK.png"},
        {"background folder", "Picture=Test"},
        {"voice ../", "Sound=../" + wav},
        {"voice backslash", "Sound=..\\" + wav},
        {"object picture", "Count=1\n[Control_0]\nObjType=pic_ObjPicture\nPicture=../" + png},
        {"click sound", "Count=1\n[Control_0]\nObjType=lbl_ObjTitle\n"
                        "[Control_0_ClickAction]\nSound=../" +
                            wav},
        {"attachment", "Count=1\n[Control_0]\nObjType=pic_ObjPicture\n"
                       "[Control_0_ClickAction]\nApplication=ATT_../" +
                           png},
        {"music", "[Music]\nMusicCount=1\nMusic_1=../" + wav},
        {"file tag", "Comment=[File]../" + png + "[File]"},
    };
    const auto before = victims();
    for (const auto &c : cases) {
        // boxes is cleared per case so each label sees only the messages of its own load.
        boxes.clear();
        const QString pageFile = writePageFile(c.items + '\n');
        auto page = newPage();
        EXPECT_EQ(page->of_Load(pageFile), -1) << c.label;
        EXPECT_EQ(boxes.keys(), QStringList({QStringLiteral("msg_InvalidFile")})) << c.label;
        EXPECT_EQ(page->of_GetBackgroundPicture(), QString()) << c.label;
        EXPECT_FALSE(page->of_GetSoundFile().startsWith(m_stem)) << c.label;
        EXPECT_EQ(page->of_Save(0, 0, pageFile), 0) << c.label;
        page->of_Delete();
        page.release(); // deleted by the event loop
        // Deferred deletes are flushed so the page is really gone before the outside files are
        // compared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(victims(), before) << c.label;
        QFile::remove(pageFile);
    }
    // The link itself must still be there, and still a link, after every case.
    EXPECT_TRUE(QFileInfo(work() + QStringLiteral("link.png")).isSymLink());
}

// Names from systems that ignore letter case find their files.
TEST_F(PageFileNamesTest, NamesAreFoundInAnyLetterCase) {
    writePicture(QStringLiteral("Rose.PNG"), Qt::red, QSize(30, 20));
    writeAll(work() + QStringLiteral("Snd1.WAV"), QByteArray(2000, 's'));
    const QString pageFile =
        writePageFile(QStringLiteral("Sound=snd1.wav\nCount=1\n[Control_0]\n"
                                     "ObjType=pic_ObjPicture\nPicture=ROSE.png\n"));
    auto page = newPage();
    ASSERT_EQ(page->of_Load(pageFile), 0);
    // The lower-case name stored in the file resolves to the sound file as spelled on disk.
    EXPECT_EQ(page->of_GetSoundFile(), work() + QStringLiteral("Snd1.WAV"));
    ASSERT_EQ(page->pictures().elements().size(), 1);
    auto *picture = qobject_cast<lmPic *>(page->pictures().elements().first());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->PictureFile(), work() + QStringLiteral("Rose.PNG"));
}

} // namespace
} // namespace page_test
