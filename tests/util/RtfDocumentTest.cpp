/*
 * Checks rich text both ways: a QTextDocument written by RtfWriter must read back through
 * RtfDocumentReader with the same text and formatting, and foreign rich text must keep its text.
 * describe flattens a document into comparable lines: one per block with alignment, spacing and
 * list membership, and one per run with font, size, style flags and colour. sampleDocument builds
 * a document with several alignments, margins, styles, colours, non-ASCII text, a non-ASCII font
 * name, a tab and a two-item bullet list. Other tests read a letter saved by another word
 * processor, parameterised foreign snippets, and text that is not rich text at all.
 */
#include "util/RtfDocumentReader.h"
#include "util/RtfWriter.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>

namespace {

// Passed to both the writer and the reader, so sizes are converted by the same factor in both
// directions.
constexpr double TwipsPerPixel = 15;

// One stretch of text with one character format. The trailing flags default to off, so each case
// lists only what it sets.
struct Run {
    Run(QString text, QString family, double size, bool bold = false, bool italic = false,
        bool underline = false, bool strike = false, QColor color = QColor())
        : text(std::move(text)), family(std::move(family)), size(size), bold(bold), italic(italic),
          underline(underline), strike(strike), color(color) {}
    QString text;
    QString family;
    double size;
    bool bold;
    bool italic;
    bool underline;
    bool strike;
    QColor color; // invalid: automatic
};

// The weight is always set explicitly to Bold or Normal. A foreground is set only for a valid
// colour, so describe reports the other runs as "auto".
QTextCharFormat formatOf(const Run &run) {
    QTextCharFormat format;
    format.setFontFamilies({run.family});
    format.setFontPointSize(run.size);
    format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(run.italic);
    format.setFontUnderline(run.underline);
    format.setFontStrikeOut(run.strike);
    if (run.color.isValid()) format.setForeground(run.color);
    return format;
}

// What a reader keeps of a document: per block its text, alignment, spacing and list, and
// per run its text and character format.
QStringList describe(const QTextDocument &document) {
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        // Masked to the horizontal bits, so only left, centre, right and justify are compared.
        lines.append(QStringLiteral("block align=%1 before=%2 after=%3 bullet=%4")
                         .arg(int(format.alignment() & Qt::AlignHorizontal_Mask))
                         .arg(format.topMargin())
                         .arg(format.bottomMargin())
                         .arg(block.textList() != nullptr));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat c = fragment.charFormat();
            // Only the first font family is compared. Any weight from DemiBold up counts as bold.
            // A foreground of NoBrush means no colour was set and prints as "auto"; otherwise the
            // colour prints as a hex name.
            lines.append(QStringLiteral("  '%1' %2 %3 b%4 i%5 u%6 s%7 %8")
                             .arg(fragment.text(), c.fontFamilies().toStringList().value(0))
                             .arg(c.fontPointSize())
                             .arg(c.fontWeight() >= QFont::DemiBold)
                             .arg(c.fontItalic())
                             .arg(c.fontUnderline())
                             .arg(c.fontStrikeOut())
                             .arg(c.foreground().style() == Qt::NoBrush
                                      ? QStringLiteral("auto")
                                      : c.foreground().color().name()));
        }
    }
    return lines;
}

QTextDocument *sampleDocument() {
    // The caller owns the returned document; the tests hold it in a unique_ptr.
    auto *document = new QTextDocument;
    document->setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    QTextCursor cursor(document);
    auto paragraph = [&](Qt::Alignment alignment, double before, double after,
                         const QList<Run> &runs, bool first = false) {
        // The first paragraph fills the block an empty document already has, and each later one
        // starts a new block.
        if (!first) cursor.insertBlock();
        QTextBlockFormat format;
        format.setAlignment(alignment);
        format.setTopMargin(before);
        format.setBottomMargin(after);
        cursor.setBlockFormat(format);
        for (const Run &run : runs)
            cursor.insertText(run.text, formatOf(run));
    };
    // This gives blocks 0 to 3, then the two bullets as blocks 4 and 5, then "After the list" as
    // block 6; the list test relies on these numbers.
    paragraph(Qt::AlignHCenter, 0, 12,
              {{QStringLiteral("Happy Birthday"), QStringLiteral("DejaVu Serif"), 20, true}}, true);
    paragraph(
        Qt::AlignLeft, 4, 4,
        {{QStringLiteral("Plain, "), QStringLiteral("DejaVu Sans"), 11},
         {QStringLiteral("italic, "), QStringLiteral("DejaVu Sans"), 11, false, true},
         {QStringLiteral("underlined, "), QStringLiteral("DejaVu Sans"), 11, false, false, true},
         {QStringLiteral("struck"), QStringLiteral("DejaVu Sans"), 11, false, false, false, true},
         {QStringLiteral(" and red {braces} \\ back"), QStringLiteral("DejaVu Sans Mono"), 10.5,
          true, true, false, false, QColor(200, 0, 0)}});
    paragraph(Qt::AlignRight, 0, 0,
              {{QStringLiteral("Grüße – café ★"), QStringLiteral("DejaVu Sans"), 14, false, false,
                false, false, QColor(0, 128, 64)}});
    paragraph(Qt::AlignJustify, 0, 0,
              {{QStringLiteral("Tab\there"), QStringLiteral("DejaVu Sans"), 9},
               // A font whose name is not ASCII keeps its name.
               {QStringLiteral(" 明朝"), QStringLiteral("ＭＳ 明朝"), 9}});
    paragraph(Qt::AlignLeft, 0, 0,
              {{QStringLiteral("First bullet"), QStringLiteral("DejaVu Sans"), 12}});
    // Turns the "First bullet" block into a disc list; the block inserted next joins the same
    // list.
    cursor.createList(QTextListFormat::ListDisc);
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("Second bullet"),
                      formatOf(Run(QString(), QStringLiteral("DejaVu Sans"), 12)));
    // A plain paragraph after the list leaves it.
    cursor.insertBlock();
    QTextBlockFormat plain;
    cursor.setBlockFormat(plain);
    // Takes the new plain block out of the list it inherited from the bullet before it.
    if (QTextList *list = cursor.currentList()) list->remove(cursor.block());
    cursor.insertText(QStringLiteral("After the list"),
                      formatOf(Run(QString(), QStringLiteral("DejaVu Sans"), 12)));
    return document;
}

TEST(Rtf, WrittenDocumentReadsBackWithTheSameFormatting) {
    std::unique_ptr<QTextDocument> original(sampleDocument());
    const QString rtf = RtfWriter::write(*original, TwipsPerPixel);
    // Every non-ASCII character, as in "Grüße" and the font name, must leave the writer as an
    // escape.
    for (const QChar c : rtf)
        ASSERT_LT(c.unicode(), 128) << "rich text is plain ASCII";

    QTextDocument copy;
    // Both documents use the same default font, so properties neither of them sets compare equal.
    copy.setDefaultFont(original->defaultFont()); // the same editor's font on both sides
    ASSERT_TRUE(RtfDocumentReader::read(rtf, copy, TwipsPerPixel));
    EXPECT_EQ(describe(copy), describe(*original)) << rtf.toStdString();
    // Writing the copy again gives the same text: nothing drifts from save to save.
    EXPECT_EQ(RtfWriter::write(copy, TwipsPerPixel), rtf);
}

TEST(Rtf, BulletParagraphsStayInOneListAndTheNextParagraphLeavesIt) {
    std::unique_ptr<QTextDocument> original(sampleDocument());
    QTextDocument copy;
    RtfDocumentReader::read(RtfWriter::write(*original, TwipsPerPixel), copy, TwipsPerPixel);
    // Blocks 4 and 5 are the bullets and block 6 is the plain paragraph after them.
    const QTextBlock first = copy.findBlockByNumber(4);
    const QTextBlock second = copy.findBlockByNumber(5);
    ASSERT_TRUE(first.textList());
    EXPECT_EQ(first.textList(), second.textList());
    EXPECT_EQ(first.textList()->format().style(), QTextListFormat::ListDisc);
    EXPECT_FALSE(copy.findBlockByNumber(6).textList());
}

// Gives the colour of the first run containing the text, or an empty string if there is none.
QString fragmentColor(const QTextDocument &document, const QString &text) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(text))
                return it.fragment().charFormat().foreground().color().name();
    return {};
}

// Matches the whole run text. If none matches, it records a failure and returns an empty format so
// the test can continue.
QTextCharFormat fragmentFormat(const QTextDocument &document, const QString &text) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().text() == text) return it.fragment().charFormat();
    ADD_FAILURE() << "no run " << text.toStdString();
    return {};
}

// A letter saved as rich text by LibreOffice Writer on this machine (from the HTML beside
// it): style sheet, list tables, page styles and generator are skipped, the text and its
// formatting stay.
TEST(Rtf, LibreOfficeLetterOpensWithItsTextAndFormatting) {
    // The file is read as Latin-1, which maps each byte to one character and leaves escapes for
    // the reader to decode.
    QFile file(QStringLiteral(QUILLO_UTIL_TEST_DATA "/libreoffice_garden_party.rtf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QTextDocument document;
    ASSERT_TRUE(
        RtfDocumentReader::read(QString::fromLatin1(file.readAll()), document, TwipsPerPixel));

    QStringList paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (!block.text().isEmpty()) paragraphs.append(block.text());
    EXPECT_EQ(paragraphs,
              QStringList({QStringLiteral("Garden Party"),
                           QStringLiteral("Dear friends, you are warmly invited to our summer "
                                          "garden party. The old new date is Saturday."),
                           QStringLiteral("Bring a chair"),
                           QStringLiteral("Bring a smile – café au lait included"),
                           QStringLiteral("Anna & Bert")}));

    EXPECT_EQ(document.findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_EQ(document.findBlockByNumber(4).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_TRUE(document.findBlockByNumber(2).textList());
    EXPECT_EQ(document.findBlockByNumber(2).textList(), document.findBlockByNumber(3).textList());
    EXPECT_FALSE(document.findBlockByNumber(1).textList());

    const QTextCharFormat title = fragmentFormat(document, QStringLiteral("Garden Party"));
    EXPECT_EQ(title.fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(title.fontPointSize(), 18);
    EXPECT_GE(title.fontWeight(), QFont::Bold);
    EXPECT_TRUE(fragmentFormat(document, QStringLiteral("warmly")).fontItalic());
    EXPECT_TRUE(fragmentFormat(document, QStringLiteral("summer")).fontUnderline());
    EXPECT_TRUE(fragmentFormat(document, QStringLiteral("old")).fontStrikeOut());
    // Only the word's colour is checked, as a hex name.
    EXPECT_EQ(fragmentColor(document, QStringLiteral("Saturday")), QStringLiteral("#c00000"));
}

struct ForeignCase {
    const char *name;
    const char *rtf;
    const char *text;
};

class ForeignRtf : public ::testing::TestWithParam<ForeignCase> {};

// Texts as other writers make them: whatever this reader does not know is skipped.
TEST_P(ForeignRtf, KeepsTheText) {
    QTextDocument document;
    ASSERT_TRUE(
        RtfDocumentReader::read(QString::fromLatin1(GetParam().rtf), document, TwipsPerPixel));
    EXPECT_EQ(document.toPlainText(), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Rtf, ForeignRtf,
    ::testing::Values(
        ForeignCase{"UnknownIgnorableDestination",
                    "{\\rtf1\\ansi{\\*\\shpinst{\\sp{\\sn fill}}hidden}Visible\\par}", "Visible\n"},
        ForeignCase{"UnknownControlWords", "{\\rtf1\\ansi\\foo123\\bar Hello \\baz-4 world}",
                    "Hello world"},
        ForeignCase{"CodePageBytes", "{\\rtf1\\ansi\\ansicpg1252 caf\\'e9 \\'93quoted\\'94}",
                    "café “quoted”"},
        ForeignCase{"UnicodeWithTwoFallbacks", "{\\rtf1\\uc2 a\\u8364\\'80\\'80 b}", "a€ b"},
        ForeignCase{"EscapesAndSymbols", "{\\rtf1 a\\{b\\}c\\\\d\\~e\\tab f\\line g}",
                    "a{b}c\\d e\tf\ng"},
        ForeignCase{"InfoAndPicturesSkipped",
                    "{\\rtf1{\\info{\\title T}{\\author A}}{\\pict\\pngblip 89504e47}Text}",
                    "Text"},
        ForeignCase{"BinaryDataIsNoText", "{\\rtf1 a{\\pict\\bin4 b}c}d}e}", "ae"},
        ForeignCase{"FontCharsetBytes",
                    "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 Arial Cyr;}}"
                    "\\f0 caf\\'e9 {\\f1 \\'cf\\'f0\\'e8}}",
                    "café При"},
        ForeignCase{"FieldKeepsItsResult",
                    "{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt Link}}}", "Link"}),
    [](const ::testing::TestParamInfo<ForeignCase> &info) { return info.param.name; });

TEST(Rtf, TextThatIsNotRichTextIsRefused) {
    QTextDocument document;
    document.setPlainText(QStringLiteral("old"));
    // Text without the rich-text header is refused, and the document is cleared: its old text is
    // gone.
    EXPECT_FALSE(RtfDocumentReader::read(QStringLiteral("just words"), document, TwipsPerPixel));
    EXPECT_TRUE(document.isEmpty());
}

} // namespace
