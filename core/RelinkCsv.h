#pragma once

#include "RelinkFormat.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace quillmoor {

// The relink table as CSV, shared by the table window's export and import
// and by the command-line companion.
//
// Columns, in this order on export:
//   id                 the record's team ID
//   team               every name the built-in team table gives that ID, in
//                      table order, joined by " / " (empty when none)
//   status             0 national team, 1 club (other stored values as they are)
//   first_sound        the first sound's number
//   second_name_sound  the second-name sound's number
//   other_sounds_id    the other-sounds ID
// Export writes UTF-8 without a byte-order mark, commas, CR LF line ends,
// the header row first and one row per record, quoting a cell (RFC 4180)
// only when it holds a comma, a quote or a line break.
//
// Import (a patch, RelinkPatch.h) reads what spreadsheets write: see there.

enum class CsvColumn { Id, Team, Status, FirstSound, SecondNameSound, OtherSoundsId };

// A column and the record field it holds (FieldCount for the team, which
// is no field).
struct CsvColumnName
{
    CsvColumn column;
    std::string_view name;
    std::size_t field = FieldCount;
};

constexpr CsvColumnName fieldColumn(CsvColumn column, std::string_view fieldName)
{
    const std::size_t field = fieldIndex(fieldName);
    return {column, RecordFields[field].csvName, field};
}

// The fields that are not carried, in their order, with the team after the ID.
inline constexpr std::array<CsvColumnName, 6> CsvColumns{{
    fieldColumn(CsvColumn::Id, "ID"),
    {CsvColumn::Team, "team"},
    fieldColumn(CsvColumn::Status, "Pole"),
    fieldColumn(CsvColumn::FirstSound, "FirstValue"),
    fieldColumn(CsvColumn::SecondNameSound, "TwoValue"),
    fieldColumn(CsvColumn::OtherSoundsId, "ThreeValue"),
}};

inline constexpr std::string_view TeamNameJoiner = " / ";

constexpr std::string_view csvColumnName(CsvColumn column)
{
    for (const auto &entry : CsvColumns) {
        if (entry.column == column)
            return entry.name;
    }
    return {};
}

// The `team` cell of an ID: its names in UTF-8, joined by TeamNameJoiner.
std::string teamCellFor(std::int16_t id);

// The whole CSV of `records`, header included.
std::string writeRelinkCsv(std::span<const RelinkRecord> records);

} // namespace quillmoor
