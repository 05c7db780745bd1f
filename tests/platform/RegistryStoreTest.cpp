/*
 * Tests platform::RegistryStore, which keeps registry-style keys and values in an INI file. Values
 * written by one store are read back by a second store on the same file, and hive, key and value
 * names match regardless of case.
 */
#include "platform/RegistryStore.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(RegistryStore, ValuesRoundTripAndMatchWithoutCase)
{
    QTemporaryDir dir;
    const QString file = dir.path() + "/sub/registry.ini";
    {
        platform::RegistryStore store(file);
        EXPECT_FALSE(store.read("HKEY_CLASSES_ROOT", ".qlo", "").has_value());
        EXPECT_TRUE(store.write("HKEY_CLASSES_ROOT", ".qlo", "", "Quillo.Mail"));
        EXPECT_TRUE(store.write("HKEY_CLASSES_ROOT", ".qlo", "Content Type", "a=b"));
        EXPECT_TRUE(store.write("HKEY_CLASSES_ROOT", "Quillo.Mail\\shell\\open\\command", "",
                                "\"/x/_RunQlo\" \"%1\""));
    }
    platform::RegistryStore store(file);
    EXPECT_EQ(store.read("hkey_classes_root", ".QLO", "").value(), "Quillo.Mail");
    EXPECT_EQ(store.read("HKEY_CLASSES_ROOT", ".qlo", "content type").value(), "a=b");
    // Backslash and slash separate key parts alike, a trailing separator is ignored, and @ names
    // the same default value as the empty name.
    EXPECT_EQ(store.read("HKEY_CLASSES_ROOT", "Quillo.Mail/shell/open/command/", "@").value(),
              "\"/x/_RunQlo\" \"%1\"");
    EXPECT_TRUE(store.keyExists("HKEY_CLASSES_ROOT", "Quillo.Mail\\shell"));
    EXPECT_FALSE(store.keyExists("HKEY_CURRENT_USER", ".qlo"));
    EXPECT_EQ(store.subkeys("HKEY_CLASSES_ROOT", ""), QStringList({".qlo", "Quillo.Mail"}));
    EXPECT_EQ(store.valueNames("HKEY_CLASSES_ROOT", ".qlo"), QStringList({"@", "Content Type"}));

    EXPECT_TRUE(store.write("HKEY_CLASSES_ROOT", ".qlo", "CONTENT TYPE", "two\nlines"));
    // The value was written with a newline and comes back with a space in its place.
    EXPECT_EQ(store.read("HKEY_CLASSES_ROOT", ".qlo", "Content Type").value(), "two lines");
    EXPECT_TRUE(store.createKey("HKEY_CURRENT_USER", "Software\\Quillo"));
    EXPECT_TRUE(store.keyExists("HKEY_CURRENT_USER", "software\\quillo"));
}
