#pragma once

#include "ToolFailure.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace quillmoor::zlibtool {

// Reads a whole regular file as the editor reads a user's file
// (UserFile.h), refusing one longer than `maxSize` bytes without reading
// past that size.
// Returns no failure and fills `bytes`; otherwise CannotReadInput (with the
// reason: missing, a folder, a pipe or a device, no access, a read error) or
// InputTooLarge, and leaves `bytes` empty.
ToolFailure readInputFile(const std::filesystem::path &path, std::size_t maxSize,
                          std::vector<std::uint8_t> &bytes);

} // namespace quillmoor::zlibtool
