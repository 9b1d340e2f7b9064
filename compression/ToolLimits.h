#pragma once

#include <cstddef>

namespace quillmoor::zlibtool {

// A hard ceiling on expanded data, so that a decompression bomb or a lying
// header cannot exhaust memory. A relink table is a few kilobytes.
inline constexpr std::size_t MaxExpandedSize = std::size_t(64) * 1024 * 1024;
static_assert(MaxExpandedSize == 64u << 20, "the error texts in ToolError.h name the limit as 64 MiB");

// Compressed input may carry deflate overhead and archive padding, but a
// file far larger than anything that fits under the ceiling is refused
// before it is read completely.
inline constexpr std::size_t MaxCompressedInputSize = 2 * MaxExpandedSize;

// Compressing what could not be expanded again is refused as well.
inline constexpr std::size_t MaxPlainInputSize = MaxExpandedSize;

// Unit of incremental reading and inflating.
inline constexpr std::size_t ChunkSize = 64 * 1024;

} // namespace quillmoor::zlibtool
