// Reading the team list file and filling the window's team list.
#include "Baza.h"
#include "FakeTeamListHost.h"
#include "TeamListFile.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

using Items = std::vector<std::u16string>;

TEST(TeamListFile, SplitsItemsAtCommasAndLineEnds)
{
    const struct { const char *what; std::string bytes; Items items; } cases[] = {
        {"empty file", "", {}},
        {"CR LF lines", "AUSTRIA\r\nBELGIUM\r\n", {u"AUSTRIA", u"BELGIUM"}},
        {"no final line end", "AUSTRIA\r\nBELGIUM", {u"AUSTRIA", u"BELGIUM"}},
        {"LF and CR alone", "A\nB\rC\r\n", {u"A", u"B", u"C"}},
        {"comma splits", "AUSTRIA,BELGIUM\r\n", {u"AUSTRIA", u"BELGIUM"}},
        {"quotes keep commas", "\"AUSTRIA,BELGIUM\"\r\nX\r\n", {u"AUSTRIA,BELGIUM", u"X"}},
        {"quoted then comma", "\"A\",B\r\n", {u"A", u"B"}},
        {"unclosed quote runs to the end", "\"A,B\r\nC", {u"A,B\r\nC"}},
        {"blank line is an empty item", "A\r\n\r\nB\r\n", {u"A", u"", u"B"}},
        {"trailing comma", "A,\r\n", {u"A", u""}},
        {"blanks dropped outside quotes", "  A B \t,\tC\r\n", {u"A B", u"C"}},
        {"blanks kept inside quotes", " \" A \" \r\n", {u" A "}},
        {"Windows-1250", "R.C. DEPORTIVO LA CORU\xD1" "A\r\nS\xC3O\r\nBE\xAAIKTA\xAA JK\r\n",
         {u"R.C. DEPORTIVO LA CORU\u0143A", u"S\u0102O", u"BE\u015EIKTA\u015E JK"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseTeamList(c.bytes), c.items) << c.what;
}

TEST(TeamListFile, PathHasOneSeparatorBeforeCfg)
{
    EXPECT_EQ(teamListPath("/opt/quillmoor/").generic_string(), "/opt/quillmoor/cfg/Teams.cfg");
    EXPECT_EQ(teamListPath("/opt/quillmoor").generic_string(), "/opt/quillmoor/cfg/Teams.cfg");
    EXPECT_EQ(teamListPath("/").generic_string(), "/cfg/Teams.cfg");
}

TEST(TeamListFile, AddteamEmptiesTheListThenFillsItFromTheFile)
{
    test::TempDir dir;
    test::FakeTeamListHost host;
    host.folder = dir.path();
    host.teams = {u"left over"};
    Baza table(&host);

    table.Addteam();
    EXPECT_TRUE(host.teams.empty()) << "a missing file leaves the list empty";

    std::filesystem::create_directory(dir / "cfg");
    test::writeFile(dir / "cfg" / "Teams.cfg", "AUSTRIA\r\nBELGIUM\r\n");
    table.Addteam();
    table.Addteam();
    EXPECT_EQ(host.teams, (Items{u"AUSTRIA", u"BELGIUM"}));

    std::filesystem::remove(dir / "cfg" / "Teams.cfg");
    std::filesystem::create_directory(dir / "cfg" / "Teams.cfg");
    table.Addteam();
    EXPECT_TRUE(host.teams.empty()) << "an unreadable file leaves the list empty";
}

} // namespace
} // namespace quillmoor
