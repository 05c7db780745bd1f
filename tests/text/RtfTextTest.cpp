/*
 * Checks RtfText, which reads the running text out of rich text and replaces a span of that text
 * in place, and RtfReader's test for whether a string is rich text. The cases cover font and
 * colour tables, code-page and Unicode escapes, hidden destinations, binary data and damaged
 * input. Each replacement is checked on both the rewritten rich text and its plain text.
 */
#include "text/RtfText.h"
#include "util/RtfReader.h"

#include "TextTestSupport.h"

namespace {

// A rich text as a word processor writes it: tables of fonts and colours, a generator
// note, and running text with formatting changes.
const QString kLetter = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1 Times New Roman;}}"
    "{\\colortbl ;\\red255\\green0\\blue0;}{\\*\\generator Writer 1.0;}"
    "\\viewkind4\\uc1\\pard\\f0\\fs20 Dear {\\b Anna},\\par\n"
    "I hope you \\cf1 recieve\\cf0  this\\tab soon.\\par\n"
    "Caf\\'e9 na\\u239?ve \\{braces\\}\\par\n}");

TEST(RtfText, ReadsTheRunningTextOnly) {
    const RtfText rtf(kLetter);
    EXPECT_EQ(rtf.plainText(), QStringLiteral("Dear Anna,\nI hope you recieve this\tsoon.\n"
                                              "Café naïve {braces}\n"));
    EXPECT_TRUE(RtfReader::looksLikeRtf(kLetter));
    // The keyword is matched without regard to case, as the upper-case RTF1 shows.
    EXPECT_TRUE(RtfReader::looksLikeRtf(QStringLiteral("{\\RTF1 x}")));
    EXPECT_FALSE(RtfReader::looksLikeRtf(QStringLiteral("Dear Anna")));
}

struct ReplaceCase {
    const char *name;
    QString rtf;
    QString word;
    QString replacement;
    QString expectedRtf;
};

class RtfReplace : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(RtfReplace, ChangesOnlyTheWord) {
    const ReplaceCase &c = GetParam();
    RtfText rtf(c.rtf);
    // The position is found in the plain text, so replace takes plain-text offset and length, not
    // offsets into the rich text.
    const qsizetype at = rtf.plainText().indexOf(c.word);
    ASSERT_GE(at, 0) << c.name;
    const QString plainBefore = rtf.plainText();
    rtf.replace(at, c.word.size(), c.replacement);
    EXPECT_EQ(rtf.rtf(), c.expectedRtf) << c.name;
    // The plain text after replace must equal the same edit made on the old plain text, so nothing
    // beside the word may change.
    EXPECT_EQ(rtf.plainText(), QString(plainBefore).replace(at, c.word.size(), c.replacement))
        << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfReplace,
    ::testing::Values(
        ReplaceCase{"word in one run", QStringLiteral("{\\rtf1 I \\cf1 recieve\\cf0  it}"),
                    QStringLiteral("recieve"), QStringLiteral("receive"),
                    QStringLiteral("{\\rtf1 I \\cf1 receive\\cf0  it}")},
        // The bold part of the word is dropped; the new word takes the first letter's look.
        ReplaceCase{"formatting inside the word", QStringLiteral("{\\rtf1 re{\\b ciev}e it}"),
                    QStringLiteral("recieve"), QStringLiteral("receive"),
                    QStringLiteral("{\\rtf1 receive{\\b } it}")},
        ReplaceCase{"characters of the code page", QStringLiteral("{\\rtf1 Caf\\'e9s}"),
                    QStringLiteral("Cafés"), QStringLiteral("Cafes"),
                    QStringLiteral("{\\rtf1 Cafes}")},
        ReplaceCase{"new text beyond ASCII", QStringLiteral("{\\rtf1\\uc0 naive x}"),
                    QStringLiteral("naive"), QStringLiteral("naïve"),
                    QStringLiteral("{\\rtf1\\uc0 na{\\uc1\\u239?}ve x}")},
        ReplaceCase{"control word without a blank before the word",
                    QStringLiteral("{\\rtf1 a\\tab\\'e9t\\'e9 b}"), QStringLiteral("été"),
                    QStringLiteral("summer"), QStringLiteral("{\\rtf1 a\\tab summer b}")},
        ReplaceCase{"braces and backslashes are escaped", QStringLiteral("{\\rtf1 x teh y}"),
                    QStringLiteral("teh"), QStringLiteral("{a\\b}"),
                    QStringLiteral("{\\rtf1 x \\{a\\\\b\\} y}")},
        ReplaceCase{"Unicode escape with its fallback",
                    QStringLiteral("{\\rtf1 na\\u239\\'3fve ok}"), QStringLiteral("naïve"),
                    QStringLiteral("naive"), QStringLiteral("{\\rtf1 naive ok}")},
        // Bytes are read in the code page of their font's character set.
        ReplaceCase{
            "bytes of a Cyrillic font",
            QStringLiteral("{\\rtf1{\\fonttbl{\\f0\\fcharset204 Arial Cyr;}}\\f0 "
                           "\\'cf\\'f0\\'e8\\'e2\\'e5\\'f2 world}"),
            QStringLiteral("Привет"), QStringLiteral("Hello"),
            QStringLiteral("{\\rtf1{\\fonttbl{\\f0\\fcharset204 Arial Cyr;}}\\f0 Hello world}")},
        // Two bytes make one character; replacing it replaces both.
        ReplaceCase{"two-byte characters of a Japanese font",
                    QStringLiteral("{\\rtf1{\\fonttbl{\\f0\\fcharset128 Mincho;}}\\f0 "
                                   "\\'82\\'a0\\'82\\'a2 x}"),
                    QStringLiteral("い"), QStringLiteral("う"),
                    QStringLiteral("{\\rtf1{\\fonttbl{\\f0\\fcharset128 Mincho;}}\\f0 "
                                   "\\'82\\'a0{\\uc1\\u12358?} x}")}));

// \bin4 takes the four characters after its blank, }{}x, as data, so that x does not show and
// those braces neither open nor close groups. The info group, the \* destination and the field's
// instruction are dropped, and only the field's result, link, appears.
TEST(RtfText, HiddenDestinationsAndBinaryDataAreSkipped) {
    const RtfText rtf(QStringLiteral(
        "{\\rtf1{\\info{\\title Secret}}{\\*\\unknown words}{\\pict\\bin4 }{}x}Seen {\\field"
        "{\\*\\fldinst HYPERLINK \"http://a\"}{\\fldrslt link}} end}"));
    EXPECT_EQ(rtf.plainText(), QStringLiteral("Seen link end"));
}

TEST(RtfText, DamagedRichTextReadsWhatItCan) {
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("{\\rtf1 open group {\\b bold"), QStringLiteral("open group bold")},
        {QStringLiteral("{\\rtf1 x}}}} y"), QStringLiteral("x y")},
        {QStringLiteral("{\\rtf1 half \\'4"), QStringLiteral("half 4")},
        {QStringLiteral("{\\rtf1 \\u"), QString()},
        {QStringLiteral("{\\rtf1 \\bin999999 z}"), QString()},
        {QStringLiteral("\\"), QString()},
    };
    for (const auto &[damaged, plain] : cases) {
        RtfText rtf(damaged);
        EXPECT_EQ(rtf.plainText(), plain) << damaged.toStdString();
        // Texts that read as empty have nothing to replace; the others check that replace still
        // works on damaged input by swapping the first character for Z.
        if (plain.isEmpty()) continue;
        rtf.replace(0, 1, QStringLiteral("Z"));
        EXPECT_EQ(rtf.plainText(), QStringLiteral("Z") + plain.mid(1)) << damaged.toStdString();
    }
}

} // namespace
