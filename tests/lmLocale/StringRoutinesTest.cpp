/*
 * Tests three string routines. Base64Decode decodes in place or into a named file, with negative
 * results on errors. GetByte reads signed bytes and gives zero outside the string. GetStringLen
 * counts bytes.
 */
#include "lmLocale/lmLocale.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace {

// Text, NUL, file name, NUL: the buffer layout Base64Decode takes.
std::string buffer(const std::string &text, const std::string &file = {}) {
    // Both NULs are explicit so an empty file name still leaves a terminator after the text.
    return text + '\0' + file + '\0';
}

} // namespace

TEST(Base64Decode, DecodesGroupsInPlace) {
    struct Case {
        std::string text;
        std::string bytes;
    };
    // Padding shortens the result and CRLF breaks are skipped. The return value counts decoded
    // bytes, so TWFuTQ gives 3.
    const Case cases[] = {
        {"TWFu", "Man"},
        {"TWE=", "Ma"},
        {"TQ==", "M"},
        {"TWFuTQ", "Man"}, // an incomplete last group gives nothing
        {"TW\r\nFu\r\n", "Man"},
        {"/+/+", "\xff\xef\xfe"},
        {"AP8A", std::string("\0\xff\0", 3)},
        {"", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        std::string data = buffer(c.text);
        // Only the first c.bytes.size() bytes are checked; the rest of the buffer may hold
        // anything.
        ASSERT_EQ(Base64Decode(data.data()), int32_t(c.bytes.size()));
        EXPECT_EQ(data.substr(0, c.bytes.size()), c.bytes);
    }
}

TEST(Base64Decode, ACharacterOutsideTheAlphabetLeavesTheBufferAlone) {
    // Space, tab, !, - and _ are outside the alphabet. The whole buffer must stay unchanged, even
    // when valid groups come before the bad character.
    for (const std::string text : {"TWFuTW!u", "TWFu TWFu", "TWFu\tTWFu", "TWFu-_"}) {
        SCOPED_TRACE(text);
        std::string data = buffer(text);
        const std::string before = data;
        EXPECT_EQ(Base64Decode(data.data()), -1);
        EXPECT_EQ(data, before);
    }
}

TEST(Base64Decode, WritesTheBytesToTheNamedFile) {
    QTemporaryDir dir;
    const std::string out = dir.filePath("out.bin").toStdString();
    std::string data = buffer("SGVs\r\nbG8=", out);
    // The two groups, split by CRLF, give 5 bytes written to the named file.
    ASSERT_EQ(Base64Decode(data.data()), 5);
    QFile file(QString::fromStdString(out));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "Hello");

    std::string unmade = buffer("SGVsbG8=", dir.filePath("no/such/out.bin").toStdString());
    // The result is -2 when the file cannot be created and -3 when writing fails, as it always
    // does on /dev/full.
    EXPECT_EQ(Base64Decode(unmade.data()), -2);
    std::string full = buffer("SGVsbG8=", "/dev/full");
    EXPECT_EQ(Base64Decode(full.data()), -3);
}

TEST(GetByte, SignExtendsAndAnswersZeroOutsideTheString) {
    struct Case {
        const char *text;
        int32_t index;
        int16_t value;
    };
    // The byte is read as a signed char and widened, so 0xe0 gives -32. An index at or past the
    // end, a negative index, or a null string gives 0.
    const Case cases[] = {
        {"\xe0"
         "abc",
         0, -32},
        {"\x80", 0, -128},
        {"\xff", 0, -1},
        {"\x7f", 0, 127},
        {"abc", 2, 'c'},
        {"abc", 3, 0},
        {"abc", -1, 0},
        {nullptr, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(GetByte(c.index, c.text), c.value);
    }
}

TEST(GetStringLen, CountsBytes) {
    // Multi-byte UTF-8 characters count once per byte, making six here; null counts as 0.
    EXPECT_EQ(GetStringLen("h\xc3\xa9llo"), 6);
    EXPECT_EQ(GetStringLen(""), 0);
    EXPECT_EQ(GetStringLen(nullptr), 0);
}
