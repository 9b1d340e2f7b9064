/*
 * Formats collected rows as an aligned text table. print first turns the headings and rows into
 * lines of strings, then measures the widest cell of each column, and only then writes, because
 * padding needs the final widths. Values are scaled to a readable unit on the way, while the
 * verdict comes from the row's unscaled numbers.
 */
#include "SummaryTable.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace quillmoor::bench {

namespace {

struct Scale
{
    double factor;
    const char *name;
};

// Largest first; a value takes the first scale it reaches.
constexpr std::array<Scale, 4> TimeScales{{{1.0, "s"}, {1e-3, "ms"}, {1e-6, "us"}, {1e-9, "ns"}}};
// Same length as TimeScales, so that formatValue can bind either table to one reference.
constexpr std::array<Scale, 4> ByteScales{{{1024.0 * 1024 * 1024, "GiB"}, {1024.0 * 1024, "MiB"},
                                           {1024.0, "KiB"}, {1.0, "B"}}};

// The order must match the cells print puts in each line.
constexpr std::array<const char *, 7> Headings{"Figure", "Floor", "Figure value", "Floor value",
                                               "Ratio", "Goal", "Result"};
constexpr std::size_t ColumnGap = 2;

std::string printed(const char *format, double value)
{
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), format, value);
    return text.data();
}

// Three significant digits at most, so columns stay narrow.
std::string threeDigits(double value)
{
    // Fewer decimals as the value grows: 1.234 gives 1.23, 12.34 gives 12.3 and 123.4 gives 123.
    return printed(value >= 100.0 ? "%.0f" : value >= 10.0 ? "%.1f" : "%.2f", value);
}

} // namespace

std::string SummaryTable::formatValue(double value, ResultRow::Unit unit)
{
    const auto &scales = unit == ResultRow::Unit::Seconds ? TimeScales : ByteScales;
    for (const Scale &scale : scales) {
        // 0.000412 s is below 1e-3 but reaches 1e-6, so it prints as 412 us. The last scale takes
        // whatever is left, so 0 s prints as 0.00 ns. The address test needs the loop to run by
        // reference.
        if (value >= scale.factor || &scale == &scales.back())
            return threeDigits(value / scale.factor) + " " + scale.name;
    }
    return {};
}

std::size_t SummaryTable::metCount() const
{
    return std::size_t(std::count_if(m_rows.begin(), m_rows.end(),
                                     [](const ResultRow &row) { return row.met(); }));
}

void SummaryTable::print(std::ostream &out) const
{
    using Line = std::array<std::string, Headings.size()>;
    std::vector<Line> lines;
    lines.push_back({});
    std::copy(Headings.begin(), Headings.end(), lines.back().begin());
    for (const ResultRow &row : m_rows) {
        // A row whose floor is not positive shows ratio 0.00 and still reads MISSED, as met()
        // refuses it.
        lines.push_back({row.figure, row.floor, formatValue(row.figureValue, row.unit),
                         formatValue(row.floorValue, row.unit), threeDigits(row.ratio()),
                         "<= " + printed("%g", row.goal), row.met() ? "met" : "MISSED"});
    }

    Line::size_type columns = Headings.size();
    std::array<std::size_t, Headings.size()> widths{};
    // The headings are the first line, so they widen columns too.
    for (const Line &line : lines) {
        for (std::size_t column = 0; column < columns; ++column)
            widths[column] = std::max(widths[column], line[column].size());
    }
    // Names read left-aligned, numbers right-aligned.
    constexpr std::size_t FirstNumberColumn = 2;
    // Columns 2 to 5 are the two values, the ratio and the goal; the names before them and the
    // result after them are left-aligned.
    constexpr std::size_t LastNumberColumn = 5;
    for (const Line &line : lines) {
        std::string text;
        for (std::size_t column = 0; column < columns; ++column) {
            const std::string padding(widths[column] - line[column].size(), ' ');
            const bool number = column >= FirstNumberColumn && column <= LastNumberColumn;
            text += number ? padding + line[column] : line[column] + padding;
            if (column + 1 < columns)
                text += std::string(ColumnGap, ' ');
        }
        // Drops the padding after the last column, such as the spaces that follow "met".
        text.erase(text.find_last_not_of(' ') + 1);
        out << text << '\n';
        // Only the heading line gets a rule below it, as long as its trimmed text.
        if (&line == &lines.front())
            out << std::string(text.size(), '-') << '\n';
    }
    // With no rows the output is the headings, the rule and "0 of 0 goals met."
    out << '\n' << metCount() << " of " << m_rows.size() << " goals met.\n";
}

} // namespace quillmoor::bench
