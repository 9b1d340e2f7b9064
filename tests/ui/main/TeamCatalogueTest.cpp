// The team operations on the window's lists: filling the team list from
// its file, and a picked team's name giving its ID.
#include "FakeTeamLists.h"
#include "TeamCatalogue.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

using Items = std::vector<std::u16string>;

class NameToId : public ::testing::Test
{
protected:
    // Clears the selections of the case before, so the result holds only what IDtoTEAM selects for
    // this name, in the order it selects it.
    std::vector<std::u16string> pick(std::u16string name)
    {
        host.selectedTeam = std::move(name);
        host.idSelections.clear();
        IDtoTEAM(host);
        return host.idSelections;
    }

    test::FakeTeamLists host;
};

TEST_F(NameToId, MatchesNamesExactly)
{
    using Ids = std::vector<std::u16string>;
    // The expected lists count selections, not distinct IDs: SCOTLAND selects 3 twice. Different
    // names may share an ID, as AJ AUXERRE and PSV do with 118. An empty list means that nothing
    // is selected, which also holds for an ID typed as a name.
    const struct { std::u16string picked; Ids selected; } cases[] = {
        {u"AUSTRIA", {u"21"}},
        {u"BOSNIA AND HERZEGOVINA", {u"1170"}},
        {u"M\u00E1laga CF", {u"260"}},
        {u"C010", {u"3509"}},
        {u"R.C. DEPORTIVO LA CORU\u0143A", {u"111"}},
        {u"SCOTLAND", {u"3", u"3"}},
        {u"SENEGAL", {u"38", u"38"}},
        {u"FC SOCHAUX-MONTB\u00C9LIARD", {u"219", u"219"}},
        {u"AJ AUXERRE", {u"118"}},
        {u"PSV", {u"118"}},
        {u"MONTPELLIER HSC", {u"215"}},
        {u"OGC NICE", {u"215"}},
        {u"CANTLESIR SPOR", {u"2348"}},
        // Case, accents, spaces and look-alike letters all count.
        {u"austria", {}},
        {u"Austria", {}},
        {u"M\u00C1LAGA CF", {}},
        {u"R.C. DEPORTIVO LA CORU\u00D1A", {}},
        {u"CERRO PORTE\u00D1O", {}},
        {u"S\u00C3O PAULO F.C.", {}},
        {u"BE\u015EIKTAS JK", {}},
        {u"C10", {}},
        {u"AUSTRIA ", {}},
        {u" AUSTRIA", {}},
        {u"", {}},
        {u"21", {}},
    };
    // EXPECT_EQ runs on after a failure, so one run reports all the names that go wrong.
    for (const auto &c : cases)
        EXPECT_EQ(pick(c.picked), c.selected) << std::string(c.picked.begin(), c.picked.end());
}

TEST(TeamListFile, AddteamEmptiesTheListThenFillsItFromTheFile)
{
    test::TempDir dir;
    test::FakeTeamLists host;
    host.folder = dir.path();
    // An entry to lose: without it, a call that did nothing would pass the first check.
    host.teams = {u"left over"};

    Addteam(host);
    EXPECT_TRUE(host.teams.empty()) << "a missing file leaves the list empty";

    std::filesystem::create_directory(dir / "cfg");
    test::writeFile(dir / "cfg" / "Teams.cfg", "AUSTRIA\r\nBELGIUM\r\n");
    Addteam(host);
    // Called twice, so that a fill which only appended would give four entries.
    Addteam(host);
    EXPECT_EQ(host.teams, (Items{u"AUSTRIA", u"BELGIUM"}));

    std::filesystem::remove(dir / "cfg" / "Teams.cfg");
    // A folder under the file's name exists but cannot be read as a file.
    std::filesystem::create_directory(dir / "cfg" / "Teams.cfg");
    Addteam(host);
    EXPECT_TRUE(host.teams.empty()) << "an unreadable file leaves the list empty";
}

TEST(TeamListFile, AddteamKeepsTheListEmptyForAFilePastTheBounds)
{
    test::TempDir dir;
    test::FakeTeamLists host;
    host.folder = dir.path();
    std::filesystem::create_directory(dir / "cfg");
    // The first line is good and the second is one character too long. The list must end up empty,
    // not holding AUSTRIA alone.
    test::writeFile(dir / "cfg" / "Teams.cfg",
                    "AUSTRIA\r\n" + std::string(TeamListLimits::MaxLineLength + 1, 'B'));
    const TeamListStatus status = Addteam(host);
    EXPECT_TRUE(host.teams.empty());
    EXPECT_EQ(status, TeamListStatus::LineTooLong);
}

} // namespace
} // namespace quillmoor
