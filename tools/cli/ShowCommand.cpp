/*
 * Prints a table's records in aligned columns under a heading row. runShow first turns each record
 * into a line of seven texts, then measures the widest text of each column, and only then pads and
 * joins, since no row can be laid out before all widths are known. The result goes out in one
 * write.
 */
#include "CliExit.h"
#include "Commands.h"
#include "Messages.h"
#include "RecordText.h"
#include "TableFile.h"

#include "RelinkCsv.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace quillmoor::cli {

namespace {

// Headings, LeftAligned and the cells built in runShow share one column order, so a new column has
// to be added to each at the same place.
constexpr std::size_t Columns = 7;
constexpr std::array<const char *, Columns> Headings{"#", "ID", "Team", "Status", "First sound",
                                                     "Second name", "Other sounds"};
// Text columns read left-aligned, numbers right-aligned.
constexpr std::array<bool, Columns> LeftAligned{false, false, true, true, false, false, false};
constexpr std::size_t ColumnGap = 2;

using Line = std::array<std::string, Columns>;

// Characters, not bytes: team names hold letters outside ASCII.
std::size_t displayWidth(const std::string &text)
{
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped: "é" is the two bytes
    // C3 A9 and counts as 1.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

int runShow(const std::string &name, const Output &output)
{
    const TableRead read = readTableFile(name);
    if (!read.file) {
        reportFileError(output.errors, name, read.reason);
        return ExitFailure;
    }
    const auto &records = read.file->records;

    // Keeps the team text by ID, so that teamCellFor runs once for each distinct ID however many
    // records share it.
    std::unordered_map<std::int16_t, std::string> teams;
    std::vector<Line> lines;
    lines.reserve(records.size() + 1);
    lines.push_back({});
    std::copy(Headings.begin(), Headings.end(), lines.back().begin());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const RelinkRecord &r = records[i];
        auto team = teams.find(r.ID);
        if (team == teams.end())
            team = teams.emplace(r.ID, teamCellFor(r.ID)).first;
        lines.push_back({std::to_string(i + 1), std::to_string(r.ID), team->second, statusWord(r.Pole),
                         std::to_string(r.FirstValue), std::to_string(r.TwoValue),
                         std::to_string(r.ThreeValue)});
    }

    std::array<std::size_t, Columns> widths{};
    for (const Line &line : lines) {
        for (std::size_t c = 0; c < Columns; ++c)
            widths[c] = std::max(widths[c], displayWidth(line[c]));
    }
    std::string text;
    for (const Line &line : lines) {
        std::string row;
        for (std::size_t c = 0; c < Columns; ++c) {
            // Cannot go below zero, as the width is the largest over these same lines. In a column
            // 3 wide, "21" gets one space.
            const std::string padding(widths[c] - displayWidth(line[c]), ' ');
            row += LeftAligned[c] ? line[c] + padding : padding + line[c];
            if (c + 1 < Columns)
                row += std::string(ColumnGap, ' ');
        }
        // A row of blanks alone would become empty, since npos + 1 is 0.
        row.erase(row.find_last_not_of(' ') + 1);
        text += row + "\n";
    }
    output.out << text << std::flush;
    return output.out ? ExitSuccess : ExitFailure;
}

} // namespace quillmoor::cli
