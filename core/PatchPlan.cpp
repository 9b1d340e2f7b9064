#include "PatchPlan.h"

#include "RecordTable.h"
#include "RelinkCsv.h"

#include <array>
#include <optional>
#include <unordered_map>

namespace quillmoor {

namespace {

struct PlannedFieldEntry
{
    PlannedField field;
    std::int16_t RelinkRecord::*member;
    CsvColumn column;
};

// Each field a patch can change, in the order changes are listed.
constexpr std::array<PlannedFieldEntry, 4> PlannedFields{{
    {PlannedField::Status, &RelinkRecord::Pole, CsvColumn::Status},
    {PlannedField::FirstSound, &RelinkRecord::FirstValue, CsvColumn::FirstSound},
    {PlannedField::SecondNameSound, &RelinkRecord::TwoValue, CsvColumn::SecondNameSound},
    {PlannedField::OtherSoundsId, &RelinkRecord::ThreeValue, CsvColumn::OtherSoundsId},
}};

} // namespace

std::string_view plannedFieldName(PlannedField field)
{
    for (const PlannedFieldEntry &entry : PlannedFields) {
        if (entry.field == field)
            return csvColumnName(entry.column);
    }
    return {};
}

std::int16_t RelinkRecord::*plannedMember(PlannedField field)
{
    for (const PlannedFieldEntry &entry : PlannedFields) {
        if (entry.field == field)
            return entry.member;
    }
    return &RelinkRecord::Pole;
}

std::size_t PatchPlan::changedRecords() const
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (i == 0 || changes[i].position != changes[i - 1].position)
            ++count;
    }
    return count;
}

namespace {

// One field over all the rows of an ID: the value the last row gives it,
// and whether the rows give it more than one value.
struct FieldRows
{
    std::optional<std::int16_t> last;
    bool severalValues = false;

    void add(const std::optional<std::int16_t> &value)
    {
        if (!value)
            return;
        severalValues = severalValues || (last && *last != *value);
        last = value;
    }
    // Whether some row would change a record that holds `value`.
    bool changes(std::int16_t value) const { return severalValues || (last && *last != value); }
};

// What all the rows of one ID do to a record, worked out once for the ID so
// that planning costs each record and each row once, however many records
// share an ID. Applying the rows in turn, the first row that differs from
// the record is an edit, and every later value is written over it; when
// none differs nothing changes. So the record ends with the last value each
// field is given, and its other-sounds ID follows the first sound only when
// some row differs from it.
struct RowsOfId
{
    FieldRows status;
    FieldRows first;
    FieldRows second;
    bool inTable = false; // some record of the table has the ID

    void add(const PatchRow &row)
    {
        status.add(row.status);
        first.add(row.firstSound);
        second.add(row.secondNameSound);
    }
    void apply(RelinkRecord &record) const
    {
        if (!status.changes(record.Pole) && !first.changes(record.FirstValue) && !second.changes(record.TwoValue))
            return;
        editValuesOf(record, status.last.value_or(record.Pole), first.last.value_or(record.FirstValue),
             second.last.value_or(record.TwoValue));
    }
};

} // namespace

PatchPlan planPatch(std::span<const RelinkRecord> records, const RelinkPatch &patch)
{
    std::unordered_map<std::int16_t, RowsOfId> rowsById;
    for (const PatchRow &row : patch.rows)
        rowsById[row.id].add(row);

    PatchPlan plan;
    // Room for the usual change of a reached record (a sound and the other
    // sounds that follow it) at once: grown step by step, a plan of many
    // changes spends most of its time having the system hand it pages.
    std::size_t reached = 0;
    for (const RelinkRecord &record : records)
        reached += rowsById.contains(record.ID) ? 1 : 0;
    plan.changes.reserve(2 * reached);
    for (std::size_t position = 0; position < records.size(); ++position) {
        const auto rows = rowsById.find(records[position].ID);
        if (rows == rowsById.end())
            continue;
        rows->second.inTable = true;
        RelinkRecord record = records[position];
        rows->second.apply(record);
        for (const PlannedFieldEntry &entry : PlannedFields) {
            const std::int16_t before = records[position].*entry.member;
            const std::int16_t after = record.*entry.member;
            if (before != after)
                plan.changes.push_back({position, entry.field, before, after});
        }
    }

    // An ID with no record gets one, in the order its first row comes.
    for (const PatchRow &row : patch.rows) {
        RowsOfId &rows = rowsById.at(row.id);
        if (rows.inTable)
            continue;
        rows.inTable = true;
        RelinkRecord record;
        record.ID = row.id;
        rows.apply(record);
        plan.added.push_back(record);
    }
    return plan;
}

namespace {

// The final status and sounds of each changed record, as the edit rule takes
// them; `current` gives a field the plan leaves alone.
template <class Current, class Edit>
void forEachChangedRecord(const PatchPlan &plan, Current current, Edit editRecord)
{
    for (std::size_t i = 0; i < plan.changes.size();) {
        const std::size_t position = plan.changes[i].position;
        RelinkRecord record = current(position);
        for (; i < plan.changes.size() && plan.changes[i].position == position; ++i) {
            for (const PlannedFieldEntry &entry : PlannedFields) {
                if (entry.field == plan.changes[i].field)
                    record.*entry.member = plan.changes[i].newValue;
            }
        }
        editRecord(position, record);
    }
}

} // namespace

void applyPatchPlan(RecordTable &table, const PatchPlan &plan)
{
    forEachChangedRecord(
        plan,
        [&](std::size_t position) {
            const RelinkRecord shown = table.recordAt(static_cast<std::int32_t>(position));
            RelinkRecord record;
            record.Pole = shown.Pole;
            record.FirstValue = shown.FirstValue;
            record.TwoValue = shown.TwoValue;
            return record;
        },
        [&](std::size_t position, const RelinkRecord &record) {
            table.editValues(static_cast<std::int32_t>(position), record.Pole, record.FirstValue,
                             record.TwoValue);
        });
    for (const RelinkRecord &record : plan.added) {
        if (table.appendRecord(record.ID) != 0 && record != RelinkRecord{.ID = record.ID})
            table.editValues(table.Count() - 1, record.Pole, record.FirstValue, record.TwoValue);
    }
}

void applyPatchPlan(std::vector<RelinkRecord> &records, const PatchPlan &plan)
{
    forEachChangedRecord(
        plan, [&](std::size_t position) { return records[position]; },
        [&](std::size_t position, const RelinkRecord &record) {
            editValuesOf(records[position], record.Pole, record.FirstValue, record.TwoValue);
        });
    records.insert(records.end(), plan.added.begin(), plan.added.end());
}

std::vector<RelinkRecord> recordsChangedSince(std::span<const RelinkRecord> current,
                                              std::span<const RelinkRecord> original)
{
    std::vector<RelinkRecord> changed;
    for (std::size_t i = 0; i < current.size(); ++i) {
        if (i >= original.size() || current[i] != original[i])
            changed.push_back(current[i]);
    }
    return changed;
}

} // namespace quillmoor
