/*
 * Checks cls_RegistryIO over a RegistryStore kept in a plain file. A class key, a section and a
 * value key select one entry. Values written by one instance are read by another, and section keys
 * match without regard to case and with either kind of slash. Writing a value that has not changed
 * leaves the file untouched. A write that cannot be stored shows a box with the reason and throws
 * InvalidPropertyValue.
 */
#include "RecordingMessageBox.h"
#include "util/cls_RegistryIO.h"
#include "util/InvalidPropertyValue.h"
#include "UtilTestSupport.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace util_test;

namespace {

TEST(RegistryIO, ValuesRoundTripThroughTheStore) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/registry.ini";
    cls_RegistryIO registry{platform::RegistryStore(file)};
    registry.setClassKey(cls_RegistryIO::HKEY_CLASSES_ROOT());
    registry.setSectionKey("Quillo\\Installing");
    // An empty value key selects the section's default value, which EnumerateValues lists as "@".
    registry.setValueKey("");
    EXPECT_EQ(registry.Value(), "") << "missing";
    EXPECT_FALSE(registry.KeyExists());

    registry.setValue("1");
    EXPECT_EQ(registry.Value(), "1");
    EXPECT_TRUE(registry.KeyExists());

    cls_RegistryIO reader{platform::RegistryStore(file)};
    // The class key given as plain text works like the constant.
    reader.setClassKey("HKEY_CLASSES_ROOT");
    reader.setSectionKey("quillo/installing");
    EXPECT_EQ(reader.Value(), "1") << "another instance, keys without case";
    reader.setSectionKey("Quillo");
    // Lists the subsections of the current section.
    EXPECT_EQ(reader.EnumerateSections(), QStringList({"Installing"}));
    reader.setSectionKey("Quillo\\Installing");
    EXPECT_EQ(reader.EnumerateValues(), QStringList({"@"}));

    registry.setClassKey(cls_RegistryIO::HKEY_CURRENT_USER());
    registry.setSectionKey("Software\\Quillo\\Empty");
    // CreateKey makes an empty section: it exists, but its default value reads as "".
    EXPECT_EQ(registry.CreateKey(), 0);
    EXPECT_TRUE(registry.KeyExists());
    EXPECT_EQ(registry.Value(), "");
}

TEST(RegistryIO, UnchangedValueIsNotRewritten) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/registry.ini";
    cls_RegistryIO registry{platform::RegistryStore(file)};
    registry.setClassKey(cls_RegistryIO::HKEY_LOCAL_MACHINE());
    registry.setSectionKey("Software\\Quillo");
    registry.setValueKey("Version");
    registry.setValue("1.0");
    // A hand edit the store keeps: rewriting the same value would drop it.
    writeFile(file, readFile(file) + "; kept comment\n");
    registry.setValue("1.0");
    EXPECT_TRUE(readFile(file).contains("; kept comment"));
    registry.setValue("1.1");
    EXPECT_EQ(registry.Value(), "1.1");
}

TEST(RegistryIO, FailedWriteShowsWhyAndThrows380) {
    QTemporaryDir dir;
    // A regular file used as a folder in the store's path means the store can never be written.
    const QString blocker = writeFile(dir.path() + "/file", "not a folder");
    testing_support::RecordingMessageBox boxes;
    cls_RegistryIO registry{platform::RegistryStore(blocker + "/registry.ini")};
    registry.setClassKey(cls_RegistryIO::HKEY_CLASSES_ROOT());
    registry.setSectionKey(".qlo");
    try {
        registry.setValue("Quillo.Mail");
        FAIL() << "no error raised";
    } catch (const InvalidPropertyValue &error) {
        // The error code is checked as the exact number 380.
        EXPECT_EQ(error.code, 380);
    }
    ASSERT_EQ(boxes.shown().size(), 1);
    const auto &shown = boxes.shown()[0];
    // An empty key means the text was passed in directly rather than looked up in the catalogue.
    // The box has only an OK button.
    EXPECT_TRUE(shown.key.isEmpty());
    EXPECT_TRUE(shown.text.startsWith("Failed to set registry value: "));
    EXPECT_TRUE(shown.text.endsWith("  Please try later."));
    EXPECT_EQ(shown.buttons, platform::MsgButtons::OK);
}

} // namespace
