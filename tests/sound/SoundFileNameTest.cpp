/*
 * Checks how commentary file names and sound numbers turn into each other. A table runs
 * soundNumberOf over names it must accept or refuse, and a second test sends numbers through
 * soundFileName and back, which holds both functions to one spelling.
 */
#include "SoundFileName.h"

#include <gtest/gtest.h>

#include <optional>

using namespace quillmoor::sound;

namespace {

constexpr struct
{
    const char *name;
    int number; // -1: not a sound file name
} Names[] = {
    {"unnamed_1421.adx", 1421},
    {"UNNAMED_1421.ADX", 1421},
    {"Unnamed_7.Adx", 7},
    {"unnamed_0.adx", 0},
    {"unnamed_32767.adx", 32767},
    {"unnamed_32768.adx", -1}, // past what a 16-bit value holds
    {"unnamed_99999.adx", -1},
    {"unnamed_100000.adx", -1},
    {"unnamed_012.adx", -1}, // not the file that value 12 names
    {"unnamed_00.adx", -1},
    {"unnamed_-5.adx", -1},
    {"unnamed_+5.adx", -1},
    {"unnamed_.adx", -1},
    {"unnamed_12.adx.bak", -1},
    {"unnamed_12.wav", -1},
    {"unnamed_1 2.adx", -1},
    {"unnamed-12.adx", -1},
    {"xunnamed_12.adx", -1},
    {"unnamed_\xd9\xa1.adx", -1}, // a non-ASCII digit
    {"", -1},
};

TEST(SoundFileName, TakesOnlyCanonicalNumbersInAnyCase)
{
    for (const auto &entry : Names) {
        const std::optional<int> number = soundNumberOf(entry.name);
        SCOPED_TRACE(entry.name);
        // A refusal must be an empty optional; the table's -1 only selects this branch and is not
        // a value the function returns.
        if (entry.number < 0)
            EXPECT_FALSE(number.has_value());
        else
            EXPECT_EQ(number, entry.number);
    }
}

TEST(SoundFileName, NamesEveryNumberSoThatItReadsBack)
{
    for (int number : {0, 1, 77, 1421, 32767}) {
        EXPECT_EQ(soundNumberOf(soundFileName(number)), number);
    }
    // Reading ignores letter case, so the round trip would accept upper case too; this pins the
    // lower-case form.
    EXPECT_EQ(soundFileName(1421), "unnamed_1421.adx");
}

} // namespace
