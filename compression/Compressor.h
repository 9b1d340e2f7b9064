#pragma once

#include "ToolError.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quillmoor::zlibtool {

// Compresses `plain` at the best compression level into a container: the
// 16-byte header with the written flags and both lengths, then the zlib
// stream. Input above MaxPlainInputSize is refused, since it could not be
// expanded again.
// Returns ToolError::None and fills `container`; on failure returns the
// reason and leaves `container` empty.
ToolError compressToContainer(std::span<const std::uint8_t> plain, std::vector<std::uint8_t> &container);

} // namespace quillmoor::zlibtool
