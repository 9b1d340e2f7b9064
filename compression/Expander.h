#pragma once

#include "ToolError.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quillmoor::zlibtool {

// Expands compressed bytes held in memory: a container (16-byte header and
// a zlib stream) or a bare zlib stream. Bytes after the end of the stream
// are ignored. Never expands more than MaxExpandedSize bytes.
// Returns ToolError::None and fills `expanded`; on failure returns the
// reason and leaves `expanded` empty.
ToolError expandCompressed(std::span<const std::uint8_t> input, std::vector<std::uint8_t> &expanded);

// Returns true when the first two bytes are a valid zlib stream header
// (deflate, window up to 32 KiB, header check passes, no preset dictionary);
// false otherwise, including for fewer than two bytes.
bool hasZlibStreamHeader(std::span<const std::uint8_t> bytes);

} // namespace quillmoor::zlibtool
