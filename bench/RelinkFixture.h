#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace quillmoor::bench {

// The table sizes every figure is measured at: a table of the usual size,
// the largest one whose IDs all fit a team ID, and a very large one.
inline constexpr std::array<std::int32_t, 3> TableSizes{2'000, 32'767, 1'000'000};

// An expanded relink file of `records` records, made up in code: sequential
// IDs (wrapping past 32,767), a club or national status, sound numbers in the
// thousands, the third value equal to the first (as an edit leaves it) and
// the spare fields mostly zero. The same count always gives the same bytes.
std::vector<std::uint8_t> relinkFileBytes(std::int32_t records);

// Writes `bytes` to `path`, replacing it. Returns false when that fails.
bool writeBytes(const std::filesystem::path &path, std::span<const std::uint8_t> bytes);

// "2,000" for 2000: how sizes appear in figure names.
std::string countLabel(std::int32_t records);

} // namespace quillmoor::bench
