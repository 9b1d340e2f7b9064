// Planning a patch, applying the plan, and the records changed since an
// original.
#include "RecordTable.h"
#include "PatchPlan.h"
#include "RelinkPatch.h"

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

RelinkRecord record(std::int16_t id, std::int16_t status, std::int16_t first, std::int16_t second,
                    std::int16_t third)
{
    RelinkRecord r;
    r.ID = id;
    r.Pole = status;
    r.FirstValue = first;
    r.TwoValue = second;
    r.ThreeValue = third;
    r.Pole2 = 11; // carried through, never touched
    r.Pole12 = -7;
    return r;
}

RelinkPatch patchOf(std::string_view text)
{
    const PatchText patch = readRelinkPatch(text);
    EXPECT_FALSE(patch.error) << patch.error->reason;
    return patch.patch;
}

// The table every case starts from: ID 5 twice, and a record whose other
// sounds differ from its first sound, as game files have them.
const std::vector<RelinkRecord> Table = {
    record(21, 0, 100, 200, 100),
    record(5, 0, 300, 400, 300),
    record(9, 1, 500, 600, 777),
    record(5, 1, 301, 401, 301),
};

using F = PlannedField;

TEST(PatchPlanning, EveryRecordOfTheIdGetsTheRowsValuesAndOtherSoundsFollowTheFirst)
{
    const PatchPlan plan = planPatch(Table, patchOf("id,first_sound\n5,900\n"));
    EXPECT_EQ(plan.changes, (std::vector<FieldChange>{
                                {1, F::FirstSound, 300, 900},
                                {1, F::OtherSoundsId, 300, 900},
                                {3, F::FirstSound, 301, 900},
                                {3, F::OtherSoundsId, 301, 900},
                            }));
    EXPECT_EQ(plan.changedRecords(), 2u);
    EXPECT_TRUE(plan.added.empty());
}

TEST(PatchPlanning, ARowThatChangesNothingChangesNothing)
{
    // Record 9's other sounds stay 777: its status and sounds are as given.
    const PatchPlan plan = planPatch(Table, patchOf("id,status,first_sound,second_name_sound,other_sounds_id\n"
                                                    "9,club,500,600,1\n21,,,\n"));
    EXPECT_TRUE(plan.empty());
}

TEST(PatchPlanning, AChangeOfStatusAloneStillSetsOtherSoundsToTheFirst)
{
    const PatchPlan plan = planPatch(Table, patchOf("id,status\n9,0\n"));
    EXPECT_EQ(plan.changes, (std::vector<FieldChange>{{2, F::Status, 1, 0}, {2, F::OtherSoundsId, 777, 500}}));
}

TEST(PatchPlanning, AnUnknownIdIsAddedOnceAndLaterRowsReachIt)
{
    const PatchPlan plan = planPatch(Table, patchOf("id,status,first_sound,second_name_sound\n"
                                                    "3600,,,\n3600,1,42,\n7,,,\n21,,,201\n"));
    RelinkRecord added;
    added.ID = 3600;
    added.Pole = 1;
    added.FirstValue = 42;
    added.ThreeValue = 42;
    RelinkRecord bare;
    bare.ID = 7;
    EXPECT_EQ(plan.added, (std::vector<RelinkRecord>{added, bare}));
    EXPECT_EQ(plan.changes, (std::vector<FieldChange>{{0, F::SecondNameSound, 200, 201}}));
}

TEST(PatchPlanning, LaterRowsWinAndAChangeUndoneByALaterRowIsNoChange)
{
    const PatchPlan plan = planPatch(Table, patchOf("id,first_sound\n21,150\n21,100\n9,1\n9,2\n"));
    // Record 21 ends as it was (its other sounds already equal its first).
    EXPECT_EQ(plan.changes, (std::vector<FieldChange>{{2, F::FirstSound, 500, 2}, {2, F::OtherSoundsId, 777, 2}}));
}

// The rows of an ID are judged against each record of it: one already as
// the rows leave it is untouched, and a change undone by a later row is
// still an edit, which sets the other sounds to the first.
TEST(PatchPlanning, EachRecordOfAnIdIsJudgedOnItsOwnValues)
{
    const std::vector<RelinkRecord> table = {
        record(9, 1, 500, 600, 777),
        record(9, 1, 900, 600, 777),
        record(9, 1, 500, 600, 500),
    };
    const PatchPlan plan = planPatch(table, patchOf("id,first_sound\n9,900\n"));
    EXPECT_EQ(plan.changes, (std::vector<FieldChange>{{0, F::FirstSound, 500, 900},
                                                      {0, F::OtherSoundsId, 777, 900},
                                                      {2, F::FirstSound, 500, 900},
                                                      {2, F::OtherSoundsId, 500, 900}}));

    const PatchPlan undone = planPatch(table, patchOf("id,first_sound\n9,501\n9,500\n"));
    EXPECT_EQ(undone.changes, (std::vector<FieldChange>{{0, F::OtherSoundsId, 777, 500},
                                                        {1, F::FirstSound, 900, 500},
                                                        {1, F::OtherSoundsId, 777, 500}}));
}

TEST(PatchApplying, TheTableAndTheBareRecordsEndAsPlannedThroughTheEditRule)
{
    const PatchPlan plan = planPatch(Table, patchOf("id,status,first_sound,second_name_sound\n"
                                                    "5,1,,402\n9,,,\n3600,1,42,43\n8,,,\n"));
    std::vector<RelinkRecord> expected = Table;
    expected[1] = record(5, 1, 300, 402, 300);
    expected[3] = record(5, 1, 301, 402, 301);
    RelinkRecord added = record(3600, 1, 42, 43, 42);
    added.Pole2 = 0;
    added.Pole12 = 0;
    RelinkRecord bare;
    bare.ID = 8;
    expected.push_back(added);
    expected.push_back(bare);

    std::vector<RelinkRecord> records = Table;
    applyPatchPlan(records, plan);
    EXPECT_EQ(records, expected);

    RecordTable table;
    table.setRecords(Table);
    applyPatchPlan(table, plan);
    EXPECT_EQ(table.Records(), expected);
}

TEST(PatchSince, TakesTheRecordsThatDifferAtTheirPositionThenTheAddedOnes)
{
    std::vector<RelinkRecord> current = Table;
    current[2].Pole5 = 1; // any field counts
    current.push_back(record(3600, 1, 1, 1, 1));
    EXPECT_EQ(recordsChangedSince(current, Table), (std::vector<RelinkRecord>{current[2], current[4]}));
    EXPECT_TRUE(recordsChangedSince(Table, Table).empty());
}

} // namespace
} // namespace quillmoor
