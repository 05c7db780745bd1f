/*
 * Tests the template gallery end to end: cls_HTMLWebChoice reads a JSON index from a local HTTP
 * server, lists its entries, fetches preview pictures and downloads a chosen package into the
 * template folder, while GalleryIndex::parse is also checked on its own and frm_WebChoice is
 * worked as a window. One site folder and server serve the whole suite, filled once with a real
 * saved package and damaged copies of it. Each test gets a fresh home and a message box recorder
 * that answers questions and records keys. A gallery must be loaded, with its listed signal seen,
 * before any download starts.
 */
#include "document/cls_IOMail.h"
#include "html/cls_HTMLWebChoice.h"
#include "html/frm_WebChoice.h"
#include "html/GalleryIndex.h"
#include "locale/MessageCatalogue.h"

#include "FormCatalogueCheck.h"
#include "LocalHttpServer.h"
#include "RecordingDialogs.h"
#include "RecordingMessageBox.h"
#include "TempHome.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using testing_support::RecordingDialogs;
using testing_support::RecordingMessageBox;
using testing_support::TempHome;

namespace {

// A file that cannot be opened reads as an empty array, so a missing file compares unequal to any
// real content instead of failing the test here.
QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content) {
    // Parent folders are made first, because cases write into a template folder that an earlier
    // step removed.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // The ASSERT only returns from this helper, not from the calling test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Every file under folder, hidden ones too, relative to it and sorted.
QStringList filesUnder(const QString &folder) {
    QStringList files;
    // Hidden and system files are listed too, so a leftover partial download or dot file would
    // still show up in the comparison.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    // Sorting makes the list independent of directory order, so it can be compared with a literal
    // list.
    files.sort();
    return files;
}

// The site the gallery tests read, served by Python's own HTTP server on a free port.
class GalleryTest : public ::testing::Test {
protected:
    // Runs once before every test of the suite; the message catalogue is installed so that the
    // boxes shown carry text, which later checks need.
    static void SetUpTestSuite() {
        ASSERT_TRUE(localization::installMessageCatalogue());
        s_site = new QTemporaryDir;
        s_server = new testing_support::LocalHttpServer(s_site->path());

        // A real template, as the program saves one.
        cls_IOMail mail;
        // The package is a newly created mail saved as it stands, and its bytes are kept to make
        // the other site files.
        const QString work = mail.of_Create();
        QString package = s_site->filePath(QStringLiteral("Birthday Cake.qlo"));
        ASSERT_EQ(mail.of_Save(work, package, MailParameters(), {}), 0);
        mail.of_Close(work);
        s_package = readAll(package);
        // A real package of more than 100 bytes makes the half copy below a truncated package
        // rather than a nearly empty file.
        ASSERT_GT(s_package.size(), 100);
        QImage picture(80, 60, QImage::Format_RGB32);
        picture.fill(QColor(200, 40, 90));
        ASSERT_TRUE(picture.save(s_site->filePath(QStringLiteral("Birthday Cake.png"))));
        // Thanks.qlo is a whole copy, Broken.qlo its first half, Junk.qlo plain text, and Good.png
        // has the PNG signature followed by bytes that are not a picture.
        writeFile(s_site->filePath(QStringLiteral("Thanks.qlo")), s_package);
        writeFile(s_site->filePath(QStringLiteral("Broken.qlo")),
                  s_package.left(s_package.size() / 2));
        writeFile(s_site->filePath(QStringLiteral("Junk.qlo")), "not a package at all");
        writeFile(s_site->filePath(QStringLiteral("Good.qlo")), s_package);
        writeFile(s_site->filePath(QStringLiteral("Good.png")), "\x89PNG\r\n\x1a\n broken");
        // The first entry gives its byte count, checked against the package size later; the second
        // has no preview, so its picture stays null.
        writeIndex(QStringLiteral("index.json"),
                   R"({"templates": [
                        {"name": "Birthday Cake", "package": "Birthday Cake.qlo",
                         "preview": "Birthday Cake.png", "size": )" +
                       QByteArray::number(s_package.size()) + R"(},
                        {"name": "Thanks", "package": "Thanks.qlo"}]})");
    }
    static void TearDownTestSuite() {
        delete s_server;
        delete s_site;
    }

    static void writeIndex(const QString &name, const QByteArray &json) {
        writeFile(s_site->filePath(name), json);
    }
    static QString address(const QString &index) { return s_server->address(index); }
    // A gallery of one template whose package and picture are the given site files.
    static QString oneTemplate(const QString &package, const QString &picture) {
        // The index name is built from the package name, for example "one-Broken.qlo.json", so
        // each package gets an index file of its own.
        const QString index = QStringLiteral("one-") + package + QStringLiteral(".json");
        writeIndex(index, (R"({"templates": [{"name": "One", "package": ")" + package +
                           R"(", "preview": ")" + picture + R"("}]})")
                              .toUtf8());
        return address(index);
    }
    static bool load(cls_HTMLWebChoice &gallery) {
        // The spy is made before of_Load so that a listed signal sent early is not missed; the
        // result is false if of_Load fails or nothing is listed within ten seconds.
        QSignalSpy listed(&gallery, &cls_HTMLWebChoice::listed);
        return gallery.of_Load() == 0 && listed.wait(10000);
    }

    void SetUp() override {
        // A port of zero means the server did not start, and every test depends on it.
        ASSERT_GT(s_server->port(), 0) << "the local HTTP server did not start";
        // The template folder is only named here, not made; the refused-index test expects it
        // still to be absent at the end.
        m_folder = m_home.path() + QStringLiteral("User/Mail/Template");
    }

    TempHome m_home;
    RecordingMessageBox m_boxes;
    QString m_folder;
    // These are shared by all tests of the suite and deleted in TearDownTestSuite.
    static inline QTemporaryDir *s_site = nullptr;
    static inline testing_support::LocalHttpServer *s_server = nullptr;
    static inline QByteArray s_package;
};

} // namespace

// The index lists the templates with their pictures; a chosen one arrives whole in the
// template folder (blanks in its name and all), its picture in "Preview", nothing else.
TEST_F(GalleryTest, ListsPreviewsAndDownloadsATemplate) {
    cls_HTMLWebChoice gallery(m_folder, address(QStringLiteral("index.json")));
    ASSERT_TRUE(load(gallery));
    ASSERT_EQ(gallery.entries().size(), 2);
    EXPECT_EQ(gallery.entries()[0].name, QStringLiteral("Birthday Cake"));
    // The blank in the package name must arrive percent-encoded in the address.
    EXPECT_EQ(gallery.entries()[0].packageUrl.toEncoded(),
              address(QStringLiteral("Birthday%20Cake.qlo")).toUtf8());
    EXPECT_EQ(gallery.entries()[0].size, s_package.size());
    // The spy is attached after loading; the first preview to arrive is for row 0.
    QSignalSpy previews(&gallery, &cls_HTMLWebChoice::previewReady);
    ASSERT_TRUE(previews.wait(10000));
    EXPECT_EQ(previews.first().value(0).toInt(), 0);
    EXPECT_EQ(gallery.preview(0).size(), QSize(80, 60));
    EXPECT_EQ(gallery.preview(0).pixelColor(10, 10), QColor(200, 40, 90));
    EXPECT_TRUE(gallery.preview(1).isNull());

    QSignalSpy downloaded(&gallery, &cls_HTMLWebChoice::downloaded);
    QSignalSpy progress(&gallery, &cls_HTMLWebChoice::progress);
    ASSERT_EQ(gallery.of_Download(0), 0);
    // Busy holds from the start of a download until its downloaded signal.
    EXPECT_TRUE(gallery.isBusy());
    ASSERT_TRUE(downloaded.wait(10000));
    const QString kept = m_folder + QStringLiteral("/Birthday Cake.qlo");
    EXPECT_EQ(downloaded.first().value(0).toString(), kept);
    EXPECT_FALSE(gallery.isBusy());
    EXPECT_EQ(readAll(kept), s_package);
    EXPECT_EQ(QImage(m_folder + QStringLiteral("/Preview/Birthday Cake.png")).size(),
              QSize(80, 60));
    ASSERT_FALSE(progress.isEmpty());
    // The last progress value is the package's full byte count, the same number the index gave.
    EXPECT_EQ(progress.last().value(0).toLongLong(), s_package.size());
    // The template without a picture comes alone.
    ASSERT_EQ(gallery.of_Download(1), 0);
    ASSERT_TRUE(downloaded.wait(10000));
    // Thanks has no preview, so the two downloads together leave exactly three files.
    EXPECT_EQ(filesUnder(m_folder),
              QStringList({"Birthday Cake.qlo", "Preview/Birthday Cake.png", "Thanks.qlo"}));
    EXPECT_TRUE(m_boxes.shown().isEmpty());

    // Downloading it again asks first; No keeps the one there.
    writeFile(kept, "mine");
    m_boxes.answer(platform::MsgNo);
    // The overwrite question comes before any download starts; answering No returns 1 and leaves
    // the file written just before untouched.
    EXPECT_EQ(gallery.of_Download(0), 1);
    EXPECT_EQ(m_boxes.keys(), QStringList{QStringLiteral("msg_SureToOverwriteFile")});
    EXPECT_EQ(readAll(kept), QByteArray("mine"));
    m_boxes.answer(platform::MsgYes);
    ASSERT_EQ(gallery.of_Download(0), 0);
    ASSERT_TRUE(downloaded.wait(10000));
    EXPECT_EQ(readAll(kept), s_package);
}

// A download that is not a sound template is told and leaves the folder as it was: no
// half-written file, no replaced template, no picture without its template.
TEST_F(GalleryTest, DamagedDownloadIsRefusedAndLeavesNothing) {
    struct Case {
        const char *package;
        const char *picture;
        const char *message;
    };
    const Case cases[] = {
        {"Broken.qlo", "Birthday Cake.png", "msg_GalleryTemplateDamaged"},
        {"Junk.qlo", "Birthday Cake.png", "msg_GalleryTemplateDamaged"},
        {"Good.qlo", "Good.png", "msg_GalleryPictureDamaged"},
        {"Missing.qlo", "Birthday Cake.png", "msg_GalleryDownloadFailed"},
        {"Good.qlo", "Missing.png", "msg_GalleryDownloadFailed"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.package + std::string(" with ") + c.picture);
        m_boxes.clear();
        // Each case starts with no folder, then writes a file of the same name, so the overwrite
        // question is always the first box recorded.
        QDir(m_folder).removeRecursively();
        // A template of that name already kept must survive the failed replacement.
        const QString existing = m_folder + QLatin1Char('/') + QLatin1String(c.package);
        writeFile(existing, "kept before");
        cls_HTMLWebChoice gallery(m_folder,
                                  oneTemplate(QLatin1String(c.package), QLatin1String(c.picture)));
        ASSERT_TRUE(load(gallery));
        QSignalSpy failed(&gallery, &cls_HTMLWebChoice::failed);
        QSignalSpy downloaded(&gallery, &cls_HTMLWebChoice::downloaded);
        // Yes lets the download go ahead, so that the refusal being tested is the one that comes
        // after it.
        m_boxes.answer(platform::MsgYes);
        ASSERT_EQ(gallery.of_Download(0), 0);
        ASSERT_TRUE(failed.wait(10000));
        EXPECT_TRUE(downloaded.isEmpty());
        EXPECT_EQ(m_boxes.keys(), QStringList({QStringLiteral("msg_SureToOverwriteFile"),
                                               QLatin1String(c.message)}));
        EXPECT_FALSE(m_boxes.shown().last().text.isEmpty());
        // Only the file kept before remains: no temporary file, no preview folder.
        EXPECT_EQ(filesUnder(m_folder), QStringList{QLatin1String(c.package)});
        EXPECT_EQ(readAll(existing), QByteArray("kept before"));
        EXPECT_FALSE(gallery.isBusy());
    }
}

// Cancel stops the download at once; nothing of it stays and no box is shown.
TEST_F(GalleryTest, CancelledDownloadLeavesNothing) {
    cls_HTMLWebChoice gallery(m_folder, address(QStringLiteral("index.json")));
    ASSERT_TRUE(load(gallery));
    QSignalSpy failed(&gallery, &cls_HTMLWebChoice::failed);
    ASSERT_EQ(gallery.of_Download(0), 0);
    // Cancel comes straight after the start, before the event loop has run; the failed signal is
    // still sent, but no box is shown.
    gallery.cancel();
    ASSERT_TRUE(failed.wait(10000));
    EXPECT_TRUE(filesUnder(m_folder).isEmpty());
    EXPECT_TRUE(m_boxes.shown().isEmpty());
}

// Names from the index stay bare names inside the template folder: anything that could
// reach elsewhere refuses the whole index.
TEST_F(GalleryTest, IndexNamingAnythingOutsideTheFolderIsRefused) {
    const QUrl base(QStringLiteral("https://example.org/gallery/index.json"));
    const char *refused[][2] = {
        {"../x.qlo", ""},      {"/etc/x.qlo", ""},  {"sub/x.qlo", ""},
        {"sub\\x.qlo", ""},    {"..", ""},          {"", ""},
        {"x.exe", ""},         {".hidden.qlo", ""}, {"C:x.qlo", ""},
        {"x.qlo", "../p.png"}, {"x.qlo", "p.svg"},  {"x.qlo", "/tmp/p.png"},
    };
    for (const auto &names : refused) {
        SCOPED_TRACE(std::string(names[0]) + " / " + names[1]);
        // Backslashes are doubled so that "sub\\x.qlo" reaches the parser as a name with a literal
        // backslash rather than a JSON escape.
        QByteArray json = QByteArray(R"({"templates": [{"package": ")") + names[0] +
                          R"(", "preview": ")" + names[1] + R"("}]})";
        const GalleryIndex index = GalleryIndex::parse(json.replace("\\", "\\\\"), base);
        EXPECT_EQ(index.problemKey, QStringLiteral("msg_GalleryUnsafeName"));
        EXPECT_TRUE(index.entries.isEmpty());
    }
    // Percent, question mark and hash are allowed in names; they are encoded into the address
    // rather than read as query or fragment, and the name is the package name without ".qlo".
    const GalleryIndex odd = GalleryIndex::parse(
        R"({"templates": [{"package": "50% off?#1.qlo", "preview": "a b.jpg"}]})", base);
    ASSERT_TRUE(odd.problemKey.isEmpty());
    EXPECT_EQ(odd.entries[0].name, QStringLiteral("50% off?#1"));
    EXPECT_EQ(odd.entries[0].packageUrl.toEncoded(),
              QByteArray("https://example.org/gallery/50%25%20off%3F%231.qlo"));
    EXPECT_EQ(odd.entries[0].previewUrl.toEncoded(),
              QByteArray("https://example.org/gallery/a%20b.jpg"));
    EXPECT_EQ(GalleryIndex::parse("<html>not found</html>", base).problemKey,
              QStringLiteral("msg_GalleryIndexInvalid"));

    // Served for real, the refused index lists nothing and says why.
    writeIndex(QStringLiteral("outside.json"),
               R"({"templates": [{"name": "Fine", "package": "Thanks.qlo"},
                                 {"name": "Bad", "package": "../x.qlo"}]})");
    // One bad entry refuses the whole index, so the acceptable entry before it is not listed
    // either.
    cls_HTMLWebChoice gallery(m_folder, address(QStringLiteral("outside.json")));
    QSignalSpy failed(&gallery, &cls_HTMLWebChoice::failed);
    ASSERT_EQ(gallery.of_Load(), 0);
    ASSERT_TRUE(failed.wait(10000));
    EXPECT_TRUE(gallery.entries().isEmpty());
    ASSERT_EQ(m_boxes.keys(), QStringList{QStringLiteral("msg_GalleryUnsafeName")});
    // The box quotes the refused name so the user can see which entry was at fault.
    EXPECT_TRUE(m_boxes.shown().first().text.contains(QStringLiteral("'../x.qlo'")));
    EXPECT_FALSE(QFileInfo::exists(m_folder));
}

// Without a gallery set the button says so and how to set one; no window opens. Only
// http and https addresses are used.
TEST_F(GalleryTest, NoAddressOrNoWebAddressGivesTheClearMessage) {
    RecordingDialogs dialogs;
    // A fresh home has no gallery set, so the address is empty.
    EXPECT_TRUE(cls_HTMLWebChoice::address().isEmpty());
    EXPECT_TRUE(frm_WebChoice::run(nullptr, m_folder).isEmpty());
    EXPECT_TRUE(dialogs.modalsShown().isEmpty());
    ASSERT_EQ(m_boxes.keys(), QStringList{QStringLiteral("msg_NoTemplateGallery")});
    const QString text = m_boxes.shown().first().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("No template gallery is set.")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(m_home.path() + QStringLiteral("User/User.INI")));
    EXPECT_TRUE(text.contains(QStringLiteral("[Gallery]")));
    EXPECT_TRUE(text.contains(QStringLiteral("Address=https://")));

    // Refused here: other schemes, a missing scheme, and http with no host; each fails at once
    // with -1, before any request is made.
    for (const char *address : {"file:///etc/passwd", "ftp://127.0.0.1/index.json",
                                "127.0.0.1/index.json", "http:///index.json"}) {
        SCOPED_TRACE(address);
        m_boxes.clear();
        cls_HTMLWebChoice gallery(m_folder, QLatin1String(address));
        EXPECT_EQ(gallery.of_Load(), -1);
        EXPECT_EQ(m_boxes.keys(), QStringList{QStringLiteral("msg_GalleryAddressInvalid")});
    }
}

// Waits for the list and its first picture, downloads the first template with the
// keyboard and closes the window, grabbing it on the way.
static void workGalleryWindow(QDialog &window) {
    // The widgets are found by object name, so renaming them in the form breaks this test.
    auto *list = window.findChild<QListWidget *>(QStringLiteral("lst_Templates"));
    auto *status = window.findChild<QLabel *>(QStringLiteral("lbl_Status"));
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The first row's picture replaces the blank one when it arrives.
    QTRY_VERIFY_WITH_TIMEOUT(
        list->count() == 2 && list->item(0)->icon().pixmap(160, 120).toImage().pixelColor(80, 60) ==
                                  QColor(200, 40, 90),
        10000);
    EXPECT_TRUE(list->item(0)->text().startsWith(QStringLiteral("Birthday Cake\n")));
    EXPECT_EQ(status->text(), QStringLiteral("Choose a template, then click Download."));
    // The screenshot folder comes from a string literal macro that is joined onto the file name at
    // compile time.
    window.grab().save(QStringLiteral(QUILLO_GALLERY_SCREENSHOTS "/gallery.png"));
    list->setCurrentRow(0);
    // Return on the chosen row starts the download; the Download button stays disabled until it
    // ends.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(window.findChild<QPushButton *>(QStringLiteral("cmd_Download"))->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(status->text().contains(QStringLiteral("has been downloaded")), 10000);
    EXPECT_TRUE(window.findChild<QPushButton *>(QStringLiteral("cmd_Download"))->isEnabled());
    window.grab().save(QStringLiteral(QUILLO_GALLERY_SCREENSHOTS "/gallery-downloaded.png"));
    window.findChild<QPushButton *>(QStringLiteral("cmd_Close"))->click();
}

// The window as a user works it: the set gallery's templates with their pictures, a
// download with its progress, the result told in the window.
TEST_F(GalleryTest, WindowListsAndDownloadsTheChosenTemplate) {
    RecordingDialogs dialogs;
    // The address is written into the user's settings so that frm_WebChoice::run finds a gallery
    // to open.
    m_home.write(
        QStringLiteral("User/User.INI"),
        ("[Gallery]\r\nAddress=" + address(QStringLiteral("index.json")) + "\r\n").toUtf8());
    // The callback works the modal window while it is open and hands back its result.
    dialogs.answerModal([](QDialog &window) {
        workGalleryWindow(window);
        return window.result();
    });
    // run returns the path of the template that was downloaded.
    EXPECT_EQ(frm_WebChoice::run(nullptr, m_folder),
              m_folder + QStringLiteral("/Birthday Cake.qlo"));
    EXPECT_EQ(dialogs.modalsShown(), QStringList{QStringLiteral("frm_WebChoice")});
    EXPECT_EQ(readAll(m_folder + QStringLiteral("/Birthday Cake.qlo")), s_package);
    EXPECT_TRUE(m_boxes.shown().isEmpty());
}

TEST_F(GalleryTest, WindowCatalogueCoversEveryCaption) {
    // The window is built on a gallery that has not been loaded; checkFormCatalogue inspects its
    // widgets.
    cls_HTMLWebChoice gallery(m_folder, address(QStringLiteral("index.json")));
    frm_WebChoice window(gallery);
    testing_support::checkFormCatalogue(&window);
}
