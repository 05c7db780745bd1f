/*
 * Tests the pair of calls that append a package to a runner file with a fixed trailer and extract
 * it again, along with the message boxes they raise on failure. Each fixture installs recordBox as
 * the message handler, so every box's text and caption land in g_boxes, and clears the handler
 * afterwards. Files live in a per-test temporary folder. The tests then compare file bytes, return
 * codes and the recorded boxes.
 */
#include "lmLocale/lmLocale.h"
#include "QuilloVersion.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <utility>
#include <vector>

namespace {

// Every error box must carry this caption, built from the version macro at compile time.
const std::string kCaption = "Quillo Mail Runner Version " QUILLO_VERSION;

// Global because the handler is a plain function pointer with no context argument. The fixture
// clears it before each test.
std::vector<std::pair<std::string, std::string>> g_boxes;

void recordBox(const char *text, const char *caption) {
    g_boxes.emplace_back(text, caption);
}

class Attachment : public ::testing::Test {
protected:
    Attachment() {
        g_boxes.clear();
        lmLocale_SetMessageHandler(recordBox);
    }
    // Resets the handler so later code never calls into a finished test's recorder.
    ~Attachment() override { lmLocale_SetMessageHandler(nullptr); }

    std::string path(const char *name) const { return m_dir.filePath(name).toStdString(); }
    static QByteArray read(const std::string &file) {
        QFile f(QString::fromStdString(file));
        // A file that cannot be opened reads as empty, and is compared like any other content.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const std::string &file, const QByteArray &bytes) {
        QFile f(QString::fromStdString(file));
        // ASSERT in a void helper only returns from the helper, so the calling test goes on after
        // a failure.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray package(int size) {
        QByteArray bytes(size, '\0');
        for (int i = 0; i < size; ++i)
            bytes[i] = char(i * 7 + i / 256);
        return bytes;
    }

private:
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(Attachment, AppendWritesThePackageAndTheTrailerAndExtractGivesItBack) {
    const QByteArray runner("\x7f"
                            "ELF runner program",
                            19);
    const QByteArray mail = package(1234);
    write(path("mail.qlo"), mail);
    // Both flag values run in one folder. The runner is rewritten each round, so every append
    // starts from the bare runner.
    for (int flag : {0, 1}) {
        SCOPED_TRACE(flag);
        write(path("runner"), runner);
        ASSERT_EQ(AddZip(path("mail.qlo").c_str(), path("runner").c_str(), flag), 0);
        // The trailer is 24 bytes either way: the marker, an L only when flag is 1, and the size
        // 1234 padded with spaces.
        const QByteArray trailer = flag ? "_qlo_att_L     1234     " : "_qlo_att_      1234     ";
        EXPECT_EQ(read(path("runner")), runner + mail + trailer);

        ASSERT_EQ(ExtractZip(path("runner").c_str(), path("back.qlo").c_str()), 0);
        EXPECT_EQ(read(path("back.qlo")), mail);
    }
    // Successful calls raise no box.
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(Attachment, AFileWithoutAPayloadIsRefusedSilently) {
    // No case holds a usable payload, so ExtractZip must return -1 with no box and no output file.
    const QByteArray cases[] = {
        QByteArray(5000, 'r'),                             // no trailer at all
        QByteArray(100, 'r') + "_qlo_att_      0        ", // empty payload
        QByteArray(100, 'r') + "_qlo_att_      x        ", // no number
    };
    for (const QByteArray &file : cases) {
        write(path("runner"), file);
        EXPECT_EQ(ExtractZip(path("runner").c_str(), path("out").c_str()), -1);
        EXPECT_FALSE(QFile::exists(QString::fromStdString(path("out"))));
    }
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(Attachment, FailuresShowTheErrorBoxWithTheSystemError) {
    write(path("mail.qlo"), package(300));
    write(path("attached"), "runner");
    ASSERT_EQ(AddZip(path("mail.qlo").c_str(), path("attached").c_str(), 0), 0);
    write(path("short"), "_qlo_att_");
    // The trailer claims 500 bytes in a 34-byte file, so the payload read comes up short.
    write(path("overlong"), QByteArray(10, 'r') + "_qlo_att_      500      ");

    ASSERT_EQ(AddZip(path("none.qlo").c_str(), path("attached").c_str(), 0), -1);
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].second, kCaption);
    // Quotes around the path are doubled, lines end in CRLF, and the system error appears in hex
    // and decimal.
    const std::string expected =
        "Failed to open file ''" + path("none.qlo") + "''\r\nError Code: 0x2  (2L)\r\n";
    EXPECT_EQ(g_boxes[0].first.substr(0, expected.size()), expected);
    // Only the prefix is fixed; the box must carry more text after it.
    EXPECT_GT(g_boxes[0].first.size(), expected.size()) << "a line that points to help";

    struct Case {
        int32_t result;
        std::string message;
    };
    g_boxes.clear();
    // The calls run in order while the array is built, so g_boxes[i] belongs to cases[i].
    const Case cases[] = {
        // The runner must exist already; it is not made up.
        {AddZip(path("mail.qlo").c_str(), path("no-runner").c_str(), 0),
         "Failed to open file ''" + path("no-runner") + "''\r\nError Code: 0x2  (2L)"},
        // The write only fails when the data is flushed: still not reported as done.
        {AddZip(path("mail.qlo").c_str(), "/dev/full", 0),
         "Failed to write to file ''/dev/full''\r\nError Code: 0x1C  (28L)"},
        {ExtractZip(path("none").c_str(), path("out").c_str()),
         "Failed to open file ''" + path("none") + "''\r\nError Code: 0x2  (2L)"},
        {ExtractZip(path("short").c_str(), path("out").c_str()),
         "Failed to read from file ''" + path("short") + "''\r\nError Code: 0x16  (22L)"},
        {ExtractZip(path("overlong").c_str(), path("out").c_str()),
         "Failed to read from file ''" + path("overlong") + "''\r\nError Code: 0x16  (22L)"},
        {ExtractZip(path("attached").c_str(), path("no/such/out").c_str()),
         "Failed to create file ''" + path("no/such/out") + "''\r\nError Code: 0x2  (2L)"},
    };
    // Exactly one box per failure.
    ASSERT_EQ(g_boxes.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].result, -1);
        EXPECT_EQ(g_boxes[i].first.substr(0, cases[i].message.size()), cases[i].message);
        EXPECT_EQ(g_boxes[i].second, kCaption);
    }
    // A runner that did not exist must not be created by AddZip.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("no-runner"))));
}

TEST_F(Attachment, WithoutAHandlerTheTextGoesToStandardError) {
    // With no handler set, the box text must still reach standard error.
    lmLocale_SetMessageHandler(nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(AddZip(path("none.qlo").c_str(), path("runner").c_str(), 0), -1);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("Failed to open file ''" + path("none.qlo") + "''"), std::string::npos)
        << printed;
}
