/*
 * Turns a pasted block into a PatchPlan, or names the first cell that stops it. The first pass
 * checks each cell and writes its value to a copy of its record; the second compares the copies
 * with the originals and lists the differences. Changes are added only once every cell has passed,
 * so a refused block leaves the plan empty.
 */
#include "PastePlan.h"

#include "CellBlock.h"
#include "Int16Text.h"
#include "RelinkTableModel.h"

#include <algorithm>
#include <map>

namespace quillmoor {

namespace {

using M = RelinkTableModel;

std::optional<std::int16_t> valueOf(const PastedCell &cell)
{
    return cell.column == M::Status ? M::statusFromText(cell.text) : int16FromText(cell.text);
}

// The refusal keeps no more of a cell than a message can quote.
RefusedCell refusal(const PastedCell &cell, RefusedCell::Why why)
{
    // The one character past the limit keeps a text that was too long recognisable as such.
    return RefusedCell{PastedCell{cell.row, cell.column, cell.text.left(CellBlock::MaxCellLength + 1)}, why};
}

void addChange(PatchPlan &plan, std::size_t position, PlannedField field, std::int16_t from,
               std::int16_t to)
{
    if (from != to)
        plan.changes.push_back(FieldChange{position, field, from, to});
}

} // namespace

PasteOutcome planPaste(std::span<const RelinkRecord> records, std::span<const PastedCell> cells)
{
    PasteOutcome outcome;
    // Each record's values after the block, in table order.
    std::map<std::int32_t, RelinkRecord> pasted;
    for (const PastedCell &cell : cells) {
        const bool editable = cell.column == M::Status || cell.column == M::FirstSound
                           || cell.column == M::SecondNameSound;
        if (!editable || cell.row < 0 || std::size_t(cell.row) >= records.size()) {
            outcome.refused = refusal(cell, RefusedCell::Why::NotEditable);
            return outcome;
        }
        if (cell.text.size() > CellBlock::MaxCellLength) {
            outcome.refused = refusal(cell, RefusedCell::Why::TooLong);
            return outcome;
        }
        const std::optional<std::int16_t> value = valueOf(cell);
        if (!value) {
            outcome.refused = refusal(cell, RefusedCell::Why::NotANumber);
            return outcome;
        }
        // Copies the record at its first cell only; later cells of the row add to that copy, and
        // of two values for one cell the last wins.
        auto [entry, added] = pasted.try_emplace(cell.row, records[std::size_t(cell.row)]);
        RelinkRecord &record = entry->second;
        if (cell.column == M::Status)
            record.Pole = *value;
        else if (cell.column == M::FirstSound)
            record.FirstValue = *value;
        else
            record.TwoValue = *value;
    }
    for (const auto &[row, after] : pasted) {
        const RelinkRecord &before = records[std::size_t(row)];
        // A record whose three values stay as they are is no edit at all.
        if (after.Pole == before.Pole && after.FirstValue == before.FirstValue
            && after.TwoValue == before.TwoValue)
            continue;
        const auto position = std::size_t(row);
        addChange(outcome.plan, position, PlannedField::Status, before.Pole, after.Pole);
        addChange(outcome.plan, position, PlannedField::FirstSound, before.FirstValue, after.FirstValue);
        addChange(outcome.plan, position, PlannedField::SecondNameSound, before.TwoValue, after.TwoValue);
        // The target is the first sound after the paste, so a new status alone can change this
        // field: with FirstValue 77 and ThreeValue 12, pasting status 1 over 0 plans Status 0 to 1
        // and OtherSoundsId 12 to 77.
        addChange(outcome.plan, position, PlannedField::OtherSoundsId, before.ThreeValue, after.FirstValue);
    }
    return outcome;
}

} // namespace quillmoor
