/*
 * Checks the cls_File helpers that work on path strings alone: splitting a path into name and
 * folder, extensions, shortened displays and size formatting. No test touches the disk.
 */
#include "util/cls_File.h"

#include <gtest/gtest.h>

namespace {

// One path together with the name and folder parts expected from it.
struct NameCase {
    const char *path;
    const char *name;
    const char *folder;
};

TEST(FileNames, NameAndFolderParts) {
    const cls_File file;
    // Backslashes come back as slashes in the folder part. A trailing slash leaves the name empty.
    // The drive is empty for each case, including the one with "C:".
    const NameCase cases[] = {
        {"/m/pic.gif", "pic.gif", "/m/"},
        {"pic.gif", "pic.gif", ""},
        {"/m/sub/", "", "/m/sub/"},
        {"C:\\Mail\\letter.qlo", "letter.qlo", "C:/Mail/"},
        {"", "", ""},
    };
    for (const NameCase &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(file.of_GetFileName(c.path), c.name);
        EXPECT_EQ(file.of_GetFilePath(c.path), c.folder);
        EXPECT_EQ(file.of_GetDrive(c.path), "");
    }
    // Backslashes turn into slashes and exactly one trailing slash is added.
    EXPECT_EQ(file.of_FixPath("/m\\sub"), "/m/sub/");
    EXPECT_EQ(file.of_FixPath("/m/"), "/m/");
    EXPECT_EQ(file.of_FixPath(""), "") << "an empty folder must not become the root";
}

TEST(FileNames, ExtensionRule) {
    const cls_File file;
    // The table pins the rule case by case. Case is kept and surrounding spaces are ignored. Only
    // the last dot of the name counts, and a dot in a folder name does not. A trailing dot gives
    // nothing. A lone ".gif" gives nothing, while "/m/.gif" gives "gif". "wave" and "longname" are
    // not returned, though "SHTML" is.
    const std::pair<const char *, const char *> cases[] = {
        {"page.html", "html"}, {"/m/a.jpeg", "jpeg"},     {"a.SHTML", "SHTML"}, {"a.wave", ""},
        {"name.", ""},         {"archive.tar.gz", "gz"},  {".gif", ""},         {"/m/.gif", "gif"},
        {"/m/dir.d/x", ""},    {"  /m/pic.gif  ", "gif"}, {"/m/readme", ""},    {"x.longname", ""},
    };
    for (const auto &[path, extension] : cases)
        EXPECT_EQ(file.of_GetExtension(path), extension) << path;
}

TEST(FileNames, SetAndRemoveExtension) {
    const cls_File file;
    EXPECT_EQ(file.of_SetExtension("/m/pic.gif", "jpg"), "/m/pic.jpg");
    // An extension equal except for case is kept as written.
    EXPECT_EQ(file.of_SetExtension("/m/pic.GIF", "gif"), "/m/pic.GIF");
    EXPECT_EQ(file.of_SetExtension("/m/readme", "txt"), "/m/readme.txt");
    // An empty path stays empty instead of becoming ".txt".
    EXPECT_EQ(file.of_SetExtension("", "txt"), "");
    EXPECT_EQ(file.of_RemoveExtension("/m/page.html"), "/m/page");
    EXPECT_EQ(file.of_RemoveExtension("/m/readme"), "/m/readme");
}

TEST(FileNames, DisplayForms) {
    const cls_File file;
    // "/Program Files/" is exactly 15 characters, so it stays whole and the folders between it and
    // the name become "...".
    EXPECT_EQ(file.of_ToShortDisplay("/Program Files/Mail/letter.qlo", 15),
              "/Program Files/.../letter.qlo");
    // A limit of 0 gives the same result as 15 here.
    EXPECT_EQ(file.of_ToShortDisplay("/Program Files/Mail/letter.qlo", 0),
              "/Program Files/.../letter.qlo");
    EXPECT_EQ(file.of_ToShortDisplay("/Mail/letter.qlo", 15), "/Mail/letter.qlo");
    // With a limit of 4, the first folder is cut to "/Pro" and then followed by "...".
    EXPECT_EQ(file.of_ToShortDisplay("/Program Files/Mail/letter.qlo", 4), "/Pro.../letter.qlo");
    EXPECT_EQ(file.of_ToLongDisplay("/m/LETTER~1.QLO"), "/m/LETTER~1.QLO");

    // The size is divided by 1000 and shown with two decimals: 1536 gives 1.54, 2500000 gives
    // 2500.00. The flag adds "KB".
    EXPECT_EQ(file.of_FormatFileDisplay(1536, true), "1.54KB");
    EXPECT_EQ(file.of_FormatFileDisplay(1536, false), "1.54");
    EXPECT_EQ(file.of_FormatFileDisplay(0, true), "0.00KB");
    EXPECT_EQ(file.of_FormatFileDisplay(2500000, false), "2500.00");
}

} // namespace
