#include "animation/cls_Billboard.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QStringList>

namespace {

// A label as wide as twice the natural width of text, so the text fills half of it.
class BillboardTest : public ::testing::Test {
protected:
    QLabel label;
    cls_Billboard billboard;

    void start(const QString &text, int widthFactor = 2) {
        label.resize(widthFactor * cls_Billboard::naturalWidth(label, text), 20);
        billboard.of_Register(&label);
        billboard.setDisplayText(text);
    }
    QStringList captions(int ticks) {
        QStringList seen;
        for (int i = 0; i < ticks; ++i) {
            billboard.of_Timer();
            seen << label.text();
        }
        return seen;
    }
};

TEST_F(BillboardTest, TypesInThenTurnsRoundThenStartsAgain) {
    const QString text = QStringLiteral("abcdefghij");
    start(text);
    // 10 characters filling half the label: 10 x 0.5 - 2 ticks of typing.
    EXPECT_EQ(billboard.typingLength(), 3);
    EXPECT_TRUE(label.text().isEmpty());
    EXPECT_EQ(label.alignment(), Qt::AlignCenter);

    const QStringList seen = captions(23);
    EXPECT_EQ(seen.mid(0, 3), (QStringList{"a", "ab", "abc"}));
    // From the 4th character on the text turns round with a gap of four blanks.
    EXPECT_EQ(seen[3], QStringLiteral("defghij    abc"));
    EXPECT_EQ(seen[9], QStringLiteral("j    abcdefghi"));
    EXPECT_EQ(seen[10], QStringLiteral("abcdefghij    "));
    EXPECT_EQ(seen[11], QStringLiteral("bcdefghij    a"));
    // The last step shows the gap first, just before the text comes round whole.
    EXPECT_EQ(seen[20], QStringLiteral("    abcdefghij"));
    // The 22nd tick starts again from an empty caption; the next one types again.
    EXPECT_TRUE(seen[21].isEmpty());
    EXPECT_EQ(seen[22], QStringLiteral("a"));
}

TEST_F(BillboardTest, TextWiderThanTheLabelTypesLongerAndShowsItWhole) {
    const QString text = QStringLiteral("Happy birthday");
    start(text, 1);
    // Filling the label exactly: length - 2 ticks of typing.
    EXPECT_EQ(billboard.typingLength(), text.size() - 2);
    const QStringList seen = captions(int(text.size()) - 1);
    EXPECT_EQ(seen.back(), QStringLiteral("ay    Happy birthd"));
}

TEST_F(BillboardTest, AnOtherStyleStandsStill) {
    start(QStringLiteral("abcdefghij"));
    billboard.of_Timer();
    billboard.setDisplayStyle(1);
    label.setText(QStringLiteral("kept"));
    captions(30);
    EXPECT_EQ(label.text(), QStringLiteral("kept"));

    // Back to style 0 it starts from the beginning.
    billboard.setDisplayStyle(0);
    EXPECT_EQ(captions(1).front(), QStringLiteral("a"));
}

TEST_F(BillboardTest, NewTextStartsOverAndMarkupIsShownAsTyped) {
    start(QStringLiteral("abcdefghij"));
    captions(7);
    billboard.setDisplayText(QStringLiteral("<b>Hi</b> there"));
    EXPECT_TRUE(label.text().isEmpty());
    captions(1);
    EXPECT_EQ(label.text(), QStringLiteral("<"));
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
}

TEST_F(BillboardTest, ResetShowsTheLabelAndAReleasedLabelIsLeftAlone) {
    label.hide();
    start(QStringLiteral("abcdefghij"));
    EXPECT_FALSE(label.isHidden());

    billboard.of_UnRegister();
    label.setText(QStringLiteral("mine"));
    EXPECT_EQ(billboard.of_Timer(), 0);
    EXPECT_EQ(label.text(), QStringLiteral("mine"));
}

TEST(BillboardLife, ALabelDestroyedFirstIsNotTouched) {
    cls_Billboard billboard;
    {
        QLabel label;
        label.resize(200, 20);
        billboard.of_Register(&label);
        billboard.setDisplayText(QStringLiteral("abc"));
    }
    EXPECT_EQ(billboard.of_Timer(), 0);
    billboard.setDisplayText(QStringLiteral("later"));
}

} // namespace
