/*
 * Checks the double-byte helpers of the Japanese locale: lead-byte tests and signed 16-bit codes
 * in cls_LocalDoubleByte, and conversion to JIS bytes through cls_LocalJIS with the shipped
 * tables. It also checks the order and form of those tables, behaviour when a table file is
 * missing, and the table file format read by LocaleTable.
 */
#include "locale/cls_LocalConvertHalfKatakana.h"
#include "locale/cls_LocalConvertKanji3.h"
#include "locale/cls_LocalDoubleByte.h"
#include "locale/cls_LocalJIS.h"
#include "locale/LocaleTable.h"

#include "RecordingMessageBox.h"
#include "TempHome.h"

#include <gtest/gtest.h>

namespace {

QString japaneseTable(const char *name) {
    return testing_support::sourceResources() + "/Locale/Japanese/" + name;
}

} // namespace

TEST(DoubleByte, CodesOfTheCodePage) {
    using D = cls_LocalDoubleByte;
    // As single bytes, lead bytes run from 0x81 to 0x9F and from 0xE0 to 0xFC; each end is tested
    // against the codes just outside it.
    for (int lead : {0x81, 0x9F, 0xE0, 0xFC})
        EXPECT_TRUE(D::of_IsDoubleByte(lead, true)) << lead;
    for (int other : {0x41, 0x80, 0xA0, 0xDF, 0xFD})
        EXPECT_FALSE(D::of_IsDoubleByte(other, true));
    // With false the value is a whole code, judged by its high byte.
    EXPECT_TRUE(D::of_IsDoubleByte(0x8140, false));
    EXPECT_TRUE(D::of_IsDoubleByte(int16_t(0xFA40), false)) << "negative codes are lead bytes too";
    EXPECT_FALSE(D::of_IsDoubleByte(65, false));

    // Codes are signed 16-bit: 0x8140 is 33088, and minus 65536 gives -32448; 0xFA40 gives -1472
    // in the same way.
    EXPECT_EQ(D::of_SingleByteStrToDoubleByte("8140"), -32448);
    EXPECT_EQ(D::of_SingleByteStrToDoubleByte("zz41"), 0x41) << "unreadable parts count as 0";
    EXPECT_EQ(D::of_SingleByteToDoubleByte(0xFA, 0x40), -1472);
    int low = 0;
    // The high byte is returned and the low byte goes into low; a single-byte code has high byte
    // 0.
    EXPECT_EQ(D::of_DoubleByteToSingleByte(-1472, low), 0xFA);
    EXPECT_EQ(low, 0x40);
    EXPECT_EQ(D::of_DoubleByteToSingleByte(65, low), 0);
    EXPECT_EQ(low, 65);

    // Codes come from the real converter, signed for double-byte characters.
    EXPECT_EQ(D::of_CharCode("A"), 65);
    EXPECT_EQ(D::of_CharCode(QString::fromUtf8("あ")), int16_t(0x82A0));
    // Half-width katakana are single bytes, so their codes stay positive.
    EXPECT_EQ(D::of_CharCode(QString::fromUtf8("ｶ")), 0xB6);
    EXPECT_EQ(D::of_CharCode(QString::fromUtf8("ⅰ")), -1472);
    EXPECT_EQ(D::of_CharCode(QString::fromUtf8("😀")), '?') << "no code in the code page";

    // A high byte means 128 or more, or any negative code.
    EXPECT_TRUE(D::of_HasHighByte(0xB6));
    EXPECT_TRUE(D::of_HasHighByte(-1472));
    EXPECT_FALSE(D::of_HasHighByte(127));
    EXPECT_FALSE(D::of_StringHasHighByte("plain ascii"));
    EXPECT_TRUE(D::of_StringHasHighByte(QString::fromUtf8("mail ﾒｰﾙ")));
}

TEST(DoubleByte, ShiftJisToJisTable) {
    testing_support::RecordingMessageBox boxes;
    // No box shows that both table files were read.
    const cls_LocalJIS jis(japaneseTable("__Katakana.txt"), japaneseTable("__Kanji3.txt"));
    EXPECT_TRUE(boxes.shown().isEmpty());
    const struct {
        const char *text;
        const char *hex;
    } cases[] = {
        {"Hi!", "486921"},
        {"\xE3\x80\x80", "2121"}, // 0x8140, ideographic space
        {"ぁ", "2421"},           // 0x829F
        {"÷", "2160"},            // 0x8180
        {"漢字", "34413b7a"},
        {"ｱ", "2522"},  // half-width katakana
        {"ｶﾞ", "252c"}, // with the voiced mark: one character
        {"ﾊﾟ", "2551"}, // with the semi-voiced mark
        {"ｳﾞｨ", "25742523"},
        {"ⅰ", "7c71"},              // extended 0xFA40 remapped to 0xEEEF
        {"纊", "7921"},             // extended 0xFA5C remapped to 0xED40
        {"Aｶﾞ漢b", "41252c344162"}, // mixed run
    };
    // Output bytes are compared as lowercase hex; ASCII passes through as its own byte, and JIS
    // pairs follow with nothing between them.
    for (const auto &c : cases)
        EXPECT_EQ(jis.of_ShiftJis2Jis(QString::fromUtf8(c.text)).toHex(), QByteArray(c.hex))
            << c.text;
}

TEST(DoubleByte, ShippedTablesAreUsable) {
    // Every extended-kanji range starts at an extended code, in ascending order, or a
    // look-up would pick the wrong range.
    LocaleTable kanji(true);
    ASSERT_EQ(kanji.Load(japaneseTable("__Kanji3.txt")), 0);
    int previous = 0xFA3F;
    for (const auto &[key, value] : kanji.entries()) {
        // Masking with 0xFFFF turns the signed code back into 0 to 65535, so -1472 becomes 0xFA40,
        // just above the 0xFA3F start.
        const int start = cls_LocalDoubleByte::of_CharCode(key) & 0xFFFF;
        EXPECT_GT(start, previous) << key.toStdString();
        previous = start;
        bool ok = false;
        // Each value must be four hex digits.
        value.toInt(&ok, 16);
        EXPECT_TRUE(ok && value.size() == 4) << value.toStdString();
    }
    const cls_LocalConvertHalfKatakana katakana(japaneseTable("__Katakana.txt"));
    // Every half-width katakana, alone or with a mark, has a full-width form.
    for (char16_t c = 0xFF61; c <= 0xFF9F; ++c)
        for (const QString &mark : {QString(), QString(QChar(0xFF9E)), QString(QChar(0xFF9F))}) {
            const QString full = katakana.of_Convert(QChar(c) + mark);
            EXPECT_FALSE(full.isEmpty()) << int(c);
            // ...that the code page, and so the mail's JIS, can carry.
            for (const QChar character : full)
                EXPECT_NE(cls_LocalDoubleByte::of_CharCode(character), '?') << int(c);
        }
    EXPECT_EQ(katakana.of_Convert(QString::fromUtf8("ｱﾞ")), QString::fromUtf8("ア゛"))
        << "a mark that cannot combine stays a mark";
    EXPECT_EQ(katakana.of_Convert(QString::fromUtf8("ﾃﾞｰﾀ ok")), QString::fromUtf8("データ ok"));
}

TEST(DoubleByte, MissingTablesAreReportedAndDegrade) {
    testing_support::RecordingMessageBox boxes;
    const cls_LocalConvertHalfKatakana katakana("/nonexistent/__Katakana.txt");
    const cls_LocalConvertKanji3 kanji("/nonexistent/__Kanji3.txt");
    // Each missing table shows its own msg_FailedToOpenFile box.
    EXPECT_EQ(boxes.keys(), QStringList({"msg_FailedToOpenFile", "msg_FailedToOpenFile"}));
    EXPECT_EQ(katakana.of_Convert(QString::fromUtf8("aｶﾞb")), "ab") << "katakana dropped";
    // Without a table, an extended code comes back as its own signed code, and a code below the
    // extended range comes back as 0.
    EXPECT_EQ(kanji.of_Convert(QString::fromUtf8("ⅰ")), -1472) << "codes pass unchanged";
    EXPECT_EQ(kanji.of_Convert(QString::fromUtf8("漢")), 0) << "below the extended codes";
}

TEST(DoubleByte, TableFileFormat) {
    testing_support::TempHome home(false);
    // Keys are trimmed and stored in lower case. Tabs inside a value become blanks and the value
    // is trimmed. Empty lines are skipped, and a line with no tab gives an empty value.
    const QString file = home.write("t.txt", "  Zebra\tシマ\tウマ \r\n\r\nApple\t\nlone\n");
    LocaleTable table;
    ASSERT_EQ(table.Load(file), 0);
    ASSERT_NE(table.find("ZEBRA"), nullptr);
    EXPECT_EQ(*table.find("zebra"), QString::fromUtf8("シマ ウマ"))
        << "tabs in a value become blanks";
    ASSERT_NE(table.find("lone"), nullptr);
    EXPECT_TRUE(table.find("lone")->isEmpty());
    EXPECT_EQ(table.find("app"), nullptr) << "exact matches only";
    // Entries come sorted by key, so apple comes before lone and zebra.
    EXPECT_EQ(table.entries().front().first, "apple") << "sorted";
}
