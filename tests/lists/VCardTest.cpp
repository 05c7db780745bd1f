/*
 * Tests the conversion between address-book rows and vCards. addresscards turns a tab-separated
 * row into a vcard::Contact and back, and vcard::write and parse must carry these through
 * unchanged. importFile adds the cards of a file to a cls_List, reports by name the cards it skips
 * as duplicates or for lacking an address, and gives no value when the file cannot be opened;
 * exportFile writes the list out again. Cards in other character sets and cards carrying picture
 * markers must come in as plain text.
 */
#include "lists/VCard.h"
#include "lists/AddressCards.h"
#include "lists/cls_List.h"
#include "lists/cls_PicList.h"

#include "ListTestSupport.h"
#include "RecordingMessageBox.h"
#include "TempHome.h"

#include <gtest/gtest.h>

using testing_support::RecordingMessageBox;
using testing_support::TempHome;

namespace {

// Display rows from 0 to ItemUBound; the result is empty when the bound is -1.
QStringList rowsOf(const cls_PicList &display) {
    QStringList rows;
    for (int p = 0; p <= display.ItemUBound(); ++p)
        rows << display.GetRow(p);
    return rows;
}

} // namespace

TEST(VCard, AddressBookRowsComeBackWhole) {
    // The first row holds two addresses, a note with a comma and a semicolon, and a note line long
    // enough in UTF-8 that it must be folded.
    const QStringList rows = {
        QStringLiteral("Zoë Ångström\tzoe@example.org;zoe@work.example.com\t+46 8 555\t"
                       "Första raden, med komma; och semikolon\x01\x01"
                       "Andra raden är mycket längre än sjuttiofem byte så att den måste "
                       "vikas över flera rader i filen"),
        QStringLiteral("日本 太郎\ttaro@example.jp\t\t"),
    };
    QList<vcard::Contact> contacts;
    for (const QString &row : rows)
        contacts << addresscards::contactOf(row);
    // The two addresses joined by ';' become two entries in emails.
    ASSERT_EQ(contacts[0].emails.size(), 2);
    const QString text = vcard::write(contacts);
    EXPECT_TRUE(text.startsWith(QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\n")));
    // The second address gets its own EMAIL line with TYPE=INTERNET.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nEMAIL;TYPE=INTERNET:zoe@work.example.com\r\n")));
    for (const QString &line : text.split(QStringLiteral("\r\n")))
        EXPECT_LE(line.toUtf8().size(), 75) << line.toStdString();

    const QList<vcard::Contact> again = vcard::parse(text);
    ASSERT_EQ(again.size(), 2);
    // rowOf(parse(write(contactOf(row)))) must equal the row, including the empty phone and note
    // kept as trailing tabs in the second row.
    EXPECT_EQ(addresscards::rowOf(again[0]), rows[0]);
    EXPECT_EQ(addresscards::rowOf(again[1]), rows[1]);
}

TEST(VCard, ContactsOfAnotherProgramJoinTheAddressBook) {
    liststest::installCatalogue();
    TempHome home(false);
    RecordingMessageBox boxes;
    cls_PicList display;
    cls_List list;
    list.of_Register(&display);
    const QString fixture = QStringLiteral(QUILLO_LISTS_DATA "/contacts.vcf");
    // importFile gives an optional result, which is empty when the file cannot be opened.
    const auto first = addresscards::importFile(fixture, list);
    ASSERT_TRUE(first);
    // Three of the fixture's four cards have an address.
    EXPECT_EQ(first->added, 3);
    // The card without an address is named, not dropped in silence.
    EXPECT_EQ(first->notAdded, QStringList{"No Address"});
    EXPECT_EQ(rowsOf(display),
              QStringList(
                  {QStringLiteral("Dr. Jürgen Müller\tjuergen@example.de;j.mueller@work.example.com"
                                  "\t+49 30 1234567\tMet at the conference, Berlin.\x01\x01"
                                  "Likes tea; no coffee."),
                   QStringLiteral("Lefèvre François\tfrancois@example.fr\t\tPremière ligne"
                                  "\x01\x01"
                                  "Deuxième"),
                   QStringLiteral("Ngozi Okafor\tngozi@example.org\t+234-1-555-0100\t")}));
    // The same file again adds nobody twice.
    const auto again = addresscards::importFile(fixture, list);
    // On the second import every card is skipped and named, the duplicates together with No
    // Address.
    ASSERT_TRUE(again);
    EXPECT_EQ(again->added, 0);
    EXPECT_EQ(again->notAdded,
              QStringList({"Dr. Jürgen Müller", "Ngozi Okafor", "Lefèvre François", "No Address"}));

    const QString exported = home.path() + QStringLiteral("out/contacts.vcf");
    // Export returns 0 and creates the out folder, which did not exist in the fresh home.
    ASSERT_EQ(addresscards::exportFile(exported, list), 0);
    cls_PicList reread;
    cls_List copy;
    copy.of_Register(&reread);
    // value_or avoids dereferencing an empty result if this import fails.
    ASSERT_EQ(addresscards::importFile(exported, copy).value_or(ImportResult{}).added, 3);
    // Exported and re-imported rows match the originals one for one.
    EXPECT_EQ(rowsOf(reread), rowsOf(display));

    // A missing file gives no value and shows one msg_FailedToOpenFile.
    EXPECT_FALSE(addresscards::importFile(home.path() + QStringLiteral("none.vcf"), list));
    EXPECT_EQ(boxes.keys(), QStringList({"msg_FailedToOpenFile"}));
}

// Cards of phones and other programs: a 2.1 card in Shift_JIS as its CHARSET says, a 4.0
// card whose name holds picture markers. Text from a card stays text in its own field.
TEST(VCard, CardsInOtherCharacterSetsAndWithMarkersStayTheirText) {
    liststest::installCatalogue();
    TempHome home(false);
    RecordingMessageBox boxes;
    // Two cards: a 2.1 card with CHARSET and a QUOTED-PRINTABLE note, and a 4.0 card with picture
    // markers in FN and in NOTE, the latter in mixed case.
    const QString file = home.write(
        QStringLiteral("phone.vcf"),
        "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=SHIFT_JIS:\x8E\x52\x93\x63;\x91\xBE\x98\x59\r\n"
        "FN;CHARSET=SHIFT_JIS:\x8E\x52\x93\x63 \x91\xBE\x98\x59\r\n"
        "NOTE;CHARSET=SHIFT_JIS;ENCODING=QUOTED-PRINTABLE:=82=A0=82=A2\r\n"
        "TEL;HOME;VOICE:03-1234-5678\r\nEMAIL;INTERNET:taro@example.jp\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Eve [Picture]../../outside.png[Picture]\r\n"
        "EMAIL;PREF=1:eve@example.org\r\nNOTE:see [picture]x[PICTURE]\r\nEND:VCARD\r\n");
    cls_PicList display;
    // A picture folder is set, so a marker that got through would name a picture.
    display.setPicturePath(home.path() + QStringLiteral("_symbol/"));
    cls_List list;
    list.of_Register(&display);
    const auto result = addresscards::importFile(file, list);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->added, 2);
    EXPECT_TRUE(result->notAdded.isEmpty());
    // The marker words are removed in any letter case, and their text stays: "see
    // [picture]x[PICTURE]" becomes "see x"; the 2.1 card gives the name, address, phone and
    // decoded note in its fields.
    EXPECT_EQ(rowsOf(display),
              QStringList({QStringLiteral("Eve ../../outside.png\teve@example.org\t\tsee x"),
                           QStringLiteral("山田 太郎\ttaro@example.jp\t03-1234-5678\tあい")}));
    // Eve's row has no picture because her markers were stripped on import.
    EXPECT_TRUE(display.Picture(0).isEmpty());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// A row that names a picture elsewhere shows the file of that name in the picture folder.
TEST(VCard, ARowsPictureStaysInThePictureFolder) {
    cls_PicList display;
    display.setPicturePath(QStringLiteral("/pictures/_symbol/"));
    // Only the file name in a marker counts, so ../../secret.png becomes secret.png inside the
    // picture folder.
    display.AddRow(QStringLiteral("Ann\tann@example.com\t[Picture]../../secret.png[Picture]"));
    display.AddRow(QStringLiteral("Bo\tbo@example.com\t[Picture]..[Picture]"));
    EXPECT_EQ(display.Picture(0), QStringLiteral("/pictures/_symbol/secret.png"));
    // A marker naming only .. leaves no file name, so the row has no picture.
    EXPECT_TRUE(display.Picture(1).isEmpty());
}
