/*
 * Runs cls_SpellCheck on the installed en_US dictionary, with each spelling dialog answered by a
 * queued callback that records the word, the line and the suggestions it showed. The tests check
 * which words are asked, the corrected text, the error string and the cancelled state. A second
 * fixture builds dictionaries in a temporary folder to test when a language can be checked at all,
 * and how a check that cannot run reports it.
 */
#include "text/cls_SpellCheck.h"

#include "text/SpellDictionary.h"

#include "RecordingDialogs.h"
#include "TextTestSupport.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using texttest::SpellingVisit;

// The installed English dictionary, with the spelling dialog answered by the test.
class SpellCheckTest : public ::testing::Test {
protected:
    testing_support::RecordingDialogs dialogs;
    QList<SpellingVisit> visits;
    // Built from the system dictionary folders; SetUp stops each test with a message when no en_US
    // dictionary is found there.
    cls_SpellCheck spelling{QStringLiteral("en_US"), SpellDictionary::systemFolders()};

    void SetUp() override {
        ASSERT_TRUE(spelling.CanSpellCheck()) << "the en_US dictionary is not installed";
    }
    // Each call queues one answer for the next modal dialog. The answer passes button and
    // replacement to texttest::answerSpelling and has it add the dialog's contents to visits.
    void answer(const char *button, const QString &replacement = {}) {
        dialogs.answerModal([this, button, replacement](QDialog &dialog) {
            return texttest::answerSpelling(dialog, button, replacement, &visits);
        });
    }
    QStringList wordsAsked() const {
        QStringList words;
        for (const SpellingVisit &visit : visits)
            words << visit.word;
        return words;
    }
};

// Three answers for three misspelt words. The first keeps the dialog's proposal, which the test
// expects to be receive at the top of the suggestions.
TEST_F(SpellCheckTest, EachMisspeltWordIsOfferedACorrection) {
    answer("cmd_Change"); // the dialog's own proposal
    answer("cmd_Change", QStringLiteral("the"));
    answer("cmd_Change", QStringLiteral("tomorrow"));
    QString error;
    const QString checked =
        spelling.SpellCheck(QStringLiteral("I will recieve teh parcel\ntomorow, I hope."), error);

    // Only misspelt words are asked, in text order; known words such as I, will and parcel never
    // open a dialog.
    EXPECT_EQ(wordsAsked(), (QStringList{"recieve", "teh", "tomorow"}));
    ASSERT_EQ(visits.size(), 3);
    EXPECT_TRUE(visits[0].suggestions.contains(QStringLiteral("receive")));
    EXPECT_EQ(visits[0].suggestions.front(), QStringLiteral("receive"));
    // Each word is shown in its own line, earlier changes made.
    EXPECT_EQ(visits[1].line, QStringLiteral("I will receive teh parcel"));
    // tomorow comes after the newline, so its line holds only the second line of the text.
    EXPECT_EQ(visits[2].line, QStringLiteral("tomorow, I hope."));

    EXPECT_EQ(checked, QStringLiteral("I will receive the parcel\ntomorrow, I hope."));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(spelling.Cancelled());
    EXPECT_EQ(dialogs.modalsShown(), QStringList(3, QStringLiteral("SpellingDialog")));
}

// teh, Zorblax, Quillox and the second Quillox make four dialogs. visits has only three entries,
// since the fourth dialog had no queued answer.
TEST_F(SpellCheckTest, ChangeAllAndIgnoreAllAskOncePerWord) {
    answer("cmd_ChangeAll", QStringLiteral("the"));
    answer("cmd_IgnoreAll");
    answer("cmd_Ignore");
    QString error;
    const QString checked = spelling.SpellCheck(
        QStringLiteral("teh cat, Zorblax and teh dog; Zorblax, Quillox and Quillox"), error);
    EXPECT_EQ(wordsAsked(), (QStringList{"teh", "Zorblax", "Quillox"}));
    EXPECT_EQ(checked,
              QStringLiteral("the cat, Zorblax and the dog; Zorblax, Quillox and Quillox"));
    // Ignore once: the next Quillox is asked again, and nothing answers, which cancels.
    EXPECT_TRUE(spelling.Cancelled());
    EXPECT_EQ(dialogs.modalsShown().size(), 4);
}

// The cancel comes at the second word, so frist is already changed and secnod stays. error stays
// empty because a cancel is not a failure.
TEST_F(SpellCheckTest, CancelKeepsTheChangesMadeBefore) {
    answer("cmd_Change", QStringLiteral("first"));
    answer("cmd_Cancel");
    QString error;
    const QString checked = spelling.SpellCheck(QStringLiteral("frist and secnod"), error);
    EXPECT_EQ(checked, QStringLiteral("first and secnod"));
    EXPECT_TRUE(spelling.Cancelled());
    EXPECT_TRUE(error.isEmpty());
}

// The word is found in the plain text and written back into the rich form, so the colour and bold
// codes around it stay character for character.
TEST_F(SpellCheckTest, RichTextKeepsItsFormatting) {
    answer("cmd_Change", QStringLiteral("receive"));
    const QString rtf = QStringLiteral(
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Tahoma;}}{\\colortbl ;\\red255\\green0\\blue0;}"
        "\\pard\\f0\\fs20 I hope you \\cf1 recieve\\cf0  this {\\b soon}.\\par}");
    QString error;
    const QString checked = spelling.SpellCheck(rtf, error);
    EXPECT_EQ(wordsAsked(), QStringList{"recieve"});
    ASSERT_EQ(visits.size(), 1);
    // The line in the dialog is plain text, without control words or braces.
    EXPECT_EQ(visits[0].line, QStringLiteral("I hope you recieve this soon."));
    EXPECT_EQ(checked, QString(rtf).replace(QStringLiteral("recieve"), QStringLiteral("receive")));
    EXPECT_FALSE(spelling.Cancelled());
}

// An empty text comes back empty and clears error, which held old. The second text has only known
// words, a web address and a ~t marker before and, so nothing is asked.
TEST_F(SpellCheckTest, NothingToAsk) {
    QString error = QStringLiteral("old");
    EXPECT_EQ(spelling.SpellCheck(QString(), error), QString());
    EXPECT_TRUE(error.isEmpty());
    const QString good = QStringLiteral("Happy birthday, see www.exampel.com~tand smile");
    EXPECT_EQ(spelling.SpellCheck(good, error), good);
    EXPECT_TRUE(dialogs.modalsShown().isEmpty());
    EXPECT_FALSE(spelling.Cancelled());
}

// Dictionaries made for the test in a folder of their own.
class DictionaryFolder : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // Copies the en_US pair under another name. The .aff path comes from the .dic path by swapping
    // its last three characters, so en_US.dic becomes en_US.aff.
    void copyEnglishAs(const QString &name) {
        const QString dic =
            SpellDictionary::find(QStringLiteral("en_US"), SpellDictionary::systemFolders());
        ASSERT_FALSE(dic.isEmpty());
        const QString aff = dic.chopped(3) + QStringLiteral("aff");
        ASSERT_TRUE(QFile::copy(dic, dir.filePath(name + QStringLiteral(".dic"))));
        ASSERT_TRUE(QFile::copy(aff, dir.filePath(name + QStringLiteral(".aff"))));
    }
    void write(const QString &name, const QByteArray &content) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
};

// A language counts only when both a .dic and an .aff for it are found. de_DE has only a .dic,
// ja_JP has no files, and an empty folder list finds nothing.
TEST_F(DictionaryFolder, CanSpellCheckOnlyWithADictionaryForTheLanguage) {
    copyEnglishAs(QStringLiteral("en_GB"));
    write(QStringLiteral("de_DE.dic"), "1\nHaus\n"); // no .aff beside it
    const QStringList folders{dir.path()};
    EXPECT_TRUE(cls_SpellCheck(QStringLiteral("en_GB"), folders).CanSpellCheck());
    // Another country of the same language will do.
    EXPECT_TRUE(cls_SpellCheck(QStringLiteral("en_US"), folders).CanSpellCheck());
    EXPECT_FALSE(cls_SpellCheck(QStringLiteral("de_DE"), folders).CanSpellCheck());
    EXPECT_FALSE(cls_SpellCheck(QStringLiteral("ja_JP"), folders).CanSpellCheck());
    EXPECT_FALSE(cls_SpellCheck(QStringLiteral("en_GB"), {}).CanSpellCheck());
    // The interface language is English unless the program runs in its second language.
    EXPECT_EQ(cls_SpellCheck::interfaceLanguage(), QStringLiteral("en_US"));
}

// Two checks that cannot run: xx_XX has both files, made here, and ja_JP has none. Each returns
// the text unchanged, names its language in error, counts as cancelled and opens no dialog.
TEST_F(DictionaryFolder, ACheckThatCannotRunSaysWhyAndKeepsTheText) {
    testing_support::RecordingDialogs dialogs;
    write(QStringLiteral("xx_XX.aff"), "SET ISO8859-2\n");
    write(QStringLiteral("xx_XX.dic"), "1\nslowo\n");
    const QString text = QStringLiteral("Teh text");
    for (const QString &language : {QStringLiteral("xx_XX"), QStringLiteral("ja_JP")}) {
        cls_SpellCheck spelling(language, {dir.path()});
        QString error;
        EXPECT_EQ(spelling.SpellCheck(text, error), text);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_TRUE(error.contains(language)) << error.toStdString();
        EXPECT_TRUE(spelling.Cancelled());
    }
    EXPECT_TRUE(dialogs.modalsShown().isEmpty());
}

} // namespace
