/*
 * Reads a relink patch from CSV text into rows of an ID plus optional new values, stopping at the
 * first error. readRelinkPatch converts UTF-16 input, splits the text into cells, and has
 * readHeader record where the known columns stand; readRow then uses those places, so columns may
 * come in any order. A failure returns a fresh result holding the error alone, without the rows
 * read so far.
 */
#include "RelinkPatch.h"

#include "RelinkCsv.h"
#include "Utf16Text.h"
#include "VisibleText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string>
#include <tuple>

namespace quillmoor {

namespace {

struct StatusWord
{
    std::string_view word;
    std::int16_t value;
};

constexpr std::array<StatusWord, 3> StatusWords{{{"national", 0}, {"nationals", 0}, {"club", 1}}};

// As the largest size_t it is beyond any row's cells, so cellAt reads an absent column as an empty
// cell with no separate test.
constexpr std::size_t NoColumn = std::numeric_limits<std::size_t>::max();

// The result is a view into `text` and lives no longer than it. Only spaces and tabs go: "  12\t"
// has its first kept character at 2 and its last at 3, giving "12".
std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    // Folds ASCII letters only, whatever the locale; other bytes must match exactly. The size test
    // has to come first, as std::equal reads as many characters of b as a has.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// An optional sign and decimal digits, nothing else.
template <class Int>
std::optional<Int> integerOf(std::string_view text)
{
    // std::from_chars accepts a minus but no plus, so the plus is taken off here. The test below
    // then refuses "+-5", which would otherwise read as -5.
    const bool plus = text.starts_with('+');
    if (plus)
        text.remove_prefix(1);
    if (text.empty() || (plus && text.front() == '-'))
        return std::nullopt;
    Int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Catches a value too large for Int, such as 40000 for 16 bits, and leftovers, as in "12a"
    // where reading stops at the a.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<std::int16_t> int16Of(std::string_view text)
{
    return integerOf<std::int16_t>(text);
}

// Where each known column stands in the header; NoColumn when it is absent.
struct ColumnPlaces
{
    std::size_t id = NoColumn;
    std::size_t status = NoColumn;
    std::size_t firstSound = NoColumn;
    std::size_t secondNameSound = NoColumn;
    // All header cells, unknown and blank ones included; a row may not have more.
    std::size_t count = 0;
};

std::size_t *placeOf(ColumnPlaces &places, CsvColumn column)
{
    switch (column) {
    case CsvColumn::Id: return &places.id;
    case CsvColumn::Status: return &places.status;
    case CsvColumn::FirstSound: return &places.firstSound;
    case CsvColumn::SecondNameSound: return &places.secondNameSound;
    case CsvColumn::Team:
    // These columns are recognised, so they are not reported as unknown, but their cells are not
    // read into the patch.
    case CsvColumn::OtherSoundsId: return nullptr;
    }
    return nullptr;
}

std::optional<CsvError> readHeader(const CsvRow &header, ColumnPlaces &places, std::vector<std::string> &unknown)
{
    places.count = header.cells.size();
    // Kept per known column rather than judged by ColumnPlaces, so that a repeated column with no
    // place there is refused too.
    std::vector<bool> seen(CsvColumns.size(), false);
    for (std::size_t cell = 0; cell < header.cells.size(); ++cell) {
        const std::string_view name = trimmed(header.cells[cell]);
        bool isKnown = false;
        for (std::size_t known = 0; known < CsvColumns.size(); ++known) {
            if (!equalIgnoringCase(name, CsvColumns[known].name))
                continue;
            isKnown = true;
            if (seen[known])
                return csvError(header.line, "the column %1 stands twice", {std::string(CsvColumns[known].name)});
            seen[known] = true;
            if (std::size_t *place = placeOf(places, CsvColumns[known].column))
                *place = cell;
        }
        // A blank header cell is passed over silently, though it still counts towards the row
        // width.
        if (!isKnown && !name.empty())
            unknown.emplace_back(name);
    }
    if (places.id == NoColumn)
        return csvError(header.line, "the header names no id column");
    return std::nullopt;
}

std::string_view cellAt(const CsvRow &row, std::size_t place)
{
    // A row shorter than the header reads as empty in its missing cells.
    return place < row.cells.size() ? trimmed(row.cells[place]) : std::string_view{};
}

// A cell as a message shows it: quoted, with what would not show (or would
// drive a terminal) escaped.
std::string quoted(std::string_view text)
{
    return '"' + visibleText(text) + '"';
}

// A number cell; an empty one gives nullopt and no error.
std::optional<CsvError> readNumber(const CsvRow &row, std::size_t place, CsvColumn column,
                                   std::optional<std::int16_t> &value)
{
    const std::string_view cell = cellAt(row, place);
    // `value` is left as it was, so an empty cell sets nothing.
    if (cell.empty())
        return std::nullopt;
    value = int16Of(cell);
    if (value)
        return std::nullopt;
    // Numbers are tried first, so status takes any 16-bit integer and the words are only a
    // fallback.
    if (column == CsvColumn::Status) {
        for (const StatusWord &word : StatusWords) {
            if (equalIgnoringCase(cell, word.word)) {
                value = word.value;
                return std::nullopt;
            }
        }
        return csvError(row.line, "status %1 is neither a 16-bit integer nor national, nationals or club",
                        {quoted(cell)});
    }
    return csvError(row.line, "%1 %2 is not a 16-bit integer", {std::string(csvColumnName(column)), quoted(cell)});
}

std::optional<CsvError> readRow(const CsvRow &row, const ColumnPlaces &places, PatchRow &patchRow)
{
    if (row.cells.size() > places.count)
        return csvError(row.line, "the row has %n cells, the header %1", {std::to_string(places.count)},
                        static_cast<long long>(row.cells.size()));
    patchRow.line = row.line;
    const std::string_view id = cellAt(row, places.id);
    if (id.empty())
        return csvError(row.line, "the row has no id");
    // Read wider than 16 bits so that 40000 is reported as out of range rather than as not a whole
    // number.
    const auto number = integerOf<long long>(id);
    if (!number)
        return csvError(row.line, "id %1 is not a whole number", {quoted(id)});
    if (*number < MinPatchId || *number > MaxPatchId)
        return csvError(row.line, "id %1 is outside 1..32767", {std::string(id)});
    patchRow.id = static_cast<std::int16_t>(*number);
    // Each tuple points at the PatchRow field its cell fills. The first bad cell in this order
    // ends the row.
    for (const auto &[place, column, value] :
         {std::tuple{places.status, CsvColumn::Status, &patchRow.status},
          std::tuple{places.firstSound, CsvColumn::FirstSound, &patchRow.firstSound},
          std::tuple{places.secondNameSound, CsvColumn::SecondNameSound, &patchRow.secondNameSound}}) {
        if (auto error = readNumber(row, place, column, *value))
            return error;
    }
    return std::nullopt;
}

bool allEmpty(const CsvRow &row)
{
    // Also true for a row with no cells at all.
    return std::all_of(row.cells.begin(), row.cells.end(),
                       [](const std::string &cell) { return trimmed(cell).empty(); });
}

PatchText failed(CsvError error)
{
    PatchText result;
    result.error = std::move(error);
    return result;
}

} // namespace

PatchText readRelinkPatch(std::string_view text)
{
    // A spreadsheet's "Unicode text": read as the UTF-8 it stands for.
    std::optional<std::string> converted;
    // `converted` is declared outside this block because `text` becomes a view of it and is still
    // read below.
    if (const Utf16Order order = utf16OrderOf(text); order != Utf16Order::None) {
        converted = utf8FromUtf16(text, order);
        if (!converted)
            return failed(csvError(1, "the file is UTF-16 text that is cut or damaged; save it as UTF-8"));
        text = *converted;
    }
    CsvText csv = readCsv(text);
    if (csv.error)
        return failed(*csv.error);
    if (csv.rows.empty())
        return failed(csvError(1, "there is no header row"));

    ColumnPlaces places;
    PatchText result;
    if (auto error = readHeader(csv.rows.front(), places, result.patch.unknownColumns))
        return failed(*error);

    // The row count is at least 1 here, thanks to the check above, so the subtraction cannot wrap.
    result.patch.rows.reserve(csv.rows.size() - 1);
    for (std::size_t i = 1; i < csv.rows.size(); ++i) {
        const CsvRow &row = csv.rows[i];
        // Blank rows are skipped only up to the header's width: under a three-column header, ",,,"
        // has four cells and goes on to readRow, which refuses it.
        if (allEmpty(row) && row.cells.size() <= places.count)
            continue;
        PatchRow patchRow;
        if (auto error = readRow(row, places, patchRow))
            return failed(*error);
        result.patch.rows.push_back(patchRow);
    }
    return result;
}

} // namespace quillmoor
