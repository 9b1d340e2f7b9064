#pragma once

#include "TestFiles.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quillmoor::cli::test {

using zlibtool::test::Bytes;

// A record's fields as the tests name them; the carried-through ones get
// values of their own so that a change to them shows.
struct Row
{
    std::int16_t id = 0;
    std::int16_t status = 0;
    std::int16_t first = 0;
    std::int16_t second = 0;
    std::int16_t third = 0;
    std::int32_t carried = 0; // every carried-through field holds this

    bool operator==(const Row &) const = default;
};

// The expanded file of `rows`, laid out byte by byte here rather than with
// the program's coders.
Bytes tableBytes(const std::vector<Row> &rows);

// Container flags other than the ones the program writes, so that keeping
// a file's own shows.
inline constexpr std::array<std::uint8_t, 3> KeptFlags{0x02, 0x00, 0x7F};
inline constexpr std::size_t ContainerHeaderSize = 16;

// The container of `plain` with the given flags, at zlib's default level.
Bytes containerWithFlags(const Bytes &plain, const std::array<std::uint8_t, 3> &flags);

// zlib's own expansion of a stream.
Bytes inflated(const Bytes &stream);

// The rows of an expanded file written as tableBytes writes them.
std::vector<Row> rowsOf(const Bytes &table);

} // namespace quillmoor::cli::test
