/*
 * Tests how cls_Shortcut turns the installed shortcut file into a link desktop entry in a given
 * applications folder, guarded by an Installing marker in a file-backed registry store. The store
 * and the link folder both live in a temporary directory. run() builds a fresh cls_Shortcut each
 * time, so between runs only the files and the marker carry over. The cases check that a marker of
 * "1" writes the entry once and resets the marker to "0", that other markers write nothing, and
 * that a shortcut without a web address still resets the marker.
 */
#include "tray/cls_Shortcut.h"
#include "util/cls_RegistryIO.h"

#include "RecordingMessageBox.h"
#include "TempHome.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A program folder with the shipped shortcut, a settings store and a link folder of its own.
class ShortcutTest : public ::testing::Test {
protected:
    testing_support::TempHome home;
    testing_support::RecordingMessageBox boxes;
    QTemporaryDir places;

    QString registryFile() const { return places.path() + "/registry.ini"; }
    QString links() const { return places.path() + "/applications/"; }
    // Each call builds a new accessor on the same registry file, so a value read after run() comes
    // from the store rather than from an object the test kept.
    cls_RegistryIO installing() const {
        cls_RegistryIO value{platform::RegistryStore(registryFile())};
        value.setClassKey(cls_RegistryIO::HKEY_CLASSES_ROOT());
        value.setSectionKey("Quillo\\Installing");
        return value;
    }
    void setInstalling(const QString &value) { installing().setValue(value); }
    void run() {
        cls_Shortcut(platform::RegistryStore(registryFile()), links()).of_AddQLOShortcut();
    }
    static QByteArray read(const QString &file) {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    static void write(const QString &file, const QByteArray &content) {
        // The link folder does not exist until something creates it, and one test checks exactly
        // that.
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
};

TEST_F(ShortcutTest, AfterInstallingTheShippedShortcutBecomesALinkEntryOnce) {
    // The shipped file, as the installation leaves it.
    ASSERT_TRUE(QFile::exists(home.path() + "_Install/Quillo.URL"));
    // An earlier installation's link goes; the program's own entry and others' stay.
    write(links() + "Quillo-old.desktop", "[Desktop Entry]\nType=Link\nURL=https://old/\n");
    // The earlier installation's link is removed. This entry and the third one are of other kinds
    // or names, so they stay.
    write(links() + "Quillo.desktop", "[Desktop Entry]\nType=Application\nExec=Quillo %f\n");
    write(links() + "Other-link.desktop", "[Desktop Entry]\nType=Link\nURL=https://x/\n");
    setInstalling("1");

    run();
    EXPECT_EQ(read(links() + "Quillo-link.desktop"),
              "[Desktop Entry]\nType=Link\nName=Quillo\nURL=https://quillo.example.org/\n");
    EXPECT_FALSE(QFile::exists(links() + "Quillo-old.desktop"));
    EXPECT_TRUE(QFile::exists(links() + "Quillo.desktop"));
    EXPECT_TRUE(QFile::exists(links() + "Other-link.desktop"));
    // The marker goes back to "0" after one run that wrote the entry.
    EXPECT_EQ(installing().Value(), "0");

    // Later starts leave the links alone, even one the user removed.
    QFile::remove(links() + "Quillo-link.desktop");
    // With the marker at "0" this run writes nothing, so the entry the user removed stays gone.
    run();
    EXPECT_FALSE(QFile::exists(links() + "Quillo-link.desktop"));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(ShortcutTest, WithoutTheMarkerNothingIsWritten) {
    for (const QString marker : {"", "0", "2"}) {
        // The empty case skips the setter, so the first pass runs with no marker stored at all.
        if (!marker.isEmpty()) setInstalling(marker);
        run();
        // The link folder must not even be created.
        EXPECT_FALSE(QDir(links()).exists()) << marker.toStdString();
        EXPECT_EQ(installing().Value(), marker);
    }
}

TEST_F(ShortcutTest, AShortcutThatIsNoWebAddressGivesNoLinkButTheMarkerIsReset) {
    const QByteArray shortcuts[] = {
        "",                                           // empty
        "[InternetShortcut]\r\nIconIndex=0\r\n",      // no address
        "[Other]\nURL=https://quillo.example.org/\n", // not the shortcut's section
        "[InternetShortcut]\nURL=/usr/bin/xterm\n",   // a program, not an address
        "[InternetShortcut]\nURL=javascript:alert(1)\n",
    };
    for (const QByteArray &shortcut : shortcuts) {
        // Each pass overwrites the shipped shortcut and sets the marker again.
        home.write("_Install/Quillo.URL", shortcut);
        setInstalling("1");
        run();
        EXPECT_TRUE(QDir(links()).entryList(QDir::Files).isEmpty()) << shortcut.constData();
        EXPECT_EQ(installing().Value(), "0") << shortcut.constData();
    }

    // A missing shortcut file also resets the marker.
    QFile::remove(home.path() + "_Install/Quillo.URL");
    setInstalling("1");
    run();
    EXPECT_EQ(installing().Value(), "0");

    // A Windows file with CR/LF line ends is read as well.
    home.write("_Install/Quillo.URL", "[InternetShortcut]\r\nURL=https://a.example/p?a=1\r\n");
    setInstalling("1");
    run();
    // The CR/LF line ends are dropped, and the address keeps its query string.
    EXPECT_TRUE(read(links() + "Quillo-link.desktop").endsWith("\nURL=https://a.example/p?a=1\n"));
}

} // namespace
