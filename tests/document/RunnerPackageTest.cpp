/*
 * Tests runnerpackage::locate and extract, which find a package appended to a runner file through
 * a trailer at the file's end. It also tests cls_IOMail::of_Open on such a file. The package
 * helper saves a real one-page mail to embed, and trailer builds the trailer bytes.
 */
#include "DocumentTestSupport.h"
#include "RecordingMessageBox.h"
#include "TempHome.h"

#include "document/cls_IOItem.h"
#include "document/cls_IOMail.h"
#include "document/cls_IOPage.h"
#include "document/MailDescription.h"
#include "document/RunnerPackage.h"
#include "lmLocale/RunnerAttachment.h"

using namespace document_test;

namespace {

// Returns the QLO_TRAILER_SIZE bytes that qlo_trailer_format writes for a package of size bytes;
// with library true, locate is expected to refuse the result.
QByteArray trailer(int size, bool library = false) {
    char bytes[QLO_TRAILER_SIZE];
    qlo_trailer_format(bytes, size, library);
    return QByteArray(bytes, QLO_TRAILER_SIZE);
}

class RunnerPackage : public ::testing::Test {
protected:
    QString path(const QString &name) const { return m_out.path() + '/' + name; }

    // A saved one-page mail with this subject; its package bytes.
    QByteArray package(const QString &subject) {
        // of_Create gives the mail's work folder, or an empty string when it fails.
        const QString work = mail.of_Create();
        EXPECT_FALSE(work.isEmpty());
        const QString page = cls_IOPage().of_Create(work, "");
        cls_IOItem items;
        items.of_Register(page);
        items.Text("Page", "From afar");
        MailParameters parameters;
        parameters.Subject = subject;
        QString file = path("inner.qlo");
        EXPECT_EQ(mail.of_Save(work, file, parameters, {page}), 0);
        mail.of_Close(work);
        return readFile(file);
    }

    ScopedTempFolder temp;
    testing_support::TempHome home{false};
    testing_support::RecordingMessageBox boxes;
    QTemporaryDir m_out;
    cls_IOMail mail;
};

} // namespace

// The trailer comes with the mail: only one that points at a ZIP archive inside the file
// itself is followed.
TEST_F(RunnerPackage, OnlyATrailerThatFitsTheFileIsFollowed) {
    const QByteArray program(300, 'r');
    const QByteArray zip = "PK\x03\x04 a package";
    // The package always ends where the trailer begins, so the expected offset is file size minus
    // QLO_TRAILER_SIZE minus package size: 300 with the runner bytes, 0 without them. Cases are
    // refused for a wrong or zero size, the library flag, no "PK\x03\x04" at the offset, a cut
    // trailer, or too few bytes.
    const struct {
        const char *label;
        QByteArray bytes;
        bool found;
    } cases[] = {
        {"runner, package, trailer", program + zip + trailer(zip.size()), true},
        {"no runner before the package", zip + trailer(zip.size()), true},
        {"plain package", zip, false},
        {"trailer longer than the file", program + zip + trailer(999999999), false},
        {"trailer one byte too long", zip + trailer(zip.size() + 1), false},
        {"empty package", program + trailer(0), false},
        {"library archive", program + zip + trailer(zip.size(), true), false},
        {"no ZIP archive where it points",
         program + QByteArray(zip.size(), 'x') + trailer(zip.size()), false},
        {"trailer cut short", program + zip + trailer(zip.size()).left(20), false},
        {"only a trailer", trailer(5), false},
        {"empty file", QByteArray(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const QString file = path("mail.run");
        writeFile(file, c.bytes);
        const std::optional<runnerpackage::Span> span = runnerpackage::locate(file);
        ASSERT_EQ(span.has_value(), c.found);
        const QString out = path("out.qlo");
        // Removed first, so a refused case shows that extract created no file, not that an earlier
        // round left one behind.
        QFile::remove(out);
        // extract succeeds exactly when locate finds a span.
        EXPECT_EQ(runnerpackage::extract(file, out), c.found);
        if (!c.found) {
            EXPECT_FALSE(QFile::exists(out));
            continue;
        }
        EXPECT_EQ(span->offset, c.bytes.size() - QLO_TRAILER_SIZE - zip.size());
        EXPECT_EQ(span->size, zip.size());
        EXPECT_EQ(readFile(out), zip);
    }
    // A file that does not exist gives no span.
    EXPECT_FALSE(runnerpackage::locate(path("missing.run")).has_value());
}

// Opening a runner mail opens the package inside it; the runner file stays as it came.
TEST_F(RunnerPackage, OpeningARunnerMailOpensThePackageInside) {
    const QByteArray inner = package("Sent as a program");
    // 4096 runner bytes, then the saved package, then a trailer that fits it.
    const QByteArray bytes = QByteArray(4096, 'e') + inner + trailer(inner.size());
    const QString run = path("Greeting.run");
    writeFile(run, bytes);

    MailParameters parameters;
    bool compressed = false;
    const QString work = mail.of_Open(run, parameters, false, compressed);
    ASSERT_FALSE(work.isEmpty());
    EXPECT_EQ(parameters.Subject, "Sent as a program");
    EXPECT_EQ(MailDescription::pages(work).size(), 1);
    // Opening reads the package out without rewriting the runner file.
    EXPECT_EQ(readFile(run), bytes);
    EXPECT_TRUE(boxes.keys().isEmpty());
    mail.of_Close(work);

    // A runner whose trailer points at junk is refused with a message, not opened.
    writeFile(run, QByteArray(4096, 'e') + "PK" + QByteArray(inner.size() - 2, 'x') +
                       trailer(inner.size()));
    EXPECT_TRUE(mail.of_Open(run, parameters, false, compressed).isEmpty());
    EXPECT_FALSE(boxes.keys().isEmpty());
}
