/*
 * Converts a result row to a tab-separated line and back, and judges it against its goal. toLine
 * and parse depend on the same separator, unit names and field order, so a change to one needs the
 * same change in the other. Numbers go through to_chars and from_chars, which ignore the locale.
 */
#include "ResultRow.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <vector>

namespace quillmoor::bench {

namespace {

// Must equal the number of fields toLine writes.
constexpr std::size_t FieldCount = 6;

struct UnitName
{
    ResultRow::Unit unit;
    std::string_view name;
};

constexpr std::array<UnitName, 2> UnitNames{{
    {ResultRow::Unit::Seconds, "s"},
    {ResultRow::Unit::Bytes, "B"},
}};

std::optional<double> parseNumber(std::string_view text)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field must be a number: "1.5x" stops before the x and is refused.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string formatNumber(double value)
{
    std::array<char, 64> text{};
    // Without a precision this writes the shortest text that reads back as the same double, well
    // within 64 characters.
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? std::string(text.data(), end) : std::string("0");
}

} // namespace

double ResultRow::ratio() const
{
    return floorValue > 0.0 ? figureValue / floorValue : 0.0;
}

bool ResultRow::met() const
{
    // The floor is checked here as well because ratio() returns 0 without one, which would pass a
    // positive goal. With figure 3, floor 2 and goal 1.5 the ratio equals the goal and is met.
    return floorValue > 0.0 && ratio() <= goal;
}

std::string ResultRow::toLine() const
{
    std::string unitName;
    for (const UnitName &entry : UnitNames) {
        if (entry.unit == unit)
            unitName = entry.name;
    }
    std::string line;
    for (const std::string &field : {figure, floor, unitName, formatNumber(figureValue),
                                     formatNumber(floorValue), formatNumber(goal)}) {
        if (!line.empty())
            line += Separator;
        line += field;
    }
    return line;
}

std::optional<ResultRow> ResultRow::parse(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t tab = line.find(Separator);
        // Without a further tab, substr takes the rest of the line as the last field. Empty fields
        // are kept, so they count towards FieldCount.
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos)
            break;
        line.remove_prefix(tab + 1);
    }
    if (fields.size() != FieldCount)
        return std::nullopt;

    ResultRow row;
    row.figure = fields[0];
    row.floor = fields[1];
    bool knownUnit = false;
    for (const UnitName &entry : UnitNames) {
        if (entry.name == fields[2]) {
            row.unit = entry.unit;
            knownUnit = true;
        }
    }
    const auto figureValue = parseNumber(fields[3]);
    const auto floorValue = parseNumber(fields[4]);
    const auto goal = parseNumber(fields[5]);
    if (!knownUnit || row.figure.empty() || !figureValue || !floorValue || !goal)
        return std::nullopt;
    row.figureValue = *figureValue;
    row.floorValue = *floorValue;
    row.goal = *goal;
    return row;
}

} // namespace quillmoor::bench
