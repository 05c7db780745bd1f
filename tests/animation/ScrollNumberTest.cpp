#include "animation/cls_ScrollNumber.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <vector>

namespace {

struct StepCase {
    const char *caption;
    bool up;
    const char *expected;
};

class ScrollNumberSteps : public ::testing::TestWithParam<StepCase> {};

// The main window's speed spinner: 5 to 100 in steps of 5.
TEST_P(ScrollNumberSteps, StepsRoundsAndWraps) {
    const StepCase &c = GetParam();
    QLabel label(QString::fromUtf8(c.caption));
    cls_ScrollNumber spinner;
    ASSERT_EQ(spinner.of_Register(&label, 5, 100, 5), 0);
    spinner.of_Scroll(c.up);
    EXPECT_EQ(label.text(), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    SpeedSpinner, ScrollNumberSteps,
    ::testing::Values(StepCase{"50", true, "55"}, StepCase{"50", false, "45"},
                      StepCase{"100", true, "5"},    // above the maximum: the minimum
                      StepCase{"5", false, "100"},   // below the minimum: the maximum
                      StepCase{"52", true, "55"},    // 57 is rounded down to 55
                      StepCase{"54", true, "60"},    // 59 is rounded up to 60
                      StepCase{"53", false, "50"},   // 48 is rounded up to 50
                      StepCase{" 25 ", true, "30"},  // blanks round the caption count for nothing
                      StepCase{"40 ms", true, "45"}, // the number the caption begins with
                      StepCase{"fast", true, "5"},   // no number: 0 + 5
                      StepCase{"", false, "100"}));  // no number: 0 - 5 wraps

// Other spinners: a fraction step (no whole part to round to) and a repeat count.
struct SequenceCase {
    const char *caption;
    float minimum, maximum, step;
    std::vector<bool> ups;
    std::vector<const char *> captions;
};

class ScrollNumberSequences : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(ScrollNumberSequences, StepAfterStep) {
    const SequenceCase &c = GetParam();
    QLabel label(QString::fromUtf8(c.caption));
    cls_ScrollNumber spinner;
    spinner.of_Register(&label, c.minimum, c.maximum, c.step);
    for (size_t i = 0; i < c.ups.size(); ++i) {
        spinner.of_Scroll(c.ups[i]);
        EXPECT_EQ(label.text(), QString::fromUtf8(c.captions[i])) << "step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Spinners, ScrollNumberSequences,
    ::testing::Values(SequenceCase{"1", 0, 2, 0.5f, {true, true, true}, {"1.5", "2", "0"}},
                      SequenceCase{"10", 1, 10, 1, {true, false, false}, {"1", "10", "9"}}));

TEST(ScrollNumber, AReleasedLabelIsLeftAlone) {
    QLabel label(QStringLiteral("50"));
    cls_ScrollNumber spinner;
    spinner.of_Register(&label, 5, 100, 5);
    spinner.of_UnRegister();
    spinner.of_Scroll(true);
    EXPECT_EQ(label.text(), QStringLiteral("50"));
}

TEST(ScrollNumber, NumberInText) {
    EXPECT_DOUBLE_EQ(cls_ScrollNumber::numberIn(QStringLiteral("  -2.5x")), -2.5);
    EXPECT_DOUBLE_EQ(cls_ScrollNumber::numberIn(QStringLiteral(".5")), 0.5);
    EXPECT_DOUBLE_EQ(cls_ScrollNumber::numberIn(QStringLiteral("1e2")), 100.0);
    EXPECT_DOUBLE_EQ(cls_ScrollNumber::numberIn(QStringLiteral("x1")), 0.0);
}

} // namespace
