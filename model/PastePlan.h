#pragma once

#include "PatchPlan.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quillmoor {

// A block pasted into the table: every cell is a value for an editable
// cell (status, first sound, second-name sound) by the value boxes' rule
// for a 16-bit number (the status also as the table words it,
// RelinkTableModel::statusFromText), or nothing is pasted.
// The values go in as edits in the window go: the other-sounds ID follows
// the first sound of every record the block changes.

struct PastedCell
{
    std::int32_t row = 0; // the record's table row
    int column = 0;       // a RelinkTableModel column
    QString text;
};

struct RefusedCell
{
    PastedCell cell;
    // TooLong: longer than CellBlock::MaxCellLength; the cell's text is
    // then only its start.
    enum class Why { NotEditable, TooLong, NotANumber } why = Why::NotANumber;
};

struct PasteOutcome
{
    // What the block changes; empty when it changes nothing or is refused.
    PatchPlan plan;
    // The first cell that cannot take its value, in the block's order.
    std::optional<RefusedCell> refused;
};

PasteOutcome planPaste(std::span<const RelinkRecord> records, std::span<const PastedCell> cells);

} // namespace quillmoor
