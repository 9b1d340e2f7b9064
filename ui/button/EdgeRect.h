#pragma once

namespace quillmoor {

// A rectangle by its edges; right and bottom lie just outside it.
struct EdgeRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    // All four edges moved by d: the rectangle shifts d down and right.
    constexpr EdgeRect Offset(int d) const { return {left + d, top + d, right + d, bottom + d}; }
    constexpr bool operator==(const EdgeRect &) const = default;
};

} // namespace quillmoor
