// The three-way merge of mods over a base: the rule as a table of cases,
// what each cell records for a window to show, and settling conflicts by
// rule and by choice.
#include "RelinkMerge.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmoor {
namespace {

// One `first` value goes into two fields, FirstValue and ThreeValue. Changing a record's first
// sound therefore changes other_sounds_id as well, which is why two mods at odds over it leave two
// conflicts below, not one.
RelinkRecord rec(std::int16_t id, std::int16_t first, std::int16_t second = 0, std::int32_t spare = 0)
{
    RelinkRecord r;
    r.ID = id;
    r.FirstValue = first;
    r.ThreeValue = first;
    r.TwoValue = second;
    r.Pole12 = spare;
    return r;
}

using Table = std::vector<RelinkRecord>;

// Positions 0, 1 and 2 hold IDs 21, 5 and 9, and the cases address records by those positions. The
// IDs are not in ascending order, so a merge that sorted by ID would fail the comparisons.
const Table Base = {rec(21, 100, 200), rec(5, 300, 400), rec(9, 500, 600)};

// A copy of Base with one record replaced.
Table with(std::size_t position, RelinkRecord record, Table table = Base)
{
    // The table came in by value, so Base itself stays as it is. The position is not checked and
    // must lie within the table passed in, which may already be shortened: with(0, r, without(1))
    // replaces a record in a table of two.
    table[position] = record;
    return table;
}

Table without(std::size_t position, Table table = Base)
{
    // Records behind the erased one move up: without(1) leaves ID 9 at position 1.
    table.erase(table.begin() + std::ptrdiff_t(position));
    return table;
}

Table plus(RelinkRecord record, Table table = Base)
{
    // Nested calls append from the inside out: plus(rec(77, 2), plus(rec(78, 1))) ends in 78, then
    // 77.
    table.push_back(record);
    return table;
}

// Whether each row changes its base record, as the merged record itself
// says.
void expectChangesAsMerged(const MergeResult &result)
{
    for (std::size_t row = 0; row < result.rows.size(); ++row) {
        // An added row has no base record and a dropped row has no merged one. Either absence
        // makes the expected answer false, so only a record that is in both tables with different
        // values counts as changed.
        const RelinkRecord *base = result.sideRecord(row, BaseSide);
        const std::optional<RelinkRecord> merged = mergedRecord(result, row);
        EXPECT_EQ(changesBaseRecord(result, row), base && merged && *merged != *base) << "row " << row;
    }
}

// "ID:field" for each conflict, "ID:record" for a record's own.
std::vector<std::string> conflictNames(const MergeResult &result)
{
    std::vector<std::string> names;
    // The names keep the order of result.conflicts, and the cases compare them as a list, so a
    // case must give its conflicts in that order as well.
    for (const MergeConflict &conflict : result.conflicts) {
        names.push_back(std::to_string(result.rows[conflict.row].id) + ":"
                        + std::string(conflict.field ? MergeFields[*conflict.field].name : "record"));
    }
    return names;
}

// One line of the rule table: the input tables, and either the merged table or the names of the
// conflicts.
struct RuleCase
{
    const char *name;
    Table base;
    std::vector<Table> mods;
    Table merged; // empty when a conflict is left
    std::vector<std::string> conflicts;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// its messages instead of the object's raw bytes.
void PrintTo(const RuleCase &entry, std::ostream *out)
{
    *out << entry.name;
}

// The rule works field by field: with a base of 300/400, one mod's 301/400 and another's 300/401
// merge to 301/401, as each field was changed by one mod only. Dropping a record is at odds with
// changing it, but not with leaving it alone. Records are matched by ID, not position, so a
// reordered table changes nothing and the base's order stays. Base must remain defined above this
// table, because objects in one file are initialised in the order they are defined.
const RuleCase RuleCases[] = {
    {"NoModChangesIt", Base, {Base, Base}, Base, {}},
    {"OneModChangesIt", Base, {with(1, rec(5, 301, 400)), Base}, with(1, rec(5, 301, 400)), {}},
    {"TwoModsChangeItAlike", Base, {with(1, rec(5, 301, 400)), with(1, rec(5, 301, 400))},
     with(1, rec(5, 301, 400)), {}},
    {"TwoModsChangeItApart", Base, {with(1, rec(5, 301, 400)), with(1, rec(5, 302, 400))}, {},
     {"5:first_sound", "5:other_sounds_id"}},
    {"TwoModsChangeTwoFieldsOfOneRecord", Base, {with(1, rec(5, 301, 400)), with(1, rec(5, 300, 401))},
     with(1, rec(5, 301, 401)), {}},
    {"ACarriedThroughFieldConflictsToo", Base, {with(2, rec(9, 500, 600, 1)), with(2, rec(9, 500, 600, 2))}, {},
     {"9:Pole12"}},
    {"ThreeModsAgree", Base,
     {with(0, rec(21, 7, 200)), with(0, rec(21, 7, 200)), with(0, rec(21, 7, 200))}, with(0, rec(21, 7, 200)), {}},
    {"ThreeModsTwoAgreeOneNot", Base,
     {with(0, rec(21, 7, 200)), with(0, rec(21, 7, 200)), with(0, rec(21, 8, 200))}, {},
     {"21:first_sound", "21:other_sounds_id"}},
    {"ThreeModsEachChangeAnotherRecord", Base,
     {with(0, rec(21, 7, 200)), with(1, rec(5, 8, 400)), with(2, rec(9, 500, 9))},
     {rec(21, 7, 200), rec(5, 8, 400), rec(9, 500, 9)}, {}},
    {"OneModAdds", Base, {plus(rec(77, 1, 2)), Base}, plus(rec(77, 1, 2)), {}},
    {"TwoModsAddTheSameRecord", Base, {plus(rec(77, 1, 2)), plus(rec(77, 1, 2))}, plus(rec(77, 1, 2)), {}},
    {"TwoModsAddAnIdApart", Base, {plus(rec(77, 1, 2)), plus(rec(77, 1, 3))}, {}, {"77:second_name_sound"}},
    {"TwoModsAddTwoIdsInTheOrderFirstGiven", Base, {plus(rec(78, 1)), plus(rec(77, 2), plus(rec(78, 1)))},
     plus(rec(77, 2), plus(rec(78, 1))), {}},
    {"OneModDropsNoOtherChangesIt", Base, {without(1), Base}, without(1), {}},
    {"TwoModsDropIt", Base, {without(1), without(1)}, without(1), {}},
    {"OneModDropsWhatAnotherChanges", Base, {without(1), with(1, rec(5, 301, 400))}, {}, {"5:record"}},
    {"AModMovesRecordsAndChangesNothing", Base, {{Base[2], Base[0], Base[1]}}, Base, {}},
    // The k-th record of an ID meets the k-th of the base; a third is new.
    {"ASecondRecordOfAnIdIsItsOwn", plus(rec(5, 310)), {plus(rec(5, 311)), plus(rec(5, 312), plus(rec(5, 310)))},
     plus(rec(5, 312), plus(rec(5, 311))), {}},
};

class MergeRule : public ::testing::TestWithParam<RuleCase>
{
};

// The conflicts and the merged table are checked first, while nothing is settled. Only then is
// every conflict given to the later mod, so that the last check also covers rows that were in
// conflict.
TEST_P(MergeRule, GivesTheResultOrTheConflicts)
{
    const RuleCase &entry = GetParam();
    MergeResult result = mergeTables(entry.base, entry.mods);
    EXPECT_EQ(conflictNames(result), entry.conflicts);
    // With nothing settled yet, the conflicts left are all those found.
    EXPECT_EQ(result.conflictsLeft(), entry.conflicts.size());
    EXPECT_EQ(mergedRecords(result), entry.merged);
    settleConflicts(result, {}, true);
    expectChangesAsMerged(result);
}

// The case names become part of the test names, so each must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, MergeRule, ::testing::ValuesIn(RuleCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Positions in a row's `fields`, and the field numbers chooseSide and takenValue expect. The plain
// 5 used further down is the other_sounds_id field, which rec() fills along with the first sound.
constexpr std::size_t FirstSound = 1;
constexpr std::size_t SecondNameSound = 3;

TEST(MergeCells, SayForEachFieldWhatTheModsDidAndWhoseValueIsTaken)
{
    // Mods 0 and 1 both set record 21's first sound to 7 but give its second sound as 201 and 202.
    // Mod 0 also drops record 5, and mod 2 adds record 77.
    const MergeResult result =
        mergeTables(Base, {with(0, rec(21, 7, 201), without(1)), with(0, rec(21, 7, 202)), plus(rec(77, 1))});
    // Record 9 is the same in the base and all three mods and gets no row. A row number is
    // therefore not a base position; here the rows are IDs 21, 5 and 77.
    ASSERT_EQ(result.rows.size(), 3u);

    const MergeRow &changed = result.rows[0];
    EXPECT_EQ(changed.basePosition, 0u);
    EXPECT_EQ(changed.presence.kind, MergeKind::Base);
    EXPECT_EQ(changed.fields[FirstSound].kind, MergeKind::Agreeing);
    // Where several mods agree, the first of them is the side taken.
    EXPECT_EQ(changed.fields[FirstSound].taken, modSide(0));
    EXPECT_EQ(changed.fields[SecondNameSound].kind, MergeKind::Conflict);
    EXPECT_TRUE(changed.fields[SecondNameSound].unsettled());
    EXPECT_EQ(changed.fields[0].kind, MergeKind::Base);
    EXPECT_EQ(changed.fields[0].taken, BaseSide);

    const MergeRow &dropped = result.rows[1];
    EXPECT_EQ(dropped.presence.kind, MergeKind::Dropped);
    EXPECT_EQ(dropped.presence.taken, modSide(0));
    // A side without the record gives a null pointer, so a caller has to test it before reading a
    // value.
    EXPECT_EQ(result.sideRecord(1, modSide(0)), nullptr);
    EXPECT_EQ(*result.sideRecord(1, modSide(1)), Base[1]);

    const MergeRow &added = result.rows[2];
    // basePosition is empty for an added record. It cannot be read as a number, since 0 is a real
    // position.
    EXPECT_FALSE(added.basePosition);
    EXPECT_EQ(added.id, 77);
    EXPECT_EQ(added.presence.kind, MergeKind::Added);
    EXPECT_EQ(added.fields[FirstSound].kind, MergeKind::Added);
    EXPECT_EQ(added.fields[FirstSound].taken, modSide(2));
    EXPECT_EQ(result.sideRecord(2, BaseSide), nullptr);

    EXPECT_EQ(result.conflicts, (std::vector<MergeConflict>{{0, SecondNameSound}}));
    // Mod 2 left the base's 200 in place, so it takes no part in this conflict. Without a field,
    // as in the next lines, the question is who added or dropped the record itself.
    EXPECT_EQ(modsTakingPart(result, 0, SecondNameSound), (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(modsTakingPart(result, 1, std::nullopt), (std::vector<std::size_t>{0}));
    EXPECT_EQ(modsTakingPart(result, 2, std::nullopt), (std::vector<std::size_t>{2}));
    EXPECT_TRUE(result.unchangingMods.empty());
}

TEST(MergeCells, AModThatHoldsTheBaseIsNamed)
{
    const MergeResult result = mergeTables(Base, {Base, with(0, rec(21, 1)), Base});
    EXPECT_EQ(result.unchangingMods, (std::vector<std::size_t>{0, 2}));
}

// Three mods at odds on ID 5's first sound; the third leaves it alone.
const std::vector<Table> AtOdds = {with(1, rec(5, 1, 400)), with(1, rec(5, 2, 400)), with(1, rec(5, 300, 9))};

// One way of settling AtOdds and the first sound it should lead to.
struct SettleCase
{
    const char *name;
    std::vector<std::size_t> preferred;
    bool laterWins;
    std::int16_t first; // 0: left unsettled
};

// Preference is tried first and order second, and both pick only among mods that take part. Mod 2
// kept the base's 300, so preferring it settles nothing by itself; with laterWins the value is mod
// 1's 2, the last real change, and not 300.
TEST(MergeSettling, ByPreferenceThenByTheLastModThatTakesPart)
{
    const SettleCase cases[] = {
        {"nothing", {}, false, 0},
        {"prefer the first", {0}, false, 1},
        {"prefer the second", {1}, false, 2},
        {"prefer one that took no part", {2}, false, 0},
        {"prefer one that took no part, then order", {2}, true, 2},
        {"order", {}, true, 2},
        {"prefer over order", {0}, true, 1},
    };
    for (const SettleCase &entry : cases) {
        SCOPED_TRACE(entry.name);
        MergeResult result = mergeTables(Base, AtOdds);
        settleConflicts(result, entry.preferred, entry.laterWins);
        const std::vector<RelinkRecord> merged = mergedRecords(result);
        if (entry.first == 0) {
            // The two left are the first sound and other_sounds_id, which rec() changes together.
            // While any conflict is left, mergedRecords gives an empty table, not a partial one.
            EXPECT_EQ(result.conflictsLeft(), 2u);
            EXPECT_TRUE(merged.empty());
        } else {
            EXPECT_EQ(result.conflictsLeft(), 0u);
            // The 9 is the third mod's second sound. No other mod changed that field, so it is
            // merged whichever way the conflict goes.
            EXPECT_EQ(merged, with(1, rec(5, entry.first, 9)));
            EXPECT_EQ(result.rows[0].fields[FirstSound].settling,
                      entry.preferred.empty() || entry.preferred[0] == 2 ? Settling::LaterMod : Settling::Preferred);
        }
    }
}

TEST(MergeSettling, ADroppedRecordByOrderAndItsFieldsThenNeedNoValue)
{
    // The second mod drops what the first changed two ways from a third.
    const std::vector<Table> mods = {with(1, rec(5, 1)), without(1), with(1, rec(5, 2))};
    MergeResult result = mergeTables(Base, mods);
    // The second sound is no fourth conflict: both changed records leave it at 0, so those mods
    // agree on it.
    EXPECT_EQ(result.conflictsLeft(), 3u); // the record, its first sound and other sounds

    // Taking the side that dropped the record settles its two field conflicts too, since a record
    // that is gone needs no values.
    ASSERT_TRUE(chooseSide(result, 0, std::nullopt, modSide(1)));
    EXPECT_EQ(result.conflictsLeft(), 0u);
    EXPECT_EQ(mergedRecords(result), without(1));

    settleConflicts(result, {}, true);
    ASSERT_TRUE(chooseSide(result, 0, std::nullopt, modSide(0)));
    // Choosing side 0 for the record only says that it stays. Its first sound is 2, settled by
    // order for the third mod, and not the 1 of the side chosen here.
    EXPECT_EQ(mergedRecords(result), with(1, rec(5, 2, 0)));
}

TEST(MergeChoosing, TakesAnySidesValueThatHasTheRecord)
{
    MergeResult result = mergeTables(Base, {with(0, rec(21, 7, 201), without(2)), with(0, rec(21, 8, 200))});
    // The first mod has no record 9 to give a field of.
    const std::size_t dropped = 1;
    EXPECT_FALSE(chooseSide(result, dropped, FirstSound, modSide(0)));
    // There are only two mods, so side 5 does not exist and the choice is refused.
    EXPECT_FALSE(chooseSide(result, 0, FirstSound, modSide(5)));

    // The first sound and field 5 are separate conflicts. Both must be chosen for the record to
    // come out as rec(21, 8, 200).
    EXPECT_TRUE(chooseSide(result, 0, FirstSound, modSide(1)));
    EXPECT_TRUE(chooseSide(result, 0, 5, modSide(1)));
    // Not a conflict, and still the user's to choose: the base's value back.
    EXPECT_TRUE(chooseSide(result, 0, SecondNameSound, BaseSide));
    EXPECT_EQ(result.rows[0].fields[FirstSound].settling, Settling::Chosen);
    EXPECT_EQ(takenValue(result, 0, FirstSound), 8);
    // Record 9 stays after all.
    EXPECT_TRUE(chooseSide(result, dropped, std::nullopt, BaseSide));
    EXPECT_EQ(mergedRecords(result), with(0, rec(21, 8, 200)));
    expectChangesAsMerged(result);
}

TEST(MergeChoosing, ChoicesOfSidesThatKeepTheBasesValuesChangeNoRecord)
{
    // Each field one mod changed takes another side that did not.
    MergeResult result = mergeTables(Base, {with(0, rec(21, 7, 200)), with(0, rec(21, 100, 201))});
    ASSERT_TRUE(chooseSide(result, 0, FirstSound, modSide(1)));
    ASSERT_TRUE(chooseSide(result, 0, 5, modSide(1)));
    EXPECT_TRUE(changesBaseRecord(result, 0)); // the second-name sound still the second mod's
    ASSERT_TRUE(chooseSide(result, 0, SecondNameSound, modSide(0)));
    // What counts is the value and not the side: all three fields are now taken from mods, yet
    // they hold the base's 100, 200 and 100 again.
    EXPECT_FALSE(changesBaseRecord(result, 0));
    EXPECT_EQ(mergedRecords(result), Base);
    expectChangesAsMerged(result);
}

} // namespace
} // namespace quillmoor
