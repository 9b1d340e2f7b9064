#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillmoor::bench {

// One figure beside its floor, as the benchmarks write it to the results
// file and the summary reads it back: one line, fields separated by tabs,
//   figure  floor  unit  figure-value  floor-value  goal
// where unit is "s" (seconds) or "B" (bytes) and goal is the largest
// figure/floor ratio that meets it. The whole-process script writes the
// same lines with printf.
struct ResultRow
{
    enum class Unit { Seconds, Bytes };

    static constexpr char Separator = '\t';

    std::string figure;
    std::string floor;
    Unit unit = Unit::Seconds;
    double figureValue = 0.0;
    double floorValue = 0.0;
    double goal = 0.0;

    // figureValue / floorValue; 0 when the floor is not positive.
    double ratio() const;
    // False also when the floor is not positive: a figure without a floor
    // proves nothing.
    bool met() const;

    // The line without its end-of-line character.
    std::string toLine() const;
    // Returns nullopt for a line that is not a whole row.
    static std::optional<ResultRow> parse(std::string_view line);
};

} // namespace quillmoor::bench
