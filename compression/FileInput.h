#pragma once

#include "ToolError.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace quillmoor::zlibtool {

// Reads a whole regular file, refusing one longer than `maxSize` bytes
// without reading past that size.
// Returns ToolError::None and fills `bytes`; on failure returns
// CannotReadInput or InputTooLarge and leaves `bytes` empty.
ToolError readInputFile(const std::filesystem::path &path, std::size_t maxSize,
                        std::vector<std::uint8_t> &bytes);

} // namespace quillmoor::zlibtool
