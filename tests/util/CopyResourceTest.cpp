/*
 * Tests the quick file comparison and the resource copier that relies on it. Per these checks, two
 * files count as the same when their names match ignoring case, their lengths match, and either
 * their modification times match or byte samples taken from the start agree. The copier puts a
 * file into a work folder and replaces an identical target silently. For a different target it
 * asks first, with No as the default. The file-difference helper reports the quick comparison's
 * verdict through an out flag.
 */
#include "RecordingMessageBox.h"
#include "util/cls_CopyResource.h"
#include "util/cls_File.h"
#include "util/cls_FileQuickCompare.h"
#include "UtilTestSupport.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace util_test;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

// The two times differ only in the day, so a test can make the times equal or unequal while
// keeping the content fixed.
const QDateTime kMonday(QDate(2023, 3, 6), QTime(9, 15, 0));
const QDateTime kTuesday(QDate(2023, 3, 7), QTime(9, 15, 0));

class QuickCompare : public ::testing::Test {
protected:
    QString write(const QString &relative, const QByteArray &bytes, const QDateTime &time) {
        return writeFile(m_dir.path() + '/' + relative, bytes, time);
    }
    bool same(const QString &a, const QString &b) const {
        return cls_FileQuickCompare().of_Compare(a, b);
    }

    QTemporaryDir m_dir;
};

// The pattern repeats with a period of 61 bytes from seed. For example, pattern(3, 'a') is "abc",
// and index 61 holds 'a' again, so bytes at different offsets usually differ.
QByteArray pattern(int length, char seed) {
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = char(seed + i % 61);
    return bytes;
}

TEST_F(QuickCompare, NamesLengthsTimesAndSamples) {
    const QByteArray content = pattern(3000, 'a');
    const QString a = write("one/pic.gif", content, kMonday);

    EXPECT_TRUE(same(a, write("two/PIC.GIF", content, kTuesday)))
        << "different dates, equal samples";
    QByteArray changed = content;
    changed[2 * 299 + 5] = 'X'; // inside the third sample
    // The content and the times both differ, so the samples are consulted and the change at byte
    // 603 is caught.
    EXPECT_FALSE(same(a, write("three/pic.gif", changed, kTuesday)));
    // The same changed content with equal times is judged the same, so matching times skip the
    // sample check.
    EXPECT_TRUE(same(a, write("four/pic.gif", changed, kMonday))) << "equal dates suffice";
    EXPECT_FALSE(same(a, write("five/pic.gif", content + "!", kMonday))) << "lengths differ";
    EXPECT_FALSE(same(a, write("six/other.gif", content, kMonday))) << "names differ";
    EXPECT_FALSE(same(a, m_dir.path() + "/missing/pic.gif"));

    // Samples cover at most 10 x 512 bytes from the start: a later change is not seen.
    const QByteArray big = pattern(20000, 'k');
    QByteArray bigChanged = big;
    bigChanged[15000] = '!';
    // Byte 15000 lies past 10 × 512 = 5120, outside every sample, so the differing times alone do
    // not make the files different.
    EXPECT_TRUE(same(write("big1/x.wav", big, kMonday), write("big2/x.wav", bigChanged, kTuesday)));
    QByteArray earlyChange = big;
    // Offset 9 × 512 + 3 = 4611 falls inside the first 5120 bytes and is therefore sampled.
    earlyChange[9 * 512 + 3] = '!';
    EXPECT_FALSE(
        same(write("big3/x.wav", big, kMonday), write("big4/x.wav", earlyChange, kTuesday)));
}

TEST_F(QuickCompare, TinyFilesAreComparedWhole) {
    const QString a = write("a/t.txt", "abcdefgh", kMonday);
    EXPECT_FALSE(same(a, write("b/t.txt", "abcdefgX", kTuesday)));
    EXPECT_TRUE(same(a, write("c/t.txt", "abcdefgh", kTuesday)));
    // Two empty files with different times are the same, so zero length needs no samples.
    EXPECT_TRUE(same(write("d/e.txt", "", kMonday), write("e/e.txt", "", kTuesday)));
}

// Reuses the temporary folder and the write helper from the quick-compare fixture.
class CopyResource : public QuickCompare {
protected:
    FakeCatalogue m_catalogue;
    testing_support::RecordingMessageBox m_boxes;
};

TEST_F(CopyResource, IdenticalCopyAsksNothingDifferentAsksOnce) {
    const QString source = write("chooser/pic.gif", pattern(400, 'a'), kTuesday);
    const QString work = m_dir.path() + "/work/";
    const cls_CopyResource copier;

    // chopped(1) drops the trailing slash from a folder that does not exist yet. The copy fails,
    // returns "", and reports one copy-failure box.
    EXPECT_EQ(copier.of_Copy(source, work.chopped(1), "", true), "") << "no work folder yet";
    EXPECT_EQ(m_boxes.keys(), QStringList({"msg_FileFailedToCopy"}));
    m_boxes.clear();
    QDir().mkpath(work);
    EXPECT_EQ(copier.of_Copy(source, work, "", true), work + "pic.gif");
    EXPECT_EQ(copier.of_Copy(source, work, "", true), work + "pic.gif");
    EXPECT_TRUE(m_boxes.shown().isEmpty()) << "an identical copy is replaced silently";

    const QString old = write("work/pic.gif", pattern(300, 'z'), kMonday);
    // The target now differs in length, so the copier asks. With no answer queued, the default No
    // leaves the 300-byte target untouched.
    EXPECT_EQ(copier.of_Copy(source, work, "", true), "") << "No is the default";
    EXPECT_EQ(readFile(old), pattern(300, 'z'));
    ASSERT_EQ(m_boxes.shown().size(), 1);
    const auto &asked = m_boxes.shown()[0];
    EXPECT_EQ(describe(asked), box("msg_CopyFileConfirm", MsgIcon::Question, MsgButtons::YesNo, 2));
    const QLocale locale;
    const auto when = [&](const QDateTime &t) {
        return locale.toString(t.time(), QLocale::LongFormat) + ' ' +
               locale.toString(t.date(), QLocale::LongFormat);
    };
    // The box text carries the name, the folder without its slash, then the existing file's size
    // and time, then the source's size and time. Sizes appear as bytes / 1000 with two decimals:
    // 300 → 0.30KB and 400 → 0.40KB.
    EXPECT_EQ(asked.text, "msg_CopyFileConfirm(pic.gif|" + m_dir.path() + "/work|0.30KB|" +
                              when(kMonday) + "|0.40KB|" + when(kTuesday) + ")");

    m_boxes.answer(platform::MsgYes);
    EXPECT_EQ(copier.of_Copy(source, work, "", true), work + "pic.gif");
    EXPECT_EQ(readFile(old), pattern(400, 'a'));

    write("work/pic.gif", "other", kMonday);
    EXPECT_EQ(copier.of_Copy(source, work, "", false), work + "pic.gif") << "no confirm, no ask";
    EXPECT_EQ(readFile(work + "pic.gif"), pattern(400, 'a'));
    EXPECT_EQ(m_boxes.shown().size(), 2);
}

TEST_F(CopyResource, NamedDestinationAndTheSameFile) {
    const QString source = write("work/pic.gif", "pic", kMonday);
    const cls_CopyResource copier;
    const QString work = m_dir.path() + "/work/";
    // A source already inside the work folder is returned as is. A destination name makes a second
    // copy under that name and leaves the source in place.
    EXPECT_EQ(copier.of_Copy(source, work, "", true), source) << "already there";
    EXPECT_EQ(copier.of_Copy(source, work, "$QLO$_bg.gif", true), work + "$QLO$_bg.gif");
    EXPECT_EQ(readFile(work + "$QLO$_bg.gif"), "pic");
    EXPECT_EQ(readFile(source), "pic");
}

TEST(FileDifference, ReportsThroughTheQuickCompare) {
    QTemporaryDir dir;
    const QString a = writeFile(dir.path() + "/a/f.txt", "same", kMonday);
    const QString b = writeFile(dir.path() + "/b/f.txt", "diff", kTuesday);
    bool different = false;
    // The result is 0 in both cases; only the flag changes, and comparing a path with itself sets
    // it false.
    EXPECT_EQ(cls_File().of_AnyDifference(a, b, different), 0);
    EXPECT_TRUE(different);
    EXPECT_EQ(cls_File().of_AnyDifference(a, a, different), 0);
    EXPECT_FALSE(different);
}

} // namespace
