// Reading the team list file.
#include "TeamListFile.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <optional>

namespace quillmoor {
namespace {

using Items = std::vector<std::u16string>;

TEST(TeamListFile, SplitsItemsAtCommasAndLineEnds)
{
    // A line end closes an item, so one at the end of the file opens no further item, while a
    // comma before it does: "A," gives "A" and an empty item. Inside quotes, commas, line ends and
    // outer blanks belong to the item. The Windows-1250 literal is split after \xD1 because the A
    // that follows would otherwise be read as another hex digit.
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
    // generic_string gives forward slashes on every system, so one expected text serves all.
    EXPECT_EQ(teamListPath("/opt/quillmoor/").generic_string(), "/opt/quillmoor/cfg/Teams.cfg");
    EXPECT_EQ(teamListPath("/opt/quillmoor").generic_string(), "/opt/quillmoor/cfg/Teams.cfg");
    EXPECT_EQ(teamListPath("/").generic_string(), "/cfg/Teams.cfg");
}

TEST(TeamListFile, ABoundedReadTellsWhatItFound)
{
    test::TempDir dir;
    // One character past the bound, to be refused; fullLine sits exactly on it and must still be
    // read.
    const std::string longLine(TeamListLimits::MaxLineLength + 1, 'A');
    const std::string fullLine(TeamListLimits::MaxLineLength, 'A');
    std::string huge;
    // The loop goes on while the size equals the bound, so `huge` always ends up past it.
    while (huge.size() <= TeamListLimits::MaxFileSize)
        huge += "AUSTRIA\r\n";
    // No bytes means no file at all, which differs from a file of zero bytes. A refused file gives
    // no items, but one of blank lines still gives its empty items although its status is Empty.
    // In the last case each line takes 9 bytes, and the 1 added is for the line cut off at the
    // bound: 100 bytes would be 11 whole lines and one more piece. This needs a bound that is not
    // a multiple of 9.
    const struct { const char *what; std::optional<std::string> bytes; TeamListStatus status;
                   std::size_t items; } cases[] = {
        {"missing", std::nullopt, TeamListStatus::Missing, 0},
        {"zero bytes", "", TeamListStatus::Empty, 0},
        {"blank lines only", "\r\n\r\n", TeamListStatus::Empty, 2},
        {"names", "AUSTRIA\r\nBELGIUM\r\n", TeamListStatus::Read, 2},
        {"a line at the bound", fullLine + "\r\nX", TeamListStatus::Read, 2},
        {"a line past the bound", "X\r\n" + longLine, TeamListStatus::LineTooLong, 0},
        {"past the size bound", huge, TeamListStatus::TooLarge, 0},
        {"at the size bound", huge.substr(0, TeamListLimits::MaxFileSize), TeamListStatus::Read,
         TeamListLimits::MaxFileSize / 9 + 1},
    };
    for (const auto &c : cases) {
        const auto path = dir / "Teams.cfg";
        // Clears the file of the case before, so that "missing" holds wherever it stands in the
        // list; removing a file that is not there is no error.
        std::filesystem::remove(path);
        if (c.bytes)
            test::writeFile(path, *c.bytes);
        const TeamListRead read = readTeamListChecked(path);
        EXPECT_EQ(read.status, c.status) << c.what;
        EXPECT_EQ(read.items.size(), c.items) << c.what;
    }
}

} // namespace
} // namespace quillmoor
