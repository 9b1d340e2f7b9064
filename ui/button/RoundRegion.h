#pragma once

#include <QRegion>

#include <array>

namespace quillmoor {

// One strip cut from a corner of the XP-style outline. A negative left or
// top counts from the right or bottom edge.
struct CornerCut
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Three pixels leave each corner: two along the top or bottom row, one more
// in the column at the side.
constexpr std::array<CornerCut, 8> CornerCuts{{
    {0, 0, 2, 1},
    {0, -1, 2, 1},
    {-2, 0, 2, 1},
    {-2, -1, 2, 1},
    {0, 1, 1, 1},
    {0, -2, 1, 1},
    {-1, 1, 1, 1},
    {-1, -2, 1, 1},
}};

// The clipped outline of a width x height XP-style button.
QRegion RoundRegion(int width, int height);

} // namespace quillmoor
