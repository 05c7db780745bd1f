/*
 * Tests of the static text helpers in cls_string: cutting tokens off the front of a text, 1-based
 * searching, replacing every occurrence, collapsing blanks, stripping enclosing quotes, shifting
 * character codes and measuring the encoded length.
 */
#include "util/cls_string.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace {

// Each call cuts the first token and its delimiter off the text, so a trailing delimiter leaves
// the text empty and the loop stops without an empty last token.
TEST(String, TokensInOrderWithoutAnEmptyLastOne) {
    QString text = "one\ttwo\tthree\t";
    QStringList tokens;
    while (!text.isEmpty())
        tokens.append(cls_string::of_GetNextToken(text, "\t"));
    EXPECT_EQ(tokens, QStringList({"one", "two", "three"}));

    // Without case, the earliest occurrence in either case ends the token; with case, "aXbxc"
    // splits at the lower-case x. A missing delimiter returns the whole text and empties the rest.
    const struct {
        const char *text;
        const char *delimiter;
        bool caseSensitive;
        const char *token;
        const char *rest;
    } cases[] = {
        {"aXbxc", "x", false, "a", "bxc"}, // the upper-case occurrence comes first
        {"abXc", "x", false, "ab", "c"},
        {"alphaANDbeta", "and", false, "alpha", "beta"},
        {"aXbxc", "x", true, "aXb", "c"},
        {"no delimiter", ";", false, "no delimiter", ""},
        {"a;;b", ";;", false, "a", "b"},
        {";lead", ";", false, "", "lead"},
        {"kept whole", "", false, "kept whole", ""}, // an empty delimiter never loops
        {"", ";", false, "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        QString rest = c.text;
        EXPECT_EQ(cls_string::of_GetNextTokenEx(rest, c.delimiter, c.caseSensitive), c.token);
        EXPECT_EQ(rest, c.rest);
    }
}

TEST(String, FindAndReplace) {
    // Positions are 1-based, with 0 for not found: the W of "World" is the seventh character.
    EXPECT_EQ(cls_string::of_Find("Hello World", "world", false), 7);
    EXPECT_EQ(cls_string::of_Find("Hello World", "world", true), 0);
    EXPECT_EQ(cls_string::of_Find("Hello", "H", true), 1);
    EXPECT_EQ(cls_string::of_Find("Hello", "z", false), 0);

    const struct {
        const char *text;
        const char *find;
        const char *replacement;
        bool caseSensitive;
        const char *result;
    } cases[] = {
        {"aaa", "aa", "X", false, "Xa"},
        {"Path\\To\\File", "\\", "/", false, "Path/To/File"},
        {"One one ONE", "one", "1", false, "1 1 1"},
        {"One one ONE", "one", "1", true, "One 1 ONE"},
        {"abc", "", "X", false, "abc"},
        {"", "a", "X", false, ""},
        {"abab", "ab", "abab", false, "abababab"},
    };
    // Matches are taken left to right without overlap ("aaa" gives "Xa"), and inserted text is not
    // searched again, so replacing "ab" with "abab" ends instead of repeating forever.
    for (const auto &c : cases)
        EXPECT_EQ(cls_string::of_GlobalReplace(c.text, c.find, c.replacement, c.caseSensitive),
                  c.result)
            << c.text << " / " << c.find;
}

TEST(String, BlanksQuotesOffsetsAndLengths) {
    // Runs of blanks and TABs become one blank and the ends are trimmed; line feeds count as text.
    EXPECT_EQ(cls_string::of_RemoveWhiteSpace("\t  a\tb  \t"), "a b");
    EXPECT_EQ(cls_string::of_RemoveWhiteSpace("a\nb \n"), "a\nb \n") << "only blanks and TABs";
    EXPECT_EQ(cls_string::of_RemoveWhiteSpace(" \t "), "");

    // A quote is removed only when the text both starts and ends with one; a lone quote counts as
    // just one end and stays.
    const std::pair<const char *, const char *> quotes[] = {
        {"\"quoted\"", "quoted"},
        {"\"start only", "\"start only"},
        {"end only\"", "end only\""},
        {"\"\"", ""},
        {"\"", "\""},
        {"plain", "plain"},
    };
    for (const auto &[text, result] : quotes)
        EXPECT_EQ(cls_string::of_RemoveDoubleQuote(text), result) << text;

    // Each character code is shifted and wraps around 16 bits: 0xFFFF plus 2 gives 1, and minus 2
    // brings it back.
    EXPECT_EQ(cls_string::of_AddOffset("HAL", 1), "IBM");
    EXPECT_EQ(cls_string::of_AddOffset("IBM", -1), "HAL");
    const QString wrapped = cls_string::of_AddOffset(QString(QChar(0xFFFF)), 2);
    EXPECT_EQ(wrapped, QString(QChar(1)));
    EXPECT_EQ(cls_string::of_AddOffset(wrapped, -2), QString(QChar(0xFFFF)));

    // Bytes are counted, not characters: é takes two bytes in UTF-8 and € three, giving 5.
    EXPECT_EQ(cls_string::of_GetStringLen("abc"), 3);
    EXPECT_EQ(cls_string::of_GetStringLen("é€"), 5);
    EXPECT_EQ(cls_string::of_GetStringLen(""), 0);
}

} // namespace
