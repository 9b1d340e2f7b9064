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

TEST(CellBlock, ReadsWhatSpreadsheetsCopy)
{
    // Each row pins one reading rule. A final line end closes the last row and adds no empty one,
    // and CRLF reads as LF. Two tabs in a row keep an empty cell between them. Quotes wrap a cell
    // only when they open it, so x"y stays as typed, while a doubled quote inside a quoted cell
    // gives one. Empty text gives no rows at all.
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

TEST(CellBlock, WritesWhatItReadsBack)
{
    // The last two rows hold what plain joining would spoil: a tab inside a cell, a cell that
    // opens with a quote, and an empty cell at the very end.
    const QList<QStringList> rows{{"ID", "Team"}, {"118", "AJ AUXERRE / PSV"}, {"7", "a\tb"}, {"\"q", ""}};
    const QString text = CellBlock::toText(rows);
    // Cells that need no quoting are written bare: ID, tab, Team and the line end make the 8
    // characters.
    EXPECT_EQ(text.left(8), QStringLiteral("ID\tTeam\n"));
    EXPECT_EQ(CellBlock::fromText(text), rows);
}

TEST(PastePlan, ChangesTheEditableValuesAsTheValueBoxesDo)
{
    // Record 0 starts with an other-sounds ID of 99, unlike its first sound of 10, so the test can
    // see the ID being pulled to the new value.
    const std::vector<RelinkRecord> records{rec(5, 0, 10, 20, 99), rec(8, 1, 30, 40, 30), rec(7, 0, 50, 60, 50)};
    const std::vector<PastedCell> cells{
        {0, M::FirstSound, "11"}, {0, M::SecondNameSound, "20"}, // other-sounds ID follows
        {1, M::Status, "Nationals"}, {1, M::FirstSound, "30"},   // status alone
        {2, M::FirstSound, "050"}, {2, M::SecondNameSound, "60"}, // no change at all
    };
    const PasteOutcome outcome = planPaste(records, cells);
    ASSERT_FALSE(outcome.refused);
    // Only real differences are planned, in record order. "20" and "30" equal what is stored, and
    // "050" reads as 50, so they leave no entry.
    const std::vector<FieldChange> expected{
        {0, PlannedField::FirstSound, 10, 11},
        {0, PlannedField::OtherSoundsId, 99, 11},
        {1, PlannedField::Status, 1, 0},
    };
    EXPECT_EQ(outcome.plan.changes, expected);
    EXPECT_TRUE(outcome.plan.added.empty());
}

TEST(PastePlan, RefusesTheWholeBlockAtItsFirstBadCell)
{
    const std::vector<RelinkRecord> records{rec(5, 0, 10, 20, 10), rec(8, 1, 30, 40, 30)};
    const struct
    {
        PastedCell bad;
        RefusedCell::Why why;
    } cases[] = {
        {{1, M::FirstSound, "40000"}, RefusedCell::Why::NotANumber},
        {{1, M::FirstSound, "12ab"}, RefusedCell::Why::NotANumber},
        {{1, M::SecondNameSound, ""}, RefusedCell::Why::NotANumber},
        {{1, M::SecondNameSound, "+7"}, RefusedCell::Why::NotANumber},
        {{1, M::Status, "club"}, RefusedCell::Why::NotANumber},
        {{1, M::Id, "9"}, RefusedCell::Why::NotEditable},
        {{1, M::OtherSoundsId, "9"}, RefusedCell::Why::NotEditable},
        {{1, M::Pole5, "9"}, RefusedCell::Why::NotEditable},
    };
    for (const auto &entry : cases) {
        // A good cell comes before the bad one and a second bad cell after it. The refusal must
        // name the earlier bad cell, and the good one must not be left in the plan.
        const std::vector<PastedCell> cells{{0, M::FirstSound, "1"}, entry.bad, {1, M::FirstSound, "x"}};
        const PasteOutcome outcome = planPaste(records, cells);
        // The checks below read through outcome.refused, so an unset one has to end the test here.
        ASSERT_TRUE(outcome.refused) << entry.bad.text.toStdString();
        EXPECT_EQ(outcome.refused->cell.text, entry.bad.text);
        EXPECT_EQ(outcome.refused->why, entry.why);
        EXPECT_TRUE(outcome.plan.empty());
    }
}
