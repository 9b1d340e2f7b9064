#pragma once

#include "RelinkFormat.h"
#include "RelinkPatch.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace quillmoor {

class RecordTable;

// What a patch (RelinkPatch.h) would do to a table, worked out before
// anything is changed, so that it can be shown, and then applied in one go.
//
// The rows are taken in order. A row gives every record with its ID the
// row's values (an empty cell keeps the record's), by the editor's edit rule
// (editValuesOf in RecordTable.h): the other-sounds ID then follows the first sound. A row
// that would leave a record's status and both sounds as they are changes
// nothing, not even its other-sounds ID. A row whose ID has no record adds
// one at the end, every other field 0, and gives it the row's values; later
// rows with that ID reach it as well.

enum class PlannedField { Status, FirstSound, SecondNameSound, OtherSoundsId };

// The field's name, as the CSV columns name them.
std::string_view plannedFieldName(PlannedField field);
// The record's member that holds the field.
std::int16_t RelinkRecord::*plannedMember(PlannedField field);

struct FieldChange
{
    std::size_t position = 0; // 0-based record position in the table
    PlannedField field = PlannedField::Status;
    std::int16_t oldValue = 0;
    std::int16_t newValue = 0;

    bool operator==(const FieldChange &) const = default;
};

struct PatchPlan
{
    // Changes to records already in the table, by position, then field.
    std::vector<FieldChange> changes;
    // The records to add at the end, in order, with their final values.
    std::vector<RelinkRecord> added;

    // How many records already in the table change.
    std::size_t changedRecords() const;
    bool empty() const { return changes.empty() && added.empty(); }
};

PatchPlan planPatch(std::span<const RelinkRecord> records, const RelinkPatch &patch);

// Carries out a plan made for exactly this table: each changed record through
// the edit rule, each added one through appendRecord and then the edit rule.
void applyPatchPlan(RecordTable &table, const PatchPlan &plan);

// The same on bare records, for callers without a table object.
void applyPatchPlan(std::vector<RelinkRecord> &records, const PatchPlan &plan);

// The records a patch "since the original" holds: those that differ from
// `original` at the same position, then those beyond its count, in order.
std::vector<RelinkRecord> recordsChangedSince(std::span<const RelinkRecord> current,
                                              std::span<const RelinkRecord> original);

} // namespace quillmoor
