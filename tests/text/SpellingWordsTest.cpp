/*
 * Checks spellingwords::next, which finds the next word to check from a given position, and
 * spellingwords::around, which gives the line round a word, cut to a length when asked.
 */
#include "text/SpellingWords.h"

#include "TextTestSupport.h"

namespace {

// Walks the text word by word; each search starts at the end of the last word found and stops when
// next returns nothing.
QStringList wordsOf(const QString &text) {
    QStringList words;
    qsizetype from = 0;
    while (const auto word = spellingwords::next(text, from)) {
        words << text.mid(word->start, word->length);
        from = word->start + word->length;
    }
    return words;
}

struct WordsCase {
    const char *text;
    QStringList words;
};

class SpellingWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(SpellingWords, FindsTheWordsToCheck) {
    EXPECT_EQ(wordsOf(QString::fromUtf8(GetParam().text)), GetParam().words);
}

// From these cases: an apostrophe inside a word keeps it whole while quotes round it are dropped.
// ~t and ~n split words, hyphens split words, and web addresses, mail addresses and anything with
// a digit are skipped.
INSTANTIATE_TEST_SUITE_P(
    Texts, SpellingWords,
    ::testing::Values(
        WordsCase{"Happy birthday, Anna!", {"Happy", "birthday", "Anna"}},
        WordsCase{"don't 'quoted' dogs' rock’n’roll", {"don't", "quoted", "dogs", "rock’n’roll"}},
        WordsCase{"Frame one~tFrame two~nLine", {"Frame", "one", "Frame", "two", "Line"}},
        WordsCase{"See www.exampel.com or http://exampel.org/pagge now", {"See", "or", "now"}},
        WordsCase{"Write to anna@exampel.com today", {"Write", "to", "today"}},
        WordsCase{"mp3 3rd 2024 x86", {}},
        WordsCase{"well-known café naïve", {"well", "known", "café", "naïve"}}, WordsCase{"", {}},
        WordsCase{"  \n\t ", {}}));

TEST(SpellingWordsExcerpt, TheLineAroundTheWord) {
    const QString text = QStringLiteral("First line\nA wrod here\nLast");
    // The second line starts at offset 11, since First line plus its newline takes 11 characters.
    // Offset 13 is therefore the w of wrod, the first word found from there.
    const auto word = spellingwords::next(text, 13);
    ASSERT_TRUE(word);
    const spellingwords::Excerpt excerpt = spellingwords::around(text, *word);
    EXPECT_EQ(excerpt.text, QStringLiteral("A wrod here"));
    EXPECT_EQ(text.mid(word->start, word->length), QStringLiteral("wrod"));
    EXPECT_EQ(excerpt.text.mid(word->start - excerpt.start, 4), QStringLiteral("wrod"));

    // A long line is cut round the word.
    const QString longLine =
        QString(200, QLatin1Char('a')) + QStringLiteral(" wrod ") + QString(200, QLatin1Char('b'));
    // The word starts at 201, after 200 letters a and a blank. cut.start maps text offsets into
    // the excerpt.
    const spellingwords::Word inLong{201, 4};
    const spellingwords::Excerpt cut = spellingwords::around(longLine, inLong, 40);
    EXPECT_LE(cut.text.size(), 40);
    EXPECT_EQ(cut.text.mid(inLong.start - cut.start, 4), QStringLiteral("wrod"));
}

} // namespace
