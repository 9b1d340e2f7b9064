// The built-in team table, the name-to-ID matching and the installed list.
#include "TeamListFile.h"
#include "TeamLookup.h"
#include "TeamTable.h"
#include "TempDir.h"
#include "Windows1250.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace quillmoor {
namespace {

TEST(TeamTableData, HoldsItsRowsInProgramOrder)
{
    // Stops the test on a wrong size, because the rows below are read without a bounds check, up
    // to the last.
    ASSERT_EQ(TeamTable.size(), 332u);
    // Rows are counted from 1, so row 332 is TeamTable[331].
    const struct { std::size_t row; std::u16string_view name; std::int16_t id; } rows[] = {
        {1, u"AUSTRIA", 21}, {3, u"BOSNIA AND HERZEGOVINA", 1170}, {37, u"C\u00D4TE D'IVOIRE", 1051},
        {171, u"R.C. DEPORTIVO LA CORU\u0143A", 111}, {179, u"M\u00E1laga CF", 260},
        {217, u"BE\u015EIKTA\u015E JK", 273}, {288, u"C010", 3509}, {310, u"S\u0102O PAULO F.C.", 1255},
        {320, u"CERRO PORTE\u0143O", 1260}, {331, u"DEPORTIVO T\u00C1CHIRA", 2218},
        {332, u"FC LEGENDS", 1816}};
    for (const auto &r : rows) {
        EXPECT_EQ(TeamTable[r.row - 1].name, r.name) << "row " << r.row;
        EXPECT_EQ(TeamTable[r.row - 1].id, r.id) << "row " << r.row;
    }
}

TEST(TeamTableData, ThreeNamesStandTwiceWithTheSameId)
{
    std::map<std::u16string_view, std::vector<std::int16_t>> idsByName;
    for (const TeamRow &row : TeamTable)
        idsByName[row.name].push_back(row.id);
    // Keeps only the names with more than one row. Comparing the whole map also catches a fourth
    // repeated name or a repeat under another ID.
    std::map<std::u16string_view, std::vector<std::int16_t>> twice;
    for (const auto &[name, ids] : idsByName) {
        if (ids.size() > 1)
            twice[name] = ids;
    }
    const std::map<std::u16string_view, std::vector<std::int16_t>> expected = {
        {u"SCOTLAND", {3, 3}}, {u"SENEGAL", {38, 38}},
        {u"FC SOCHAUX-MONTB\u00C9LIARD", {219, 219}}};
    EXPECT_EQ(twice, expected);
}

TEST(TeamTableData, EveryNameIsWindows1250AndOnlyThreeLettersLieOutsideLatin1)
{
    std::u16string outside;
    for (const TeamRow &row : TeamTable) {
        EXPECT_TRUE(encodeWindows1250(row.name).has_value()) << row.id;
        EXPECT_GE(row.id, 1);
        EXPECT_LE(row.id, 3511);
        for (char16_t ch : row.name) {
            // Latin-1 ends at 0xFF. The letters are gathered in table order and with repeats, so
            // five are expected though only three differ.
            if (ch > 0xFF)
                outside.push_back(ch);
        }
    }
    EXPECT_EQ(outside, u"\u0143\u015E\u015E\u0102\u0143"); // rows 171, 217 (twice), 310, 320
}

// Matching is exact: a trailing blank or another case finds nothing. One ID can belong to several
// names, as 118 does, while a name standing in two rows with the same ID is given once.
TEST(TeamLookup, NamesGiveTheirIdAndIdsEveryNameOnce)
{
    EXPECT_EQ(teamIdFor(u"SCOTLAND"), 3);
    EXPECT_EQ(teamIdFor(u"R.C. DEPORTIVO LA CORU\u0143A"), 111);
    EXPECT_EQ(teamIdFor(u"SCOTLAND "), std::nullopt);
    EXPECT_EQ(teamIdFor(u"scotland"), std::nullopt);
    using Names = std::vector<std::u16string_view>;
    EXPECT_EQ(teamNamesFor(118), (Names{u"AJ AUXERRE", u"PSV"}));
    EXPECT_EQ(teamNamesFor(219), (Names{u"FC SOCHAUX-MONTB\u00C9LIARD"}));
    EXPECT_EQ(teamNamesFor(3), (Names{u"SCOTLAND"}));
    // 0 and 32767 lie outside the table's IDs, which run from 1 to 3511 at most; an unknown ID
    // gives an empty list.
    EXPECT_TRUE(teamNamesFor(0).empty());
    EXPECT_TRUE(teamNamesFor(32767).empty());
}

TEST(InstalledTeamList, HoldsEveryTableNameOnceInTableOrderAsWindows1250WithCrLf)
{
    std::vector<std::u16string> expected;
    std::string expectedBytes;
    for (const TeamRow &row : TeamTable) {
        // Keeps the first of two equal names, so the list follows the order of first appearance.
        if (std::find(expected.begin(), expected.end(), row.name) != expected.end())
            continue;
        expected.emplace_back(row.name);
        // The result is used unchecked, which relies on every table name having a Windows-1250
        // form.
        expectedBytes += *encodeWindows1250(row.name) + "\r\n";
    }
    // 332 rows less the three repeated ones.
    ASSERT_EQ(expected.size(), 329u);
    // The bytes are compared first, then the names read back, so a name that the reader would
    // split at a comma fails too.
    EXPECT_EQ(test::readFile(QUILLMOOR_INSTALLED_TEAMS_CFG), expectedBytes);
    EXPECT_EQ(readTeamListFile(QUILLMOOR_INSTALLED_TEAMS_CFG), expected);
}

} // namespace
} // namespace quillmoor
