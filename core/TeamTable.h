#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quillmoor {

struct TeamRow
{
    std::u16string_view name;
    std::int16_t id;
};

// The built-in team-name-to-ID table, in program order.
extern const std::array<TeamRow, 332> TeamTable;

} // namespace quillmoor
