// A journal's steps onto a table other than their own: what the user did,
// by ID and field, and what no longer fits left out whole.
#include "ReplayPlan.h"
#include "RelinkTestFiles.h"

#include <gtest/gtest.h>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

using Kind = journal::Misfit::Kind;
using Records = std::vector<RelinkRecord>;

// The three values follow from `first`: of(1) holds 100, 101 and 102, so records made with the
// default differ by ID alone.
RelinkRecord of(std::int16_t id, std::int16_t first = 100)
{
    return record(id, 0, first, std::int16_t(first + 1), std::int16_t(first + 2));
}

// Takes its record by value, so a test can pass base[2] and leave the base as it was.
RelinkRecord withFirst(RelinkRecord record, std::int16_t first)
{
    record.FirstValue = first;
    return record;
}

// `row` counts in the journal's own table, not in the one replayed onto, and `after` is the whole
// record, not just the changed field.
journal::Step edit(std::uint32_t count, std::uint32_t row, RelinkRecord after, bool continues = false)
{
    return {0, continues, count, {{row, after}}};
}

// The new record's row is the old count: add(2, of(900)) makes a step of count 3 with its values
// at row 2.
journal::Step add(std::uint32_t countBefore, RelinkRecord added)
{
    return {0, false, countBefore + 1, {{countBefore, added}}};
}

// Carries no rows: the lower count alone makes the replay drop records from the end.
journal::Step takeOff(std::uint32_t countAfter)
{
    return {0, false, countAfter, {}};
}

Records onto(const Records &table, const journal::ReplayPlan &plan)
{
    return journal::replay(table, plan.steps);
}

} // namespace

// A table copied over the file: the fields the user changed go onto the
// records of the same IDs, each record keeps every other field, and the
// table keeps its records and their order.
TEST(ReplayPlan, ChangesGoOntoTheRecordsOfTheirIdByField)
{
    const Records base = {of(1), of(2), of(3), of(4)};
    // ID 2 moves from row 1 to row 3 and ID 3 from row 2 to row 1, so a step put on by row number
    // would hit the wrong record.
    Records table = {of(9, 900), of(3, 300), of(1170, 1170), of(2, 200), of(1, 10), of(5, 500)};
    // Differs from the base in a field no step touches; a plan that wrote the whole journal record
    // would lose it.
    table[3].Pole12 = 4242;
    RelinkRecord second = base[1];
    second.TwoValue = 7;
    const std::vector<journal::Step> steps = {edit(4, 1, second), edit(4, 2, withFirst(base[2], 33))};

    const journal::ReplayPlan plan = journal::planOnto(table, base, steps);
    EXPECT_TRUE(plan.misfits.empty());
    ASSERT_EQ(plan.steps.size(), 2u);
    Records expected = table;
    expected[3].TwoValue = 7;
    expected[1].FirstValue = 33;
    EXPECT_EQ(onto(table, plan), expected);
}

// Onto its own table the journal goes exactly as written.
TEST(ReplayPlan, OntoItsOwnTableTheStepsAreAsWritten)
{
    const Records base = {of(1), of(2), of(2)};
    // The count goes 3, 3, 4, 2: the last step takes off the added record and the edited row 2
    // together.
    const std::vector<journal::Step> steps = {edit(3, 2, of(7, 1)), edit(3, 2, of(7, 2), true), add(3, of(2)),
                                              takeOff(2)};
    const journal::ReplayPlan plan = journal::planOnto(base, base, steps);
    EXPECT_TRUE(plan.misfits.empty());
    EXPECT_EQ(plan.steps, steps);
}

TEST(ReplayPlan, EachStepFitsOrIsLeftOutWhole)
{
    struct Case
    {
        const char *what;
        Records base;
        Records table;
        std::vector<journal::Step> steps;
        Records expected;
        // Each gives the kind, the record's ID and the index of the refused step in `steps`.
        std::vector<journal::Misfit> misfits;
    };
    // An add is refused by how often its ID occurs: with one 9 in the table and none in the base
    // it is IdTaken, with one in each it goes on. After a refused add, steps on its row are
    // RecordGone, yet a later edit of row 0 still fits. A refused typing run gives one misfit, at
    // its first step.
    const std::vector<Case> cases = {
        {"an add goes after the table's own records", {of(1), of(2)}, {of(2), of(1), of(8)}, {add(2, of(900))},
         {of(2), of(1), of(8), of(900)}, {}},
        {"an add undone takes the added record off again", {of(1), of(2)}, {of(2), of(1), of(8)},
         {add(2, of(900)), takeOff(2)}, {of(2), of(1), of(8)}, {}},
        {"the n-th record of a repeated ID", {of(5, 1), of(5, 2), of(7)}, {of(7), of(5, 3), of(8), of(5, 4)},
         {edit(3, 1, withFirst(of(5, 2), 99))}, {of(7), of(5, 3), of(8), withFirst(of(5, 4), 99)}, {}},
        {"a record the table does not have", {of(1), of(2), of(3)}, {of(3), of(1)},
         {edit(3, 1, withFirst(of(2), 5)), edit(3, 2, withFirst(of(3), 6))}, {withFirst(of(3), 6), of(1)},
         {{Kind::RecordGone, 2, 0}}},
        {"an add of an ID the table has now, and the steps on that record", {of(1), of(2)}, {of(1), of(2), of(9)},
         {add(2, of(9, 1)), edit(3, 2, of(9, 2)), takeOff(2), edit(2, 0, withFirst(of(1), 4))},
         {withFirst(of(1), 4), of(2), of(9)},
         {{Kind::IdTaken, 9, 0}, {Kind::RecordGone, 9, 1}, {Kind::RecordGone, 9, 2}}},
        {"an add of an ID the journal's table had as often", {of(1), of(9)}, {of(9), of(2)}, {add(2, of(9, 1))},
         {of(9), of(2), of(9, 1)}, {}},
        {"a record taken off that is the table's last", {of(1), of(2), of(3)}, {of(2), of(1), of(3)}, {takeOff(2)},
         {of(2), of(1)}, {}},
        {"a record taken off that is not the table's last", {of(1), of(2), of(3)}, {of(3), of(1), of(2)},
         {takeOff(2), edit(2, 1, withFirst(of(2), 8))}, {of(3), of(1), withFirst(of(2), 8)},
         {{Kind::NotLast, 3, 0}}},
        {"a typing run is one step", {of(1), of(2)}, {of(1)},
         {edit(2, 1, of(2, 1)), edit(2, 1, of(2, 2), true), edit(2, 0, of(1, 3))}, {of(1, 3)},
         {{Kind::RecordGone, 2, 0}}},
    };
    for (const Case &entry : cases) {
        const journal::ReplayPlan plan = journal::planOnto(entry.table, entry.base, entry.steps);
        EXPECT_EQ(plan.misfits, entry.misfits) << entry.what;
        // The misfits alone would not show a refused step that still changed the table, so the
        // replayed records are compared too.
        EXPECT_EQ(onto(entry.table, plan), entry.expected) << entry.what;
    }
}
