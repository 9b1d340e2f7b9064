// The relink CSV: what export writes, and what a patch accepts and refuses.
#include "CsvReader.h"
#include "RelinkCsv.h"
#include "RelinkPatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillmoor {
namespace {

// Takes the values in the order of the CSV's number columns: status lands in Pole, first_sound in
// FirstValue, second_name_sound in TwoValue and other_sounds_id in ThreeValue.
RelinkRecord record(std::int16_t id, std::int16_t status, std::int16_t first, std::int16_t second,
                    std::int16_t third)
{
    RelinkRecord r;
    r.ID = id;
    r.Pole = status;
    r.FirstValue = first;
    r.TwoValue = second;
    r.ThreeValue = third;
    r.Pole5 = 99; // carried-through fields never reach the CSV
    return r;
}

// Rows keep the order of the records, not of their IDs. The team column has no field in the
// record: it is looked up by ID, several names are joined with " / ", and an ID without a name
// leaves the cell empty. The status is written as its number even when it is 7.
TEST(RelinkCsvExport, WritesTheHeaderEveryNameOfAnIdAndCrLf)
{
    const std::vector<RelinkRecord> records = {
        record(21, 0, 1510, 1620, 1510),   // one name
        record(118, 1, -5, 32767, -32768), // two names share ID 118
        record(3, 0, 1, 2, 3),             // a name that stands twice, given once
        record(260, 1, 7, 8, 9),           // a name outside ASCII
        record(9999, 7, 0, 0, 0),          // no name; a status that is neither 0 nor 1
    };
    EXPECT_EQ(writeRelinkCsv(records), "id,team,status,first_sound,second_name_sound,other_sounds_id\r\n"
                                       "21,AUSTRIA,0,1510,1620,1510\r\n"
                                       "118,AJ AUXERRE / PSV,1,-5,32767,-32768\r\n"
                                       "3,SCOTLAND,0,1,2,3\r\n"
                                       "260,M\xC3\xA1laga CF,1,7,8,9\r\n"
                                       "9999,,7,0,0,0\r\n");
}

TEST(RelinkCsvExport, ReadsBackAsTheSameCells)
{
    const std::vector<RelinkRecord> records = {record(1, 0, 1, 2, 1), record(2348, 1, 3, 4, 3)};
    const CsvText csv = readCsv(writeRelinkCsv(records));
    ASSERT_FALSE(csv.error);
    // The header counts as a row here, so two records give three rows and rows[2] is the second
    // record.
    ASSERT_EQ(csv.rows.size(), 3u);
    EXPECT_EQ(csv.rows[2].cells, (std::vector<std::string>{"2348", "CELUVARIS / CANTLESIR SPOR", "1", "3", "4", "3"}));
}

// ---- The CSV reader -----------------------------------------------------------

struct ReadCase
{
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char *name;
    std::string text;
    std::vector<std::vector<std::string>> rows;
    // The line each row starts on, counted from 1 and parallel to rows. Line breaks inside quotes
    // and skipped empty lines count too.
    std::vector<std::size_t> lines;
};

const ReadCase ReadCases[] = {
    {"CommaCrLf", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
    {"SemicolonLf", "a;b\n1,5;2\n", {{"a", "b"}, {"1,5", "2"}}, {1, 2}},
    {"ByteOrderMark", "\xEF\xBB\xBF" "a,b\n1,2", {{"a", "b"}, {"1", "2"}}, {1, 2}},
    {"QuotedSeparatorQuoteAndLineBreak", "a,b\n\"x,\"\"y\"\"\r\nz\",2\n3,4\n",
     {{"a", "b"}, {"x,\"y\"\r\nz", "2"}, {"3", "4"}}, {1, 2, 4}},
    {"SeparatorFromTheFirstLineOnly", "\"a;b\",c\n1;2,3\n", {{"a;b", "c"}, {"1;2", "3"}}, {1, 2}},
    {"EmptyLinesSkipped", "a\n\n\r\n1\n", {{"a"}, {"1"}}, {1, 4}},
    {"LoneCrEndsALine", "a,b\r1,2\r", {{"a", "b"}, {"1", "2"}}, {1, 2}},
    {"EmptyCellsAndBlanksAroundQuotes", "a,b,c\n, \"q\" ,\n", {{"a", "b", "c"}, {"", "q", ""}}, {1, 2}},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReadCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const ReadCase &entry, std::ostream *out)
{
    *out << entry.name;
}

class CsvReads : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(CsvReads, EachRowWithItsLine)
{
    const CsvText csv = readCsv(GetParam().text);
    ASSERT_FALSE(csv.error) << csv.error->reason;
    // The counts must match before the loop, which indexes the expected rows and lines by the rows
    // that were read.
    ASSERT_EQ(csv.rows.size(), GetParam().rows.size());
    for (std::size_t i = 0; i < csv.rows.size(); ++i) {
        EXPECT_EQ(csv.rows[i].cells, GetParam().rows[i]);
        EXPECT_EQ(csv.rows[i].line, GetParam().lines[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, CsvReads, ::testing::ValuesIn(ReadCases),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- Patches ------------------------------------------------------------------

TEST(RelinkPatchRead, TakesColumnsInAnyOrderAndIgnoresTheRest)
{
    const PatchText patch = readRelinkPatch("\xEF\xBB\xBF" "Team;First_Sound ; extra; ID ;status;other_sounds_id\r\n"
                                            "AUSTRIA;1510;x;21;Club;7\r\n"
                                            ";;;\"5\";nationals;\r\n"
                                            ";;;;;\r\n"
                                            "whatever; -3 ;;+40;NATIONAL;\r\n"
                                            ";;;1;12;\r\n");
    ASSERT_FALSE(patch.error) << patch.error->reason;
    ASSERT_EQ(patch.patch.rows.size(), 4u);
    const PatchRow &first = patch.patch.rows[0];
    EXPECT_EQ(first.line, 2u);
    EXPECT_EQ(first.id, 21);
    // Club stands for 1, national and nationals for 0; a number such as the 12 in the last row is
    // taken as it is.
    EXPECT_EQ(first.status, 1);
    EXPECT_EQ(first.firstSound, 1510);
    EXPECT_EQ(first.secondNameSound, std::nullopt); // no such column
    EXPECT_EQ(patch.patch.rows[1].status, 0);
    EXPECT_EQ(patch.patch.rows[1].firstSound, std::nullopt); // empty cell
    EXPECT_EQ(patch.patch.rows[2].line, 5u);                 // the all-empty row is skipped
    EXPECT_EQ(patch.patch.rows[2].id, 40);
    EXPECT_EQ(patch.patch.rows[2].firstSound, -3);
    EXPECT_EQ(patch.patch.rows[2].status, 0);
    EXPECT_EQ(patch.patch.rows[3].status, 12);
    // Team and other_sounds_id are known columns, only not read.
    EXPECT_EQ(patch.patch.unknownColumns, std::vector<std::string>{"extra"});
}

// A row may have fewer cells than the header. The cells it lacks read like empty ones, as no
// value, which is not the same as 0. A row with more cells than the header is refused instead.
TEST(RelinkPatchRead, AShortRowKeepsTheMissingValues)
{
    const PatchText patch = readRelinkPatch("id,status,first_sound\n7\n8,1\n");
    ASSERT_FALSE(patch.error);
    ASSERT_EQ(patch.patch.rows.size(), 2u);
    EXPECT_EQ(patch.patch.rows[0].status, std::nullopt);
    EXPECT_EQ(patch.patch.rows[1].status, 1);
    EXPECT_EQ(patch.patch.rows[1].firstSound, std::nullopt);
}

// UTF-16 as some spreadsheets save "Unicode text": with its byte-order mark
// or, without one, told by its zero bytes; read as the UTF-8 it stands for.
TEST(RelinkPatchRead, ReadsUtf16WithOrWithoutItsByteOrderMark)
{
    const std::string text = "id;first_sound;team\n5;900;\xC3\x89IRE\n";
    // Splits each unit by shifts, so the bytes do not depend on the machine's own order: the
    // letter i, 0x0069, becomes 69 00 in little endian and 00 69 in big.
    const auto utf16 = [&](bool little, bool mark) {
        std::u16string units = u"id;first_sound;team\n5;900;\u00C9IRE\n";
        // The mark goes in as a unit of its own and so is split in the same order as the text.
        // Without it the order can only be told from the side on which the zero bytes fall; each
        // unit of this text, the accented letter 0x00C9 included, has a zero high byte.
        if (mark)
            units.insert(units.begin(), u'\uFEFF');
        std::string bytes;
        for (const char16_t unit : units) {
            const char high = char(unit >> 8);
            const char low = char(unit & 0xFF);
            bytes += little ? low : high;
            bytes += little ? high : low;
        }
        return bytes;
    };
    for (const auto &[little, mark] : {std::pair{true, true}, std::pair{false, true}, std::pair{true, false},
                                       std::pair{false, false}}) {
        SCOPED_TRACE(std::string(little ? "little" : "big") + (mark ? " with" : " without") + " mark");
        const PatchText patch = readRelinkPatch(utf16(little, mark));
        ASSERT_FALSE(patch.error) << patch.error->reason;
        ASSERT_EQ(patch.patch.rows.size(), 1u);
        // The mark must neither shift the line count nor stick to the first column name, or the id
        // column would not be found.
        EXPECT_EQ(patch.patch.rows[0].line, 2u);
        EXPECT_EQ(patch.patch.rows[0].id, 5);
        EXPECT_EQ(patch.patch.rows[0].firstSound, 900);
    }
}

struct RefusalCase
{
    const char *name;
    std::string text;
    // The line the fault belongs to, counted from 1. For a quote that is not closed it is the line
    // where the cell opens, 3 in the case below, not the end of the text.
    std::size_t line;
    std::string reason;
};

// Reasons are compared word for word, so a reworded message needs its case changed too. IDs run
// from 1 to 32767, while sounds may take the whole signed 16-bit range, which is why -4 fails as
// an id by range and -32769 as a sound by width. The NUL case gives its length, 7, because a
// string made from a plain literal ends at the first zero byte; the cut UTF-16 case ends there and
// keeps three bytes, the mark and half a unit.
const RefusalCase RefusalCases[] = {
    {"NothingAtAll", "", 1, "there is no header row"},
    {"NoIdColumn", "team,status\nX,1\n", 1, "the header names no id column"},
    {"ColumnTwice", "id,Status,status\n", 1, "the column status stands twice"},
    {"UnclosedQuote", "id,status\n1,0\n2,\"1\n3,0\n", 3, "a quoted cell is not closed"},
    {"TextAfterClosingQuote", "id\n\"1\"x\n", 2, "text after the closing quote of a cell"},
    {"QuoteInsideCell", "id\n1\"\n", 2, "a quote inside a cell that does not start with one"},
    {"MoreCellsThanHeader", "id,status\n1,0\n2,0,5\n", 3, "the row has 3 cells, the header 2"},
    {"NoId", "id,status\n,1\n", 2, "the row has no id"},
    {"IdZero", "id\n0\n", 2, "id 0 is outside 1..32767"},
    {"IdTooLarge", "id\n32768\n", 2, "id 32768 is outside 1..32767"},
    {"IdNegative", "id\n-4\n", 2, "id -4 is outside 1..32767"},
    {"IdNotANumber", "id\n12ab\n", 2, "id \"12ab\" is not a whole number"},
    {"IdWithAFraction", "id\n2.5\n", 2, "id \"2.5\" is not a whole number"},
    {"SoundTooLarge", "id,first_sound\n1,40000\n", 2, "first_sound \"40000\" is not a 16-bit integer"},
    {"SoundTooSmall", "id,second_name_sound\n1,-32769\n", 2,
     "second_name_sound \"-32769\" is not a 16-bit integer"},
    {"SoundWithTwoSigns", "id,first_sound\n1,+-5\n", 2, "first_sound \"+-5\" is not a 16-bit integer"},
    {"StatusWord", "id,status\n\n1,clubs\n", 3,
     "status \"clubs\" is neither a 16-bit integer nor national, nationals or club"},
    // A cell is shown with what would drive a terminal or not show escaped.
    {"EscapeSequenceInACell", "id,first_sound\n1,\"\x1B]0;title\x07\"\n", 2,
     "first_sound \"\\x1B]0;title\\x07\" is not a 16-bit integer"},
    {"NulInACell", std::string("id\n1\0x\n", 7), 2, "id \"1\\0x\" is not a whole number"},
    {"ByteOrderMarkInACell", "id,first_sound\n1,\xEF\xBB\xBF" "5\n", 2,
     "first_sound \"\\uFEFF5\" is not a 16-bit integer"},
    {"CutUtf16", "\xFF\xFEi\0d", 1, "the file is UTF-16 text that is cut or damaged; save it as UTF-8"},
};

// Shows the case by its name, since the texts hold control characters and a NUL.
void PrintTo(const RefusalCase &entry, std::ostream *out)
{
    *out << entry.name;
}

class RelinkPatchRefuses : public ::testing::TestWithParam<RefusalCase>
{
};

TEST_P(RelinkPatchRefuses, NamingTheLineAndTheReason)
{
    const PatchText patch = readRelinkPatch(GetParam().text);
    // Must stop the test when there is no error, as the next lines read through it.
    ASSERT_TRUE(patch.error);
    EXPECT_EQ(patch.error->line, GetParam().line);
    EXPECT_EQ(patch.error->reason, GetParam().reason);
    EXPECT_TRUE(patch.patch.rows.empty());
}

INSTANTIATE_TEST_SUITE_P(Inputs, RelinkPatchRefuses, ::testing::ValuesIn(RefusalCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace quillmoor
