/*
 * Turns relink records into CSV text in UTF-8: a header row, then a row for each record.
 * writeRelinkCsv first builds a map from ID to finished team cell, so records sharing an ID reuse
 * the text. Header and rows both walk CsvColumns, which keeps each cell under its name.
 */
#include "RelinkCsv.h"

#include "TeamLookup.h"
#include "TeamTable.h"

#include <charconv>
#include <unordered_map>

namespace quillmoor {

namespace {

constexpr std::string_view LineEnd = "\r\n";

void appendUtf8(std::string &out, std::u16string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A surrogate pair is joined into one code point, and ++i steps over its second half: D83D
        // DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
}

void appendCell(std::string &out, std::string_view cell)
{
    // Only a cell with a comma, quote or line break needs quoting; inside quotes, each quote is
    // doubled.
    if (cell.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += cell;
        return;
    }
    out.push_back('"');
    for (const char c : cell) {
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

void appendNumber(std::string &out, std::int32_t value)
{
    // The longest value, -2147483648, takes 11 characters, so to_chars has room for any 32-bit
    // number.
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// The team cells of every ID the team table knows, made once per export.
std::unordered_map<std::int16_t, std::string> teamCells()
{
    std::unordered_map<std::int16_t, std::string> cells;
    for (const TeamRow &row : TeamTable) {
        // The cell depends on the ID alone, so a repeated ID need not be built again.
        if (!cells.contains(row.id))
            cells.emplace(row.id, teamCellFor(row.id));
    }
    return cells;
}

} // namespace

std::string teamCellFor(std::int16_t id)
{
    std::string cell;
    for (const std::u16string_view name : teamNamesFor(id)) {
        if (!cell.empty())
            cell += TeamNameJoiner;
        appendUtf8(cell, name);
    }
    return cell;
}

std::string writeRelinkCsv(std::span<const RelinkRecord> records)
{
    const auto teams = teamCells();
    std::string out;
    // About 40 bytes a row; a reserve saves the regrowing.
    out.reserve(64 + records.size() * 40);
    for (const auto &entry : CsvColumns) {
        if (entry.column != CsvColumns.front().column)
            out.push_back(',');
        // Names go in without appendCell, so a column name must not need quoting.
        out += entry.name;
    }
    out += LineEnd;
    for (const RelinkRecord &record : records) {
        for (const auto &entry : CsvColumns) {
            if (entry.column != CsvColumns.front().column)
                out.push_back(',');
            // An entry whose field is below FieldCount indexes RecordFields; any other gets the
            // team cell. An ID without one leaves the cell empty, but its comma is already
            // written, so the columns stay aligned.
            if (entry.field < FieldCount) {
                appendNumber(out, valueOf(record, RecordFields[entry.field]));
            } else if (const auto team = teams.find(record.ID); team != teams.end()) {
                appendCell(out, team->second);
            }
        }
        out += LineEnd;
    }
    return out;
}

} // namespace quillmoor
