#include "document/OwnMailRecord.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class OwnMailRecordTest : public ::testing::Test {
protected:
    QString write(const QString &name, const QByteArray &bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QTemporaryDir dir;
    QString recordPath = dir.filePath(QStringLiteral("User/OwnMails.txt"));
    OwnMailRecord record{recordPath};
};

TEST_F(OwnMailRecordTest, OnlyTheExactBytesSavedHereAreOwn) {
    const QString mail = write(QStringLiteral("a.qlo"), "package bytes");
    EXPECT_FALSE(record.isOwn(mail));
    ASSERT_TRUE(record.remember(mail));
    EXPECT_TRUE(record.isOwn(mail));
    // A copy anywhere is the same mail; the same size with other bytes is not.
    EXPECT_TRUE(record.isOwn(write(QStringLiteral("copy.qlo"), "package bytes")));
    EXPECT_FALSE(record.isOwn(write(QStringLiteral("b.qlo"), "package bytez")));
    EXPECT_FALSE(record.isOwn(dir.filePath(QStringLiteral("missing.qlo"))));
    // The record is this user's alone.
    EXPECT_EQ(QFile(recordPath).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
}

TEST_F(OwnMailRecordTest, ADamagedOrHugeRecordTrustsNothingItCannotRead) {
    const QString mail = write(QStringLiteral("a.qlo"), "package bytes");
    ASSERT_TRUE(record.remember(mail));
    QByteArray kept;
    {
        QFile file(recordPath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        kept = file.readAll();
    }
    // Junk lines around a good one are passed over.
    write(QStringLiteral("User/OwnMails.txt"), "junk\n\x01\x02 x\n" + kept + "abc 12\n");
    EXPECT_TRUE(record.isOwn(mail));
    // A record far larger than any real one is not read at all.
    write(QStringLiteral("User/OwnMails.txt"), kept + QByteArray(1024 * 1024, 'x'));
    EXPECT_FALSE(record.isOwn(mail));
}

TEST_F(OwnMailRecordTest, TheOldestEntriesFallOffAtTheLimit) {
    const QString first = write(QStringLiteral("first.qlo"), "first");
    ASSERT_TRUE(record.remember(first));
    for (int i = 0; i < OwnMailRecord::kMaxEntries; ++i)
        ASSERT_TRUE(record.remember(write(QStringLiteral("m.qlo"), QByteArray::number(i))));
    EXPECT_FALSE(record.isOwn(first));
    EXPECT_TRUE(record.isOwn(write(QStringLiteral("again.qlo"), "1")));
    // Remembering the same mail again does not add a second entry.
    const qint64 size = QFile(recordPath).size();
    ASSERT_TRUE(record.remember(dir.filePath(QStringLiteral("again.qlo"))));
    EXPECT_EQ(QFile(recordPath).size(), size);
}

} // namespace
