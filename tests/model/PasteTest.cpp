// Spreadsheet blocks: the clipboard's text in and out, and what a pasted
// block does to the table, or why it does nothing.
#include "CellBlock.h"
#include "OpenTable.h"
#include "PastePlan.h"
#include "RelinkTableModel.h"

#include <gtest/gtest.h>

using namespace quillmoor;
using quillmoor::test::rec;

namespace {

using M = RelinkTableModel;

} // namespace

// Tabs part cells, and LF or CRLF parts rows; the final line end is optional and adds no empty
// row. A quote opens a quoted cell only at the cell's start, so x"y keeps its quote. Inside
// quotes, tabs and line ends are plain text and a doubled quote stands for one. Empty text gives
// no rows at all, not one row with an empty cell.
TEST(CellBlock, ReadsWhatSpreadsheetsCopy)
{
    const struct
    {
        const char *text;
        QList<QStringList> rows;
    } cases[] = {
        {"1\t2\n3\t4\n", {{"1", "2"}, {"3", "4"}}},
        {"1\t2\r\n3\t4", {{"1", "2"}, {"3", "4"}}},
        {"1\t\t3\n", {{"1", "", "3"}}},
        {"\"a\tb\"\t\"say \"\"hi\"\"\"\n", {{"a\tb", "say \"hi\""}}},
        {"\"two\nlines\"\t5\n", {{"two\nlines", "5"}}},
        {"x\"y\t7\n", {{"x\"y", "7"}}},
        {"42", {{"42"}}},
        {"", {}},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(CellBlock::fromText(QString::fromUtf8(entry.text)), entry.rows) << entry.text;
}

// A cell of megabytes is never copied whole: its start tells it is too long.
TEST(CellBlock, KeepsOnlyTheStartOfAnOverLongCell)
{
    const QString huge(1 << 20, QLatin1Char('7'));
    // One character more than the limit is kept, so that a cut cell still measures as too long
    // when planPaste checks it. Cut at MaxCellLength itself, it would pass for a cell of the
    // longest length allowed.
    const QString start(CellBlock::MaxCellLength + 1, QLatin1Char('7'));
    // The cut must drop only the rest of its own cell: the tab after it still starts "3", and the
    // line end still starts the row of "4". In the quoted case a line end and a doubled quote lie
    // beyond the kept start, yet they must still be read as content, or 5 would not land in the
    // second cell. A cell of exactly MaxCellLength comes back whole.
    const struct
    {
        QString text;
        QList<QStringList> rows;
    } cases[] = {
        {QStringLiteral("1\t") + huge + QStringLiteral("\t3\n4\n"), {{"1", start, "3"}, {"4"}}},
        {QLatin1Char('"') + huge + QStringLiteral("\n\"\"x\"\t5"), {{start, "5"}}},
        {QString(CellBlock::MaxCellLength, QLatin1Char('7')), {{QString(CellBlock::MaxCellLength, QLatin1Char('7'))}}},
    };
    // A failure prints only the first 80 characters, as the text may be over a million long.
    for (const auto &entry : cases)
        EXPECT_EQ(CellBlock::fromText(entry.text), entry.rows) << entry.text.left(80).toStdString();
}

TEST(CellBlock, WritesWhatItReadsBack)
{
    // Written bare, a\tb would read back as two cells and "q would open a quoted cell, so toText
    // has to quote both. The empty last cell must survive the trip too.
    const QList<QStringList> rows{{"ID", "Team"}, {"118", "AJ AUXERRE / PSV"}, {"7", "a\tb"}, {"\"q", ""}};
    const QString text = CellBlock::toText(rows);
    // 2 + 1 + 4 + 1 = 8 characters: plain cells get no quotes, and a row ends in a bare LF.
    EXPECT_EQ(text.left(8), QStringLiteral("ID\tTeam\n"));
    EXPECT_EQ(CellBlock::fromText(text), rows);
}

TEST(PastePlan, ChangesTheEditableValuesAsTheValueBoxesDo)
{
    const std::vector<RelinkRecord> records{rec(5, 0, 10, 20, 99), rec(8, 1, 30, 40, 30), rec(7, 0, 50, 60, 50)};
    // A pasted cell names its record by index, not by ID.
    const std::vector<PastedCell> cells{
        {0, M::FirstSound, "11"}, {0, M::SecondNameSound, "20"}, // other-sounds ID follows
        {1, M::Status, "Nationals"}, {1, M::FirstSound, "30"},   // status alone
        {2, M::FirstSound, "050"}, {2, M::SecondNameSound, "60"}, // no change at all
    };
    const PasteOutcome outcome = planPaste(records, cells);
    ASSERT_FALSE(outcome.refused);
    // Each change holds the record's index, the field, the old value and the new one. Record 0's
    // second-name sound is already 20, so it gives no change; "050" is read as decimal 50, which
    // record 2 already holds.
    const std::vector<FieldChange> expected{
        {0, PlannedField::FirstSound, 10, 11},
        {0, PlannedField::OtherSoundsId, 99, 11},
        {1, PlannedField::Status, 1, 0},
    };
    EXPECT_EQ(outcome.plan.changes, expected);
    EXPECT_TRUE(outcome.plan.added.empty());
}

// Whatever the table shows of a status pastes back, in any letter case, and
// so do the CSV's words.
TEST(PastePlan, TakesTheStatusAsTheTableAndTheCsvWordIt)
{
    for (const std::int16_t status : {0, 1, 2, -1, -32768, 32767}) {
        const std::vector<PastedCell> cells{{0, M::Status, RelinkTableModel::statusText(status)}};
        // The stored status 7 is not among those tried, so each pass must give exactly one change;
        // pasting an equal status would give none.
        const PasteOutcome outcome = planPaste(std::vector<RelinkRecord>{rec(5, 7, 10, 20, 10)}, cells);
        ASSERT_FALSE(outcome.refused) << cells[0].text.toStdString();
        EXPECT_EQ(outcome.plan.changes, (std::vector<FieldChange>{{0, PlannedField::Status, 7, status}}));
    }
    const struct
    {
        const char *text;
        std::int16_t status;
    } words[] = {
        {"nationals", 0}, {"NATIONALS", 0}, {"National", 0}, {"club", 1}, {"CLUB", 1},
        {"club (2)", 2}, {"CLUB (-5)", -5}, {"Club (007)", 7}, {"12", 12},
    };
    for (const auto &word : words) {
        const std::vector<PastedCell> cells{{0, M::Status, QString::fromUtf8(word.text)}};
        const PasteOutcome outcome = planPaste(std::vector<RelinkRecord>{rec(5, 99, 10, 20, 10)}, cells);
        ASSERT_FALSE(outcome.refused) << word.text;
        EXPECT_EQ(outcome.plan.changes, (std::vector<FieldChange>{{0, PlannedField::Status, 99, word.status}}))
            << word.text;
    }
}

// An over-long cell is refused at once, keeping only its start; one of the
// longest length taken is read as any other.
TEST(PastePlan, RefusesAnOverLongCellKeepingOnlyItsStart)
{
    const std::vector<RelinkRecord> records{rec(5, 0, 10, 20, 10)};
    // The text is no number either, so the TooLong expected below shows that length is judged
    // before content.
    const QString huge = QStringLiteral("12") + QString(8 << 20, QLatin1Char('x'));
    const PasteOutcome refused = planPaste(records, std::vector<PastedCell>{{0, M::FirstSound, huge}});
    ASSERT_TRUE(refused.refused);
    EXPECT_EQ(refused.refused->why, RefusedCell::Why::TooLong);
    EXPECT_EQ(refused.refused->cell.text, huge.left(CellBlock::MaxCellLength + 1));
    EXPECT_TRUE(refused.plan.empty());

    // The zeros and "42" make exactly MaxCellLength characters: the limit is inclusive, and
    // leading zeros do not spoil the number.
    const QString longest = QString(CellBlock::MaxCellLength - 2, QLatin1Char('0')) + QStringLiteral("42");
    const PasteOutcome taken = planPaste(records, std::vector<PastedCell>{{0, M::FirstSound, longest}});
    ASSERT_FALSE(taken.refused);
    // Only the first change is compared, because the other-sounds ID follows the first sound with
    // a change of its own.
    EXPECT_EQ(taken.plan.changes.front(), (FieldChange{0, PlannedField::FirstSound, 10, 42}));
}

TEST(PastePlan, RefusesTheWholeBlockAtItsFirstBadCell)
{
    const std::vector<RelinkRecord> records{rec(5, 0, 10, 20, 10), rec(8, 1, 30, 40, 30)};
    // These are near misses: 40000 is above the sixteen-bit top of 32767, a plus sign is not
    // taken, "Club(2)" lacks its blank, and "Nationals" takes no number in brackets. The last
    // three hold a valid number, so the column alone is the reason for refusal.
    const struct
    {
        PastedCell bad;
        RefusedCell::Why why;
    } cases[] = {
        {{1, M::FirstSound, "40000"}, RefusedCell::Why::NotANumber},
        {{1, M::FirstSound, "12ab"}, RefusedCell::Why::NotANumber},
        {{1, M::SecondNameSound, ""}, RefusedCell::Why::NotANumber},
        {{1, M::SecondNameSound, "+7"}, RefusedCell::Why::NotANumber},
        {{1, M::Status, "Club(2)"}, RefusedCell::Why::NotANumber},
        {{1, M::Status, "Club (x)"}, RefusedCell::Why::NotANumber},
        {{1, M::Status, "Nationals (0)"}, RefusedCell::Why::NotANumber},
        {{1, M::Status, "clubs"}, RefusedCell::Why::NotANumber},
        {{1, M::FirstSound, QString(CellBlock::MaxCellLength + 1, QLatin1Char('0'))}, RefusedCell::Why::TooLong},
        {{1, M::Id, "9"}, RefusedCell::Why::NotEditable},
        {{1, M::OtherSoundsId, "9"}, RefusedCell::Why::NotEditable},
        {{1, M::Pole5, "9"}, RefusedCell::Why::NotEditable},
    };
    for (const auto &entry : cases) {
        // The bad cell stands between a good one and another bad one. The good cell must leave
        // nothing in the plan, and the refusal must name the middle cell, not the "x" after it.
        const std::vector<PastedCell> cells{{0, M::FirstSound, "1"}, entry.bad, {1, M::FirstSound, "x"}};
        const PasteOutcome outcome = planPaste(records, cells);
        ASSERT_TRUE(outcome.refused) << entry.bad.text.toStdString();
        EXPECT_EQ(outcome.refused->cell.text, entry.bad.text);
        EXPECT_EQ(outcome.refused->why, entry.why);
        EXPECT_TRUE(outcome.plan.empty());
    }
}
