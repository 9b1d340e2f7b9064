#pragma once

#include "CsvReader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor {

// A relink CSV (RelinkCsv.h) read as a patch: rows that give records, by
// ID, new values.
//
// The text is read as CsvReader.h describes (BOM or not, CR LF or LF,
// comma or semicolon, RFC 4180 quoting); UTF-16 text (Utf16Text.h) is read
// as the UTF-8 it stands for. Cells quoted in the reasons have what would
// not show escaped (VisibleText.h). The first row names the columns;
// only `id` is required, the columns may stand in any order, names are
// matched without regard to letter case or surrounding blanks, and unknown
// columns as well as `team` are ignored. So is `other_sounds_id`: every edit
// sets a record's other-sounds ID to its first sound, and an import is such
// an edit.
//
// In each further row, blanks around a cell are ignored; an empty cell keeps
// the record's value; a row whose cells are all empty is skipped. A number
// is an optional sign and decimal digits. `status` is a number or one of
// the words national, nationals (both 0) or club (1), in any letter case.
//
// Refused, naming the line: text that cannot be read as CSV, a header
// without `id` or with a known column twice, a row with more cells than the
// header, a row without an ID, an ID outside 1..32767, and a status or
// sound that is not a 16-bit integer.

struct PatchRow
{
    std::size_t line = 0;
    std::int16_t id = 0;
    std::optional<std::int16_t> status;
    std::optional<std::int16_t> firstSound;
    std::optional<std::int16_t> secondNameSound;
};

struct RelinkPatch
{
    std::vector<PatchRow> rows; // in the order of the text
    // The header's names of no known column, as written (blanks trimmed),
    // for a caller that refuses a patch of fields it does not know.
    std::vector<std::string> unknownColumns;
};

struct PatchText
{
    RelinkPatch patch;
    std::optional<CsvError> error; // when set, `patch` is empty
};

PatchText readRelinkPatch(std::string_view text);

// The lowest and highest ID a patch row may name.
inline constexpr std::int16_t MinPatchId = 1;
inline constexpr std::int16_t MaxPatchId = 32767;

} // namespace quillmoor
