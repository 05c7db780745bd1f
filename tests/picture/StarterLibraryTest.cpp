/*
 * Checks the starter content in the built starter folder. The picture, sound, music and message
 * files are counted and then read with Qt's image reader, the wave reader, raw bytes or the RTF
 * reader. The mail templates are opened through cls_IOMail in the chooser fixture, and its
 * recorded message boxes must stay empty at the end, so no step of opening them may show a
 * message.
 */
#include "ChooserTestSupport.h"
#include "document/cls_IOItem.h"
#include "document/cls_IOMail.h"
#include "document/MailDescription.h"
#include "platform/media/PcmRecording.h"
#include "platform/media/WaveFile.h"
#include "util/RtfDocumentReader.h"

#include <QDirIterator>
#include <QImageReader>
#include <QSet>
#include <QtEndian>
#include <QTextDocument>

namespace {

// Sorting makes the order independent of the file system's listing order, which fixes the file
// that messages[0] names below.
QStringList filesUnder(const QString &folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

// An unreadable file yields an empty array rather than an error.
QByteArray bytesOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(StarterLibrary, HoldsADozenReadablePicturesSomeOfThemAnimated) {
    const QStringList pictures = filesUnder(choosertest::builtStarter() + "/Picture");
    EXPECT_EQ(pictures.size(), 12);
    int animated = 0;
    QSet<QByteArray> formats;
    for (const QString &path : pictures) {
        QImageReader reader(path);
        const QImage first = reader.read();
        EXPECT_FALSE(first.isNull()) << path.toStdString();
        EXPECT_GE(first.width(), 64);
        formats.insert(QImageReader::imageFormat(path));
        // Only files with more than one frame count as animated, and exactly 6 of the 12 must be.
        if (reader.imageCount() > 1) ++animated;
    }
    EXPECT_EQ(animated, 6);
    // The set holds each format once, so every one of the three formats must occur and no other
    // may.
    EXPECT_EQ(formats, QSet<QByteArray>({"gif", "jpeg", "bmp"}));
}

TEST(StarterLibrary, SoundsAreWaveFilesAndTunesAreMidiFiles) {
    const QStringList sounds = filesUnder(choosertest::builtStarter() + "/Sound");
    EXPECT_EQ(sounds.size(), 4);
    for (const QString &path : sounds) {
        media::PcmRecording recording;
        ASSERT_EQ(wavefile::read(path, recording), 0) << path.toStdString();
        EXPECT_GT(recording.lengthMs(), 200);
        EXPECT_LT(recording.lengthMs(), 3000);
    }
    const QStringList tunes = filesUnder(choosertest::builtStarter() + "/Music");
    EXPECT_EQ(tunes.size(), 3);
    for (const QString &path : tunes) {
        const QByteArray midi = bytesOf(path);
        EXPECT_TRUE(midi.startsWith(QByteArray("MThd\0\0\0\x06\0\0\0\x01", 12)))
            << path.toStdString();
        EXPECT_EQ(midi.mid(14, 4), "MTrk");
        EXPECT_TRUE(midi.endsWith(QByteArray("\xFF\x2F\x00", 3)));
        // The track length field sits at bytes 18 to 21, after the 14-byte header and the
        // four-byte track tag; a length equal to the file size minus 22 means the single track
        // runs to the end of the file.
        const quint32 length = qFromBigEndian<quint32>(midi.constData() + 18);
        EXPECT_EQ(length, quint32(midi.size() - 22));
    }
}

TEST(StarterLibrary, MessagesAreRichTextThePagesRead) {
    const QStringList messages = filesUnder(choosertest::builtStarter() + "/Message");
    ASSERT_EQ(messages.size(), 2);
    QTextDocument document;
    // Latin-1 decoding maps each RTF byte to one character; only the first message in sorted order
    // is checked for its opening words.
    ASSERT_TRUE(RtfDocumentReader::read(QString::fromLatin1(bytesOf(messages[0])), document, 15));
    EXPECT_TRUE(document.toPlainText().startsWith("Happy Birthday!"));
}

class StarterTemplates : public choosertest::ChooserTest {};

TEST_F(StarterTemplates, AreMailsTheMailStorageOpensWithOnePageOfObjects) {
    const QStringList mails =
        QDir(choosertest::builtStarter() + "/Mail/Template").entryList({"*.qlo"}, QDir::Files);
    ASSERT_EQ(mails, QStringList({"Birthday.qlo", "Thank You.qlo"}));
    for (const QString &name : mails) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(QFileInfo::exists(choosertest::builtStarter() + "/Mail/Template/Preview/" +
                                      QFileInfo(name).completeBaseName() + ".gif"));
        cls_IOMail storage;
        MailParameters parameters;
        bool compressed = true;
        // compressed starts as true, so reading false afterwards shows that of_Open wrote it; an
        // empty returned folder means the open failed.
        const QString folder = storage.of_Open(
            choosertest::builtStarter() + "/Mail/Template/" + name, parameters, true, compressed);
        ASSERT_FALSE(folder.isEmpty());
        EXPECT_FALSE(compressed);
        cls_IOItem mail;
        mail.of_Register(folder + MailDescription::FileName);
        // Count returns its number as text, hence the comparison with a string.
        ASSERT_EQ(mail.Count("Page"), "1");
        cls_Profile description;
        description.of_Register(folder + MailDescription::FileName);
        cls_IOItem page;
        // The page file's name comes from the description's Page_0 entry and is relative to the
        // opened folder.
        page.of_Register(folder + description.of_Read("Page", "Page_0"));
        EXPECT_EQ(page.Count("Page"), "4");
        int pictures = 0;
        for (int i = 0; i < 4; ++i) {
            const QString section = "Control_" + QString::number(i);
            const QString picture = page.Picture(section);
            if (picture.isEmpty()) continue;
            ++pictures;
            EXPECT_TRUE(QImageReader(folder + picture).canRead()) << picture.toStdString();
        }
        // Of the four controls on the page, exactly two must name a picture, and each named
        // picture must be readable.
        EXPECT_EQ(pictures, 2);
        EXPECT_EQ(storage.of_Close(folder), 0);
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

} // namespace
