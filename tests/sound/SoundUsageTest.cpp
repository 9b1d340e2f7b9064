/*
 * Checks the analysis that compares the sound files present with the numbers the records use. Each
 * table row gives both inputs and the four expected results, which are compared one by one so that
 * a failure shows which part is wrong. A separate test builds the case too large for the table,
 * where no number is left.
 */
#include "SoundUsage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quillmoor::sound;

namespace {

// A missing entry pairs a number with the records that use it, a shared entry pairs it with the
// teams. The free number's flag tells whether a file of that number exists.
struct Case
{
    std::string name;
    std::vector<int> files;
    std::vector<SoundUse> uses; // {number, record, team}
    std::vector<int> unused;
    std::vector<MissingSound> missing;
    std::vector<SharedSound> shared;
    std::optional<FreeNumber> nextFree;
};

const std::vector<Case> &cases()
{
    // Inputs are deliberately unsorted or repeated, while results must be ascending without
    // duplicates. In the two-team row, number 5 is used by teams 30, 20 and 30, which gives {20,
    // 30}; number 6 is used twice by team 40 alone and so is not shared.
    static const std::vector<Case> table{
        {"nothing at all", {}, {}, {}, {}, {}, FreeNumber{0, false}},
        {"files, no records", {9, 3, 5}, {}, {3, 5, 9}, {}, {}, FreeNumber{3, true}},
        {"records, no files",
         {},
         {{0, 0, 10}, {1, 0, 10}, {4, 1, 11}},
         {},
         {{0, {0}}, {1, {0}}, {4, {1}}},
         {},
         FreeNumber{2, false}},
        {"every file used: the smallest number no record uses",
         {1, 2},
         {{1, 0, 10}, {2, 1, 11}, {0, 2, 12}},
         {},
         {{0, {2}}},
         {},
         FreeNumber{3, false}},
        {"an unused file wins over a smaller unused number",
         {1, 7, 9},
         {{1, 0, 10}, {4, 1, 11}},
         {7, 9},
         {{4, {1}}},
         {},
         FreeNumber{7, true}},
        {"two teams on one number, a third team twice on another",
         {5, 6},
         {{5, 0, 30}, {5, 1, 20}, {6, 2, 40}, {6, 2, 40}, {5, 3, 30}},
         {},
         {},
         {{5, {20, 30}}},
         FreeNumber{0, false}},
        {"a shared number with no file is both missing and shared",
         {},
         {{8, 4, 2}, {8, 1, 1}, {8, 1, 1}},
         {},
         {{8, {1, 4}}},
         {{8, {1, 2}}},
         FreeNumber{0, false}},
        {"negative values name no file and are left out",
         {0},
         {{-1, 0, 10}, {-32768, 1, 11}},
         {0},
         {},
         {},
         FreeNumber{0, true}},
        {"the largest number", {32767}, {{32767, 0, 1}}, {}, {}, {}, FreeNumber{0, false}},
    };
    return table;
}

TEST(SoundUsage, TellsUnusedMissingSharedAndTheNextFreeNumber)
{
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.name);
        const SoundUsage usage = analyseSoundUsage(c.files, c.uses);
        EXPECT_EQ(usage.unused, c.unused);
        EXPECT_EQ(usage.missing, c.missing);
        EXPECT_EQ(usage.shared, c.shared);
        EXPECT_EQ(usage.nextFree, c.nextFree);
    }
}

TEST(SoundUsage, HasNoFreeNumberWhenEveryNumberIsUsed)
{
    std::vector<SoundUse> uses;
    // Uses the whole range from 0 to 32767, 32768 numbers in all. Only 12 has a file, which leaves
    // 32767 missing.
    for (int number = 0; number <= 32767; ++number)
        uses.push_back({number, number, std::int16_t(number % 100)});
    const std::vector<int> files{12};
    const SoundUsage usage = analyseSoundUsage(files, uses);
    EXPECT_EQ(usage.nextFree, std::nullopt);
    EXPECT_EQ(usage.missing.size(), 32767u);
    EXPECT_TRUE(usage.unused.empty());
}

} // namespace
