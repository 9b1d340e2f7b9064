// The one rule for text typed as a number.
#include "NumberText.h"

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

TEST(NumberText, RoundsHalvesToTheEvenNeighbour)
{
    // A half goes to whichever neighbour is even: 1.5 and 2.5 both give 2. The cases just beside a
    // half, 2.4999 and 2.5001, go to the nearer side. For -0.5 a result of negative zero passes
    // too, since it compares equal to 0.
    const struct { double in, out; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7, 7}, {1e9 + 0.5, 1e9}};
    for (const auto &c : cases)
        EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
}

TEST(NumberText, ConvertsOnlyNumbersWithinSixteenBits)
{
    // Rounding comes before the range check: 32767.4 becomes 32767 and passes, 32767.5 becomes
    // 32768 and is refused, while -32768.5 goes to the even -32768 and passes. Blanks are allowed
    // around a number but not inside it.
    const struct { const char16_t *text; std::optional<std::int16_t> value; } cases[] = {
        {u"0", 0}, {u"1510", 1510}, {u"-4", -4}, {u"+12", 12}, {u"  33\t", 33},
        {u"007", 7}, {u"2.5", 2}, {u"3.5", 4}, {u".5", 0}, {u"1.", 1}, {u"-0.5", 0},
        {u"32767", 32767}, {u"32767.4", 32767}, {u"-32768", -32768}, {u"-32768.5", -32768},
        {u"32767.5", std::nullopt}, {u"32768", std::nullopt}, {u"-32769", std::nullopt},
        {u"200000", std::nullopt}, {u"", std::nullopt}, {u" ", std::nullopt},
        {u"-", std::nullopt}, {u".", std::nullopt}, {u"1.2.3", std::nullopt},
        {u"1e2", std::nullopt}, {u"0x10", std::nullopt}, {u"1,5", std::nullopt},
        {u"1 2", std::nullopt}, {u"abc", std::nullopt}, {u"--1", std::nullopt},
        {u"\u0661", std::nullopt}, // a digit of another script
    };
    for (const auto &c : cases) {
        const std::u16string text = c.text;
        EXPECT_EQ(textToInt16(text), c.value) << std::string(text.begin(), text.end());
    }
}

// The value boxes' plain form of the rule: no blanks, sign or fraction
// around the digits, but any number of leading zeros.
TEST(NumberText, PlainWholeNumbersOnlyForTheValueBoxes)
{
    // The length of the text cannot decide the range: many leading zeros before 32767 are
    // accepted, while twenty nines exceed even 64 bits and must be refused rather than wrap to a
    // small value.
    const struct { const char16_t *text; std::optional<std::int16_t> value; } cases[] = {
        {u"0", 0}, {u"1510", 1510}, {u"-4", -4}, {u"007", 7}, {u"-0", 0},
        {u"32767", 32767}, {u"-32768", -32768}, {u"000000000000000000000000032767", 32767},
        {u"32768", std::nullopt}, {u"-32769", std::nullopt}, {u"99999999999999999999", std::nullopt},
        {u"+12", std::nullopt}, {u" 33", std::nullopt}, {u"33 ", std::nullopt}, {u"2.5", std::nullopt},
        {u"1.", std::nullopt}, {u"", std::nullopt}, {u"-", std::nullopt}, {u"--1", std::nullopt},
        {u"1-", std::nullopt}, {u"\u0661", std::nullopt},
    };
    for (const auto &c : cases) {
        const std::u16string text = c.text;
        EXPECT_EQ(plainTextToInt16(text), c.value) << std::string(text.begin(), text.end());
    }
}

TEST(NumberText, WritesDecimalText)
{
    EXPECT_EQ(int16ToText(0), u"0");
    EXPECT_EQ(int16ToText(1170), u"1170");
    // The lowest value has no positive counterpart in 16 bits, so negating it in that width would
    // not give its digits.
    EXPECT_EQ(int16ToText(-32768), u"-32768");
}

} // namespace
} // namespace quillmoor
