/*
 * Checks that of_Encode gives standard Base64 of a text's UTF-8 bytes. Half-width katakana become
 * full-width first, but only while the shared locale master is localised.
 */
#include "locale/cls_LocalBase64Encode.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"

#include "TempHome.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(Base64Encode, OfTheTextBytes) {
    // Padding follows the byte count: one byte gives two "=", two bytes give one and three give
    // none.
    const std::pair<const char *, const char *> cases[] = {
        {"", ""},
        {"M", "TQ=="},
        {"Ma", "TWE="},
        {"Man", "TWFu"},
        {"pic", "cGlj"},
        {"Grüße", "R3LDvMOfZQ=="},
        {"\xC3\xBF\xC3\xBE", "w7/Dvg=="}, // bytes of 128 and above are not signed
    };
    for (const auto &[text, encoded] : cases)
        EXPECT_EQ(cls_LocalBase64Encode::of_Encode(text), encoded) << text;
    // Long input is not broken into lines.
    EXPECT_FALSE(cls_LocalBase64Encode::of_Encode(QString(100, 'x')).contains('\n'));
}

TEST(Base64Encode, MakesHalfWidthKatakanaFullWidthOnlyWhenLocalised) {
    testing_support::TempHome home; // the shipped katakana table
    const QString halfWidth = QString::fromUtf8("ｶﾞﾒﾗ.gif");
    const QString expected =
        QString::fromLatin1(QString::fromUtf8("ガメラ.gif").toUtf8().toBase64());
    cls_LOCALMaster &master = localization::localeMaster();
    ASSERT_FALSE(master.Localized());
    EXPECT_EQ(cls_LocalBase64Encode::of_Encode(halfWidth),
              QString::fromLatin1(halfWidth.toUtf8().toBase64()));
    master.setLocalized(true);
    EXPECT_EQ(cls_LocalBase64Encode::of_Encode(halfWidth), expected);
    // The master is shared, so it is set back to unlocalised for later tests.
    master.setLocalized(false);
}

} // namespace
