/*
 * Exercises the handle-based I/O of cls_File: text lines through open, read and write, raw bytes
 * at one-based positions, whole-file reads, and how failures are reported. A handle is a positive
 * number returned by an open call. It is passed together with the file name to each later call and
 * stops working after of_Close. Results are 0 for success and -1 for failure, and reading past the
 * last line gives -2. The fixture's readLines is the reference reader that the other tests compare
 * against.
 */
#include "RecordingMessageBox.h"
#include "util/cls_File.h"
#include "UtilTestSupport.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace util_test;
using platform::MsgIcon;

namespace {

class FileHandles : public ::testing::Test {
protected:
    QString path(const QString &name) const { return m_dir.path() + '/' + name; }

    // Reads every line through a handle. The second argument of of_Open picks reading (true) or
    // writing (false), as the failure tests show, and the third asks for a warning on failure.
    QStringList readLines(const QString &file) {
        QStringList lines;
        const int handle = m_file.of_Open(file, true, true);
        EXPECT_GT(handle, 0);
        QString line;
        int result = 0;
        // Loops while reads succeed. Because the result must then be -2, an error in the middle
        // fails the test instead of looking like the end of the file.
        while ((result = m_file.of_Read(file, handle, line)) == 0)
            lines.append(line);
        EXPECT_EQ(result, -2) << "the end of the file";
        // Closed here so each call leaves no handle open for the next.
        m_file.of_Close(handle);
        return lines;
    }

    QTemporaryDir m_dir;
    cls_File m_file;
    FakeCatalogue m_catalogue;
    testing_support::RecordingMessageBox m_boxes;
};

TEST_F(FileHandles, LinesWrittenInUtf8ComeBackWhole) {
    const QString file = writeFile(path("lines.txt"), "old content that must go\n");
    // Opening for writing replaces the old content; the check on the file's bytes below shows none
    // of it survives.
    const int handle = m_file.of_Open(file, false, true);
    ASSERT_GT(handle, 0);
    EXPECT_EQ(m_file.of_Write(file, handle, "Grüße", true), 0);
    // With the last argument true, each write ends its line, so an empty string leaves a blank
    // line.
    EXPECT_EQ(m_file.of_Write(file, handle, "", true), 0);
    EXPECT_EQ(m_file.of_Write(file, handle, "last", true), 0);
    m_file.of_Close(handle);

    // The file holds the line's UTF-8 bytes and '\n' line ends. The literal is split because a hex
    // escape would otherwise swallow the following 'e'.
    EXPECT_EQ(readFile(file), "Gr\xC3\xBC\xC3\x9F"
                              "e\n\nlast\n");
    EXPECT_EQ(readLines(file), QStringList({"Grüße", "", "last"}));
    EXPECT_TRUE(m_boxes.shown().isEmpty());
}

TEST_F(FileHandles, LineEndsByteOrderMarkAndOlderEncodings) {
    const struct {
        const char *name;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"crlf", "one\r\ntwo\r\n", {"one", "two"}},
        {"no final break", "one\ntwo", {"one", "two"}},
        {"byte order mark", "\xEF\xBB\xBFone\n", {"one"}},
        {"windows-1252", "caf\xE9 \x80\n", {"café €"}},
        {"empty", "", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case rewrites the same in.txt before reading it.
        EXPECT_EQ(readLines(writeFile(path("in.txt"), c.bytes)), c.lines);
    }
    QString text;
    // The whole-file read converts the encoding but keeps "\r\n" as it is.
    EXPECT_EQ(m_file.of_ReadOneFile(writeFile(path("w.txt"), "a\xE9\r\nb"), true, text), 0);
    EXPECT_EQ(text, "aé\r\nb");
}

TEST_F(FileHandles, BytesAtOneBasedPositions) {
    const QString file = path("data.bin");
    const int handle = m_file.of_OpenBinary(file, true);
    ASSERT_GT(handle, 0) << "a binary handle creates the file";
    // Position 0 writes at the current position, which is the start of the new file. After 11
    // bytes, tell reports 12, the next one-based position.
    EXPECT_EQ(m_file.of_Put(file, handle, 0, "HELLO WORLD"), 0);
    EXPECT_EQ(m_file.of_SeekTell(file, handle, true), 12);
    // Position 7 is the 'W', so "there" overwrites "WORLD" and leaves the length at 11.
    EXPECT_EQ(m_file.of_Put(file, handle, 7, "there"), 0);

    QByteArray buffer;
    // A read from a position fills the buffer up to the end of the file.
    EXPECT_EQ(m_file.of_Get(file, handle, 1, buffer, true), 0);
    EXPECT_EQ(buffer, "HELLO there");
    EXPECT_EQ(m_file.of_Get(file, handle, 7, buffer, true), 0);
    EXPECT_EQ(buffer, "there");
    // This lands on one-based position 2, the 'E', as the read from the current position shows.
    EXPECT_EQ(m_file.of_SeekMove(file, handle, 2, true), 0);
    EXPECT_EQ(m_file.of_Get(file, handle, 0, buffer, true), 0) << "from the current position";
    EXPECT_EQ(buffer, "ELLO there");
    m_file.of_Close(handle);
    EXPECT_EQ(readFile(file), "HELLO there");
    EXPECT_TRUE(m_boxes.shown().isEmpty());
}

TEST_F(FileHandles, FailuresReportWithTheirMessages) {
    const QString missing = path("no/such.txt");
    // The missing folder makes every open fail. Without a warning the call just returns -1.
    EXPECT_EQ(m_file.of_Open(missing, true, false), -1);
    EXPECT_TRUE(m_boxes.shown().isEmpty()) << "no warning asked";

    EXPECT_EQ(m_file.of_Open(missing, true, true), -1);
    EXPECT_EQ(m_file.of_Create(missing, true), -1);
    // Starts with stale text to show that a failed whole-file read clears it.
    QString text = "stale";
    EXPECT_EQ(m_file.of_ReadOneFile(missing, true, text), -1);
    EXPECT_EQ(text, "");
    ASSERT_EQ(m_boxes.shown().size(), 3);
    for (const auto &shown : m_boxes.shown()) {
        EXPECT_EQ(describe(shown), box("msg_FailedToOpenFile", MsgIcon::Exclamation));
        // The system's reason comes first, then the catalogue text.
        EXPECT_TRUE(shown.text.endsWith("\nmsg_FailedToOpenFile(" + missing + ")"))
            << shown.text.toStdString();
        EXPECT_FALSE(shown.text.startsWith('\n'));
    }
    m_boxes.clear();

    const QString file = writeFile(path("r.txt"), "x\n");
    const int reading = m_file.of_Open(file, true, true);
    QString line;
    // Handle 999 was never issued.
    EXPECT_EQ(m_file.of_Read(file, 999, line), -1);
    EXPECT_EQ(m_file.of_Write(file, reading, "no", true), -1) << "opened for reading";
    EXPECT_EQ(m_file.of_SeekMove(file, 999, 1, true), -1);
    EXPECT_EQ(m_file.of_SeekTell(file, 999, true), -1);
    EXPECT_EQ(m_file.of_Put(file, reading, 1, "no"), -1);
    m_file.of_Close(reading);
    QString afterClose;
    EXPECT_EQ(m_file.of_Read(file, reading, afterClose), -1) << "a closed handle is gone";

    QStringList shown;
    for (const auto &request : m_boxes.shown())
        shown.append(QString::fromStdString(describe(request)));
    const auto expected = [](const char *key, MsgIcon icon) {
        return QString::fromStdString(box(key, icon));
    };
    // One box per failing call, in call order, including the read on the closed handle. Both seek
    // failures use the critical icon.
    EXPECT_EQ(shown, QStringList({expected("msg_FailedToReadFromFile", MsgIcon::Exclamation),
                                  expected("msg_FailedToWriteToFile", MsgIcon::Exclamation),
                                  expected("msg_FileFailedToMoveFilePointer", MsgIcon::Critical),
                                  expected("msg_FileFailedToMoveFilePointer", MsgIcon::Critical),
                                  expected("msg_FailedToWriteToFile", MsgIcon::Exclamation),
                                  expected("msg_FailedToReadFromFile", MsgIcon::Exclamation)}));
    // After the file name comes '|' and then the reason.
    EXPECT_TRUE(m_boxes.shown()[0].text.startsWith("msg_FailedToReadFromFile(" + file + "|"))
        << "file and the reason";
    // Neither the refused write nor the refused put touched the file.
    EXPECT_EQ(readFile(file), "x\n");
}

TEST_F(FileHandles, CreateEmptiesAndOpenFilesCloseWithTheirOwner) {
    const QString file = writeFile(path("c.txt"), "content");
    // Creating an existing file empties it.
    EXPECT_EQ(m_file.of_Create(file, true), 0);
    EXPECT_EQ(readFile(file), "");

    const QString kept = path("kept.txt");
    {
        // Destroying this instance at the closing brace closes its open handles, which is why the
        // line reaches the disk without an of_Close.
        cls_File owner;
        const int handle = owner.of_Open(kept, false, true);
        ASSERT_GT(handle, 0);
        owner.of_Write(kept, handle, "flushed at the end", true);
    }
    EXPECT_EQ(readFile(kept), "flushed at the end\n");
}

} // namespace
