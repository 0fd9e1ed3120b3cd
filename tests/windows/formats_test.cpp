#include "shell/formats.h"
#include "shell/optionsframe.h"

#include <gtest/gtest.h>

namespace marrowby {
namespace {

TEST(Formats, NumbersGetALeadingBlankUnlessNegative)
{
    const std::pair<int, const char*> cases[] = {
        {4, " 4"}, {0, " 0"}, {12, " 12"}, {-3, "-3"}, {32767, " 32767"}, {-32768, "-32768"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(qNumberText(value), QString(text)) << value;
    EXPECT_EQ(countText(12), QStringLiteral(" 12 "));
    EXPECT_EQ(countText(0), QStringLiteral(" 0 "));
}

TEST(Formats, PercentPatternHasTwoDecimalsAndATrailingBlank)
{
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0.00 "},
        {100.0f, "100.00 "},
        {1.0f / 3.0f * 100.0f, "33.33 "},
        {2.0f / 3.0f * 100.0f, "66.67 "},
        {1.0f / 8.0f * 100.0f, "12.50 "},
        {0.125f, "0.13 "}, // halves round away from zero
        {5.0f, "5.00 "}};
    for (const auto& [value, text] : cases) EXPECT_EQ(percentText(value), QString(text)) << value;
}

TEST(Formats, ReadNumberSkipsBlanksAndReadsLeadingDigits)
{
    const std::pair<const char*, int> cases[] = {
        {" 4", 4}, {"", 0}, {"   12", 12}, {"7a", 7}, {"abc", 0}, {" ", 0},
        {"05", 5}, {"-3", -3}, {"999999", 32767}};
    for (const auto& [text, value] : cases) EXPECT_EQ(readNumber(text), value) << text;
}

TEST(Formats, SpinStepsByOneAndWrapsAtBothEnds)
{
    struct Case {
        int value, min, max, up, down;
    };
    const Case cases[] = {
        {3, 2, 5, 4, 2},   // inside the range
        {5, 2, 5, 2, 4},   // up at the top wraps to the bottom
        {2, 2, 5, 3, 5},   // down at the bottom wraps to the top
        {9, 2, 5, 2, 8},   // typed above: up jumps to min, down steps
        {0, 2, 5, 1, 5},   // typed below: up steps, down jumps to max
        {13, 0, 13, 0, 12}, {0, 0, 13, 1, 13}};
    for (const Case& c : cases) {
        EXPECT_EQ(spinUpValue(c.value, c.min, c.max), c.up) << c.value;
        EXPECT_EQ(spinDownValue(c.value, c.min, c.max), c.down) << c.value;
    }
}

} // namespace
} // namespace marrowby
