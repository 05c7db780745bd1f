/*
 * Tests the file helper: copying with an optional overwrite question, copying only when the target
 * is older, deleting single files, patterns and folder contents, copying by pattern, and moving
 * and renaming. Each test works in a fresh temporary folder. The message-box recorder answers
 * questions in queue order, and with none queued it gives the box's default. Its record of shown
 * boxes shows which questions and errors each call produced. Return codes are 0 for success, -1
 * for failure or refusal, and -2 when an overwrite is declined.
 */
#include "RecordingMessageBox.h"
#include "util/cls_File.h"
#include "UtilTestSupport.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace util_test;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

// The two times are far enough apart that every older/newer comparison below is unambiguous.
const QDateTime kOld(QDate(2020, 1, 1), QTime(8, 0, 0));
const QDateTime kNew(QDate(2022, 1, 1), QTime(8, 0, 0));

class FileCopy : public ::testing::Test {
protected:
    QString path(const QString &name) const { return m_dir.path() + '/' + name; }
    // Creates the folder and returns it with a trailing slash, which the pattern and move calls
    // expect.
    QString folder(const QString &name) const {
        QDir().mkpath(path(name));
        return path(name) + '/';
    }

    QTemporaryDir m_dir;
    cls_File m_file;
    FakeCatalogue m_catalogue;
    testing_support::RecordingMessageBox m_boxes;
};

TEST_F(FileCopy, ConfirmAsksOnlyBeforeReplacingAnOlderTarget) {
    const QString source = writeFile(path("new.txt"), "new", kNew);
    const QString older = writeFile(path("older.txt"), "old", kOld);
    const QString newer = writeFile(path("newer.txt"), "newest", kNew.addDays(1));

    m_boxes.answer(platform::MsgNo);
    // The target is older than the source, so the helper asks. The answer No returns -2 and leaves
    // the target unchanged.
    EXPECT_EQ(m_file.of_Copy(source, older, true), -2);
    EXPECT_EQ(readFile(older), "old");
    ASSERT_EQ(m_boxes.shown().size(), 1);
    EXPECT_EQ(describe(m_boxes.shown()[0]),
              box("msg_SureToOverwriteFile", MsgIcon::Question, MsgButtons::YesNo, 2));

    m_boxes.answer(platform::MsgYes);
    EXPECT_EQ(m_file.of_Copy(source, older, true), 0);
    EXPECT_EQ(readFile(older), "new");
    // A confirmed copy also carries over the source's modification time.
    EXPECT_EQ(QFileInfo(older).lastModified(), kNew) << "the copy keeps the source's time";

    // A newer target is overwritten without a question, so the question is asked only for an older
    // target.
    EXPECT_EQ(m_file.of_Copy(source, newer, true), 0) << "a newer target is not asked about";
    EXPECT_EQ(readFile(newer), "new");
    EXPECT_EQ(m_file.of_Copy(source, path("fresh.txt"), true), 0);
    // Only the two questions about the older target were shown; a missing target is copied without
    // asking.
    EXPECT_EQ(m_boxes.shown().size(), 2);
}

TEST_F(FileCopy, LaterOnlyCopiesWhatIsNewer) {
    const QString source = writeFile(path("s.txt"), "source", kNew);
    const QString current = writeFile(path("current.txt"), "current", kNew.addSecs(60));
    const QString stale = writeFile(path("stale.txt"), "stale", kOld);
    // The last argument makes the copy happen only when the target is older. The target 60 seconds
    // newer is kept, and the older one is replaced.
    EXPECT_EQ(m_file.of_CopyEx(source, current, false, true), 0);
    EXPECT_EQ(readFile(current), "current");
    EXPECT_EQ(m_file.of_CopyEx(source, stale, false, true), 0);
    EXPECT_EQ(readFile(stale), "source");
    // The copy took the source's time, so the target no longer counts as needing an update.
    EXPECT_FALSE(m_file.of_NeedUpdate(source, stale)) << "a copy is up to date";
}

TEST_F(FileCopy, FailedCopyReportsAndLeavesTheTarget) {
    const QString target = writeFile(path("t.txt"), "target");
    EXPECT_EQ(m_file.of_Copy(path("missing.txt"), target, false), -1);
    EXPECT_EQ(readFile(target), "target");
    // A target in a folder that does not exist also fails, giving the second box.
    EXPECT_EQ(m_file.of_Copy(target, path("no/folder.txt"), false), -1);
    ASSERT_EQ(m_boxes.shown().size(), 2);
    EXPECT_EQ(describe(m_boxes.shown()[0]), box("msg_FileFailedToCopy", MsgIcon::Critical));
    // The failure text is source|target| followed by a non-empty reason, which the length check
    // below confirms.
    EXPECT_TRUE(m_boxes.shown()[0].text.startsWith("msg_FileFailedToCopy(" + path("missing.txt") +
                                                   "|" + target + "|"));
    EXPECT_GT(m_boxes.shown()[0].text.size(),
              QString("msg_FileFailedToCopy(" + path("missing.txt") + "|" + target + "|)").size())
        << "the reason is given";

    EXPECT_EQ(m_file.of_Copy(target, target, false), 0);
    EXPECT_EQ(readFile(target), "target") << "a copy onto itself loses nothing";
}

TEST_F(FileCopy, DeletingAsksWithNoAsDefault) {
    const QString file = writeFile(path("d.txt"), "x");
    // A missing file counts as deleted, returns 0 and asks nothing.
    EXPECT_EQ(m_file.of_Delete(path("missing"), true), 0);
    EXPECT_TRUE(m_boxes.shown().isEmpty()) << "nothing to delete, nothing asked";

    EXPECT_EQ(m_file.of_Delete(file, true), -1) << "the default answer is No";
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(describe(m_boxes.shown()[0]),
              box("msg_SureToDeleteFile", MsgIcon::Exclamation, MsgButtons::YesNo, 2));
    m_boxes.answer(platform::MsgYes);
    EXPECT_EQ(m_file.of_Delete(file, true), 0);
    EXPECT_FALSE(QFile::exists(file));

    // A folder passed to single-file delete fails with a critical box.
    EXPECT_EQ(m_file.of_Delete(folder("sub"), false), -1);
    EXPECT_EQ(describe(m_boxes.shown().last()), box("msg_FailedToDeleteFile", MsgIcon::Critical));
}

TEST_F(FileCopy, DeletingByPatternAndWholeFolders) {
    const QString work = folder("work");
    writeFile(work + "a.gif", "a");
    writeFile(work + "B.GIF", "b");
    writeFile(work + "c.txt", "c");
    QDir().mkpath(work + "keep.gif");

    // One question covers the whole pattern. Its default No deletes nothing, so a.gif remains.
    EXPECT_EQ(m_file.of_DeleteFiles(work + "*.gif", true), -1);
    EXPECT_EQ(m_file.of_HasFile(work + "a.gif"), true);
    m_boxes.answer(platform::MsgYes);
    EXPECT_EQ(m_file.of_DeleteFiles(work + "*.gif", true), 0);
    // The match ignores case, so B.GIF goes, while the folder named keep.gif is left because only
    // files match.
    EXPECT_EQ(QDir(work).entryList(QDir::NoDotAndDotDot | QDir::AllEntries, QDir::Name),
              QStringList({"c.txt", "keep.gif"}));
    EXPECT_EQ(m_boxes.keys(), QStringList({"msg_SureToDeleteFile", "msg_SureToDeleteFile"}));
    m_boxes.clear();

    m_boxes.answer(platform::MsgYes);
    m_boxes.answer(platform::MsgNo);
    // Deleting all asks two questions in a row, a critical one and then a second check. Any No
    // stops it before a file is removed.
    EXPECT_EQ(m_file.of_DeleteAll(work, true), -1) << "the second question said No";
    EXPECT_TRUE(QFile::exists(work + "c.txt"));
    ASSERT_EQ(m_boxes.shown().size(), 2);
    EXPECT_EQ(describe(m_boxes.shown()[0]),
              box("msg_SureToDeleteAll", MsgIcon::Critical, MsgButtons::YesNo, 2));
    EXPECT_EQ(describe(m_boxes.shown()[1]),
              box("msg_AreYouSure", MsgIcon::Question, MsgButtons::YesNo, 2));

    // The folder is given without a trailing slash here and still works.
    EXPECT_EQ(m_file.of_DeleteAll(path("work"), false), 0);
    EXPECT_EQ(QDir(work).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList({"keep.gif"}))
        << "files go, folders stay";
    // An empty path is refused with -1 instead of being taken as the current folder.
    EXPECT_EQ(m_file.of_DeleteAll("", false), -1) << "never the current folder by accident";
}

TEST_F(FileCopy, CopyingByPattern) {
    const QString from = folder("from");
    const QString to = folder("to");
    writeFile(from + "a.wav", "a", kNew);
    writeFile(from + "b.WAV", "b", kNew);
    writeFile(from + "c.mid", "c", kNew);
    writeFile(to + "b.WAV", "current", kNew.addDays(1));

    // The pattern ignores case, and the true argument copies only over older targets, so the newer
    // b.WAV in the target stays and c.mid is not matched.
    EXPECT_EQ(m_file.of_CopyFilesEx("*.wav", path("from"), to, true), 0);
    EXPECT_EQ(readFile(to + "a.wav"), "a");
    EXPECT_EQ(readFile(to + "b.WAV"), "current") << "later only keeps the newer target";
    EXPECT_FALSE(QFile::exists(to + "c.mid"));
    // The plain pattern copy overwrites regardless of the target's time.
    EXPECT_EQ(m_file.of_CopyFiles("*.wav", from, to), 0);
    EXPECT_EQ(readFile(to + "b.WAV"), "b");
    // The missing target folder fails on the first file and stops, producing exactly one box.
    EXPECT_EQ(m_file.of_CopyFiles("*.*", from, path("to/missing")), -1);
    EXPECT_EQ(m_boxes.keys(), QStringList({"msg_FileFailedToCopy"})) << "stops at the first";
}

TEST_F(FileCopy, MovingAndRenaming) {
    const QString source = folder("src");
    const QString outbox = folder("Outbox");
    writeFile(source + "mail.qlo", "first");
    writeFile(outbox + "mail.qlo", "taken");

    // The name is taken in the target folder, so the moved file gets "(1)" before its extension,
    // and the existing file is untouched.
    const QString moved = m_file.of_MoveFile(source + "mail.qlo", outbox, true, true);
    EXPECT_EQ(moved, outbox + "mail(1).qlo");
    EXPECT_EQ(readFile(moved), "first");
    EXPECT_FALSE(QFile::exists(source + "mail.qlo"));
    EXPECT_EQ(readFile(outbox + "mail.qlo"), "taken");

    // The folder without a slash resolves to the file's own folder, and the path comes back
    // unchanged.
    EXPECT_EQ(m_file.of_MoveFile(moved, path("Outbox"), false, true), moved);
    EXPECT_EQ(readFile(moved), "first") << "moving a file to its own folder keeps it";

    // A missing source returns "" and leaves only the two files already there, so any name
    // reserved during the attempt is removed.
    EXPECT_EQ(m_file.of_MoveFile(source + "gone.qlo", outbox, true, false), "");
    EXPECT_EQ(QDir(outbox).entryList(QDir::Files).size(), 2) << "no reserved name is left";

    // The new name is a bare file name and is placed in the same folder as the old one.
    EXPECT_EQ(m_file.of_ReName(moved, "renamed.qlo"), 0);
    EXPECT_EQ(readFile(outbox + "renamed.qlo"), "first");
    // Renaming onto an existing name fails without replacing it. The critical box text begins with
    // the old and new full paths.
    EXPECT_EQ(m_file.of_ReName(outbox + "renamed.qlo", "mail.qlo"), -1) << "name taken";
    EXPECT_EQ(readFile(outbox + "mail.qlo"), "taken");
    EXPECT_EQ(describe(m_boxes.shown().last()), box("msg_FileFailedToRename", MsgIcon::Critical));
    EXPECT_TRUE(m_boxes.shown().last().text.startsWith("msg_FileFailedToRename(" + outbox +
                                                       "renamed.qlo|" + outbox + "mail.qlo|"));
}

} // namespace
