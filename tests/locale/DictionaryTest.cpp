/*
 * Tests word translation of file names. cls_LocalDictionary swaps each known word for its entry
 * from a tab-separated file, but only in the second language. cls_LocalList fills a QListWidget
 * with translated names followed by the real name in brackets, while FileName() returns the real
 * name of the selected row.
 */
#include "locale/cls_LocalDefaultFont.h"
#include "locale/cls_LocalDictionary.h"
#include "locale/cls_LocalList.h"
#include "locale/cls_LOCALMaster.h"

#include "RecordingMessageBox.h"
#include "TempHome.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QListWidget>

namespace {

// The has an empty translation, so it drops out of results.
const char kWords[] = "happy\tハッピー\n"
                      "Birthday\t誕生日\n"
                      "cake\tケーキ\n"
                      "the\t\n";

struct Languages {
    cls_LocalDefaultFont font;
    cls_LOCALMaster master{font};
    // Index 1 also turns localisation on; index 0 leaves it off.
    explicit Languages(int index) {
        master.setLocalized(index == 1);
        master.setLocaleIndex(index);
    }
};

QStringList entries(const QListWidget &list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

} // namespace

TEST(Dictionary, TranslatesWordsBetweenSeparators) {
    testing_support::TempHome home(false);
    const QString file = home.write("Locale/__DicPicture.txt", kWords);
    Languages japanese(1);
    cls_LocalDictionary dictionary(japanese.master);
    ASSERT_EQ(dictionary.Load(file), 0);
    const struct {
        const char *input;
        const char *expected;
    } cases[] = {
        {"Happy Birthday", "ハッピー 誕生日 "},
        {"happy-birthday-cake", "ハッピー-誕生日-ケーキ "},
        {"  the cake (2)  ", " ケーキ 2 "},                  // empty translations drop the word
        {"Happy?Birthday!!cake", "ハッピー 誕生日 ケーキ "}, // runs of separators: one blank
        {"sunny-beach day", "sunny-beach day"},              // nothing known: the trimmed input
        {"sunny cake-day", " ケーキ- "},                     // unknown words go, "-" stays
        {" 2026 ", "2026 "},                                 // a number is kept as it is
    };
    for (const auto &c : cases)
        EXPECT_EQ(dictionary.Translate(QString::fromUtf8(c.input), false),
                  QString::fromUtf8(c.expected))
            << c.input;
    // With true, the original text follows in brackets after one more blank.
    EXPECT_EQ(dictionary.Translate("happy cake", true),
              QString::fromUtf8("ハッピー ケーキ  [happy cake]"));

    // After Clear nothing is known, so the input comes back as it is.
    dictionary.Clear();
    EXPECT_EQ(dictionary.Translate("happy", false), "happy");
}

TEST(Dictionary, InertInTheFirstLanguage) {
    testing_support::TempHome home(false);
    Languages english(0);
    cls_LocalDictionary dictionary(english.master);
    ASSERT_EQ(dictionary.Load(home.write("d.txt", kWords)), 0);
    // In the first language the text is returned untouched, outer blanks included.
    EXPECT_EQ(dictionary.Translate("  Happy Birthday ", false), "  Happy Birthday ");
}

TEST(Dictionary, FileListShowsTranslationsAndKeepsRealNames) {
    testing_support::TempHome home(false);
    for (const char *name :
         {"Pictures/Happy-Birthday.gif", "Pictures/happy cake.GIF", "Pictures/sunset.gif",
          "Pictures/notes.txt", "Pictures/happy birthday cake.gif"})
        home.write(name, "x");
    const QString dictionary = home.write("Locale/__DicPicture.txt", kWords);
    Languages japanese(1);
    QListWidget box;
    cls_LocalList list(japanese.master);
    list.setListControl(&box);
    ASSERT_EQ(list.of_LoadDictionary(dictionary), 0);
    // Two tab-separated fragments; the listed folder falls under the second, whose case differs.
    list.setTransPath("/Elsewhere/\t/pictures/");
    // *.gif also matches .GIF and leaves notes.txt out.
    list.of_SetPattern("*.gif", "");
    list.setPath(home.path() + "Pictures");

    // Fifteen tabs separate a translation from the bracketed real name; untranslated names such as
    // sunset.gif appear alone.
    const QString gap(15, '\t');
    EXPECT_EQ(
        entries(box),
        QStringList(
            {"sunset.gif", QString::fromUtf8("ハッピー ケーキ") + gap + "[happy cake.GIF]",
             // The box sorts: the TAB after a name comes before a blank.
             QString::fromUtf8("ハッピー 誕生日") + gap + "[Happy-Birthday.gif]",
             QString::fromUtf8("ハッピー 誕生日 ケーキ") + gap + "[happy birthday cake.gif]"}));
    box.setCurrentRow(1);
    // FileName gives the real name from the brackets, not the shown text.
    EXPECT_EQ(list.FileName(), "happy cake.GIF");
    box.setCurrentRow(0);
    EXPECT_EQ(list.FileName(), "sunset.gif");
    list.setFileName(QString());
    EXPECT_EQ(list.FileName(), QString());

    // A file holding two filter words is listed once.
    list.of_SetPattern("*.gif", "birthday, cake");
    // Three gifs hold birthday or cake; happy birthday cake.gif holds both and is still listed
    // once.
    EXPECT_EQ(box.count(), 3);

    // Outside the fragments of TransPath the names stay plain.
    list.setTransPath("/Elsewhere/");
    list.of_SetPattern("*.*", "");
    // *.* lists all five files, notes.txt included, under their plain names.
    EXPECT_EQ(entries(box).size(), 5);
    EXPECT_TRUE(entries(box).contains("happy cake.GIF"));
}

TEST(Dictionary, FileListWithoutDictionaryShowsPlainNames) {
    testing_support::TempHome home(false);
    home.write("Music/happy cake.mid", "x");
    Languages japanese(1);
    testing_support::RecordingMessageBox boxes;
    QListWidget box;
    cls_LocalList list(japanese.master);
    list.setListControl(&box);
    // In the second language a missing dictionary returns -1, shows one msg_FailedToOpenFile box
    // and leaves the names plain.
    EXPECT_EQ(list.of_LoadDictionary(home.path() + "Locale/__DicMusic.txt"), -1);
    EXPECT_EQ(boxes.keys(), QStringList{"msg_FailedToOpenFile"});
    list.setTransPath("Music");
    list.of_SetPattern("*.mid", "");
    list.setPath(home.path() + "Music/");
    EXPECT_EQ(entries(box), QStringList{"happy cake.mid"});

    Languages english(0);
    cls_LocalList plain(english.master);
    plain.setListControl(&box);
    // In the first language nothing is read, so a missing file returns 0 and no second box
    // appears.
    EXPECT_EQ(plain.of_LoadDictionary("/nowhere/__DicMusic.txt"), 0) << "nothing read in English";
    EXPECT_EQ(boxes.shown().size(), 1);
}
