#include "PatchPlan.h"

#include "Baza.h"
#include "RelinkCsv.h"

#include <array>
#include <map>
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

// The edit rule of Baza::Zmien_Dane, on one record.
void edit(RelinkRecord &record, std::int16_t status, std::int16_t first, std::int16_t second)
{
    record.Pole = status;
    record.FirstValue = first;
    record.TwoValue = second;
    record.ThreeValue = first;
}

void applyRow(RelinkRecord &record, const PatchRow &row)
{
    const std::int16_t status = row.status.value_or(record.Pole);
    const std::int16_t first = row.firstSound.value_or(record.FirstValue);
    const std::int16_t second = row.secondNameSound.value_or(record.TwoValue);
    if (status == record.Pole && first == record.FirstValue && second == record.TwoValue)
        return;
    edit(record, status, first, second);
}

} // namespace

std::string_view plannedFieldName(PlannedField field)
{
    for (const PlannedFieldEntry &entry : PlannedFields) {
        if (entry.field == field)
            return csvColumnName(entry.column);
    }
    return {};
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

PatchPlan planPatch(std::span<const RelinkRecord> records, const RelinkPatch &patch)
{
    std::unordered_map<std::int16_t, std::vector<std::size_t>> positions;
    positions.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        positions[records[i].ID].push_back(i);

    // Only the records a row reaches are copied; positions past the table
    // are those of added records.
    std::map<std::size_t, RelinkRecord> edited;
    PatchPlan plan;
    for (const PatchRow &row : patch.rows) {
        auto &withId = positions[row.id];
        if (withId.empty()) {
            RelinkRecord record;
            record.ID = row.id;
            withId.push_back(records.size() + plan.added.size());
            plan.added.push_back(record);
        }
        for (const std::size_t position : withId) {
            if (position >= records.size()) {
                applyRow(plan.added[position - records.size()], row);
                continue;
            }
            auto [entry, inserted] = edited.try_emplace(position, records[position]);
            applyRow(entry->second, row);
        }
    }

    for (const auto &[position, record] : edited) {
        for (const PlannedFieldEntry &entry : PlannedFields) {
            const std::int16_t before = records[position].*entry.member;
            const std::int16_t after = record.*entry.member;
            if (before != after)
                plan.changes.push_back({position, entry.field, before, after});
        }
    }
    return plan;
}

namespace {

// The final status and sounds of each changed record, as Zmien_Dane takes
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

void applyPatchPlan(Baza &table, const PatchPlan &plan)
{
    forEachChangedRecord(
        plan,
        [&](std::size_t position) {
            RelinkRecord record;
            const auto index = static_cast<std::int32_t>(position);
            record.Pole = table.Get_Pole(index);
            record.FirstValue = table.Get_FirstValue(index);
            record.TwoValue = table.Get_TwoValue(index);
            return record;
        },
        [&](std::size_t position, const RelinkRecord &record) {
            table.Zmien_Dane(static_cast<std::int32_t>(position), record.Pole, record.FirstValue,
                             record.TwoValue);
        });
    for (const RelinkRecord &record : plan.added) {
        if (table.appendRecord(record.ID) != 0 && record != RelinkRecord{.ID = record.ID})
            table.Zmien_Dane(table.Count() - 1, record.Pole, record.FirstValue, record.TwoValue);
    }
}

void applyPatchPlan(std::vector<RelinkRecord> &records, const PatchPlan &plan)
{
    forEachChangedRecord(
        plan, [&](std::size_t position) { return records[position]; },
        [&](std::size_t position, const RelinkRecord &record) {
            edit(records[position], record.Pole, record.FirstValue, record.TwoValue);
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
