#include "tray/cls_ShortcutToFileName.h"

#include <gtest/gtest.h>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// A shell link as the other system writes one for a local file: the 76-byte header, then
// a LinkInfo with a volume and the local base path (the published layout).
QByteArray windowsLink(const QByteArray &localBasePath) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 hasLinkInfo = 0x02, isUnicode = 0x80;
    out << quint32(0x4C);
    const char clsid[] = "\x01\x14\x02\x00\x00\x00\x00\x00\xC0\x00\x00\x00\x00\x00\x00\x46";
    out.writeRawData(clsid, 16);
    out << quint32(hasLinkInfo | isUnicode) << quint32(0x20); // flags, attributes
    for (int i = 0; i < 3; ++i)
        out << quint64(0); // times
    out << quint32(1234) << qint32(0) << quint32(1) << quint16(0) << quint16(0) << quint32(0)
        << quint32(0);
    EXPECT_EQ(bytes.size(), 76);

    const quint32 headerSize = 0x1C;
    const QByteArray label("\0", 1);
    const quint32 volumeSize = 0x10 + quint32(label.size());
    const quint32 baseOffset = headerSize + volumeSize;
    const quint32 suffixOffset = baseOffset + quint32(localBasePath.size()) + 1;
    const quint32 infoSize = suffixOffset + 1;
    out << infoSize << headerSize << quint32(1) << headerSize << baseOffset << quint32(0)
        << suffixOffset;
    out << volumeSize << quint32(3) << quint32(0x1234ABCD) << quint32(0x10);
    out.writeRawData(label.constData(), int(label.size()));
    out.writeRawData(localBasePath.constData(), int(localBasePath.size()));
    out << quint8(0) << quint8(0); // the path's end and an empty common suffix
    out << quint32(0);             // terminal block
    return bytes;
}

class ShortcutTargets : public ::testing::Test {
protected:
    QString file(const QString &name, const QByteArray &content = "x") {
        QFile out(folder.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        return out.fileName();
    }
    QString target(const QString &shortcut) const {
        return cls_ShortcutToFileName().of_GetFileName(shortcut);
    }
    QTemporaryDir folder;
};

TEST_F(ShortcutTargets, AWindowsLinkGivesTheFileThatCameWithIt) {
    const QString picture = file("Cat.JPG");
    // The stored drive path means nothing here; the file beside the link, in any case, does.
    EXPECT_EQ(target(file("cat.lnk", windowsLink("C:\\Users\\ann\\Pictures\\cat.jpg"))), picture);
    EXPECT_EQ(target(file("gone.lnk", windowsLink("C:\\Users\\ann\\Pictures\\dog.jpg"))), "");
    // A name that is no plain file name does not lead out of the folder.
    EXPECT_EQ(target(file("up.lnk", windowsLink("C:\\Users\\.."))), "");
    EXPECT_EQ(target(file("broken.lnk", "L\0\0\0")), "");
    EXPECT_EQ(target(folder.filePath("missing.lnk")), "");
}

TEST_F(ShortcutTargets, ADesktopEntryGivesItsLocalFileOrProgram) {
    const QString sound = file("Ding.wav");
    EXPECT_EQ(target(file("ding.desktop", "[Desktop Entry]\nType=Link\nURL=" +
                                              QUrl::fromLocalFile(sound).toEncoded() + "\n")),
              sound);
    EXPECT_EQ(target(file("tool.desktop",
                          "[Desktop Entry]\nType=Application\nExec=" + sound.toUtf8() + " %f\n")),
              sound);
    EXPECT_EQ(target(file("web.desktop", "[Desktop Entry]\nType=Link\nURL=https://example.org/\n")),
              "");
    EXPECT_EQ(
        target(file("gone.desktop", "[Desktop Entry]\nType=Link\nURL=file:///no/such/file.wav\n")),
        "");
    // Keys of another group are not the entry's.
    EXPECT_EQ(target(file("other.desktop", "[Desktop Action x]\nType=Link\nURL=" +
                                               QUrl::fromLocalFile(sound).toEncoded() + "\n")),
              "");
}

} // namespace
