/*
 * Checks how the command line is read: the start-up and scan keywords, the joining of the words
 * after the program name, and the sorting of a file argument by its extension or contents into
 * None, Mail, Group or Invalid. The file cases run against a throwaway TempHome folder, where
 * runner files with a trailer and a misnamed archive are written first. The archive case also
 * checks a side effect of fileRequest: the file is renamed on disk to a mail name, and the new
 * name is returned.
 */
#include "app/CommandLine.h"

#include "TempHome.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>

namespace {

using commandline::FileRequest;
using Kind = FileRequest::Kind;

TEST(CommandLineTest, RecognisesTheStartKinds) {
    // The start-up name is matched on the file name alone, whatever its folder or letter case;
    // given as an argument, the same name comes back as None.
    EXPECT_TRUE(commandline::isStartUp("C:/x/$qlo$_startup.QLO"));
    EXPECT_FALSE(commandline::isStartUp("mail.qlo"));
    // Surrounding blanks are ignored, but any further word makes it no scan request.
    EXPECT_TRUE(commandline::isScanEMail("  scan_email "));
    EXPECT_FALSE(commandline::isScanEMail("SCAN_EMAIL now"));
    // The first word is dropped and the rest are joined with single spaces, so a name split at its
    // blank comes back whole.
    EXPECT_EQ(commandline::joined({"Quillo", "My", "Mail.qlo"}), "My Mail.qlo");
}

TEST(CommandLineTest, FilesByExtension) {
    testing_support::TempHome home(false);
    const QString folder = home.path();
    struct Case {
        QString line;
        Kind kind;
        QString file;
    };
    // Quotes and the blanks just inside them are stripped, and the extension is matched without
    // regard to case.
    const QList<Case> cases = {
        {"", Kind::None, ""},
        {"   ", Kind::None, ""},
        {folder + "$QLO$_StartUp.qlo", Kind::None, ""},
        {folder + "trip.qlo", Kind::Mail, folder + "trip.qlo"},
        {folder + "TRIP.QLO", Kind::Mail, folder + "TRIP.QLO"},
        {"\"" + folder + "My Trip.qlo\"", Kind::Mail, folder + "My Trip.qlo"},
        {" \" " + folder + "My Trip.qlo \" ", Kind::Mail, folder + "My Trip.qlo"},
        {folder + "show.qlg", Kind::Group, folder + "show.qlg"},
        {folder + "notes.txt", Kind::Invalid, folder + "notes.txt"},
        // A runner mail, with or without its usual name, opens the mail inside it; a file
        // whose trailer points at no package is no mail.
        {folder + "Card.run", Kind::Mail, folder + "Card.run"},
        {folder + "Card", Kind::Mail, folder + "Card"},
        {folder + "Lying.run", Kind::Invalid, folder + "Lying.run"},
    };
    const QByteArray package = "PK\x03\x04 a package";
    // The trailer is the marker, six blanks, and the package's byte count left-justified to nine
    // characters; it is appended straight after the package bytes.
    const QByteArray trailer =
        "_qlo_att_      " + QByteArray::number(package.size()).leftJustified(9);
    for (const char *name : {"Card.run", "Card"})
        home.write(name, QByteArray(100, 'r') + package + trailer);
    // This trailer claims 999 bytes while only 10 stand before it, so no package is found.
    home.write("Lying.run", QByteArray(10, 'r') + "_qlo_att_      999      ");
    for (const Case &c : cases) {
        const FileRequest request = commandline::fileRequest(c.line);
        EXPECT_EQ(request.kind, c.kind) << c.line.toStdString();
        EXPECT_EQ(request.file, c.file) << c.line.toStdString();
    }
}

TEST(CommandLineTest, RelativeNamesAreTakenFromTheCurrentFolder) {
    // A bare name need not exist: it is made absolute against the process's current folder and is
    // still classed by its extension.
    const FileRequest request = commandline::fileRequest("trip.qlo");
    EXPECT_EQ(request.kind, Kind::Mail);
    EXPECT_EQ(request.file, QDir::current().absoluteFilePath("trip.qlo"));
}

TEST(CommandLineTest, ZipArchiveWithoutExtensionIsRenamedToAMail) {
    testing_support::TempHome home(false);
    // The name ends in a dot with nothing after it, so there is no extension to sort by and the
    // contents decide.
    const QString saved = home.write("Attach/ATT00012%trip.", "PK\x03\x04 rest of archive");

    const FileRequest request = commandline::fileRequest(saved);

    EXPECT_EQ(request.kind, Kind::Mail);
    EXPECT_FALSE(QFileInfo::exists(saved));
    const QFileInfo renamed(request.file);
    // The renamed file stays in the same folder, keeps the name part after the percent sign, and
    // gains the mail extension.
    EXPECT_EQ(renamed.absolutePath() + "/", home.path() + "Attach/");
    EXPECT_TRUE(renamed.fileName().startsWith("trip")) << request.file.toStdString();
    EXPECT_EQ(renamed.suffix(), "qlo");
    QFile file(request.file);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("PK\x03\x04 rest of archive"));
    // Nothing else was left in the folder.
    EXPECT_EQ(QDir(home.path() + "Attach").entryList(QDir::Files).size(), 1);
}

TEST(CommandLineTest, FileWithoutExtensionThatIsNoArchiveIsInvalid) {
    testing_support::TempHome home(false);
    // Contents that are no package leave the file where it is, under its own name, and mark it
    // Invalid.
    const QString saved = home.write("Attach/letter", "Dear friend");
    const FileRequest request = commandline::fileRequest(saved);
    EXPECT_EQ(request.kind, Kind::Invalid);
    EXPECT_EQ(request.file, saved);
    EXPECT_TRUE(QFileInfo::exists(saved));
}

} // namespace
