#pragma once

#include "TestFiles.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace quillmoor::zlibtool::test {

// Container layout, written out independently of the tool's own coding so
// that the tests check it rather than restate it.
inline constexpr std::size_t HeaderSize = 16;
inline constexpr std::size_t StreamLengthOffset = 8;
inline constexpr std::size_t ExpandedLengthOffset = 12;
inline constexpr std::array<std::uint8_t, 8> WrittenSignature{0x00, 0x10, 0x01, 0x57, 0x45, 0x53, 0x59, 0x53};
inline constexpr std::array<std::uint8_t, 3> OtherFlags{0x02, 0x00, 0x7F};
inline constexpr std::size_t ExpandLimit = std::size_t(64) * 1024 * 1024;

std::uint32_t getUInt32LE(const Bytes &bytes, std::size_t offset);

// A plain relink-like table: a 36-byte header and 48-byte records with
// varied contents, so that it compresses but not to nothing.
Bytes sampleTable();

// A bare zlib stream of `plain`, made with zlib's compress2.
Bytes zlibStream(const Bytes &plain, int level);

// A container with the given flags and header lengths around `stream`.
Bytes container(const std::array<std::uint8_t, 3> &flags, const Bytes &stream,
                std::uint32_t streamLength, std::uint32_t expandedLength);

// A well-formed container of `plain` with the written flags.
Bytes containerOf(const Bytes &plain);

// A bare zlib stream expanding to `size` zero bytes, built once per size.
const Bytes &zerosStream(std::size_t size);

} // namespace quillmoor::zlibtool::test
