#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor {

// Look-ups in the built-in team table, by the same exact matching the team
// list's selection uses.

// The ID the table gives `name`; nullopt when no row carries that name.
std::optional<std::int16_t> teamIdFor(std::u16string_view name);

// Every name the table gives `id`, in table order, each name once.
std::vector<std::u16string_view> teamNamesFor(std::int16_t id);

} // namespace quillmoor
