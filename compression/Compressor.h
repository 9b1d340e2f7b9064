#pragma once

#include "ContainerHeader.h"
#include "ToolError.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quillmoor::zlibtool {

// Compresses `plain` at the best compression level into a container: the
// 16-byte header with `flags` (the tool writes its own; a rewritten file
// keeps those it had) and both lengths, then the zlib stream. Input above
// MaxPlainInputSize is refused, since it could not be expanded again.
// Returns ToolError::None and fills `container`; on failure returns the
// reason and leaves `container` empty.
ToolError compressToContainer(std::span<const std::uint8_t> plain, std::vector<std::uint8_t> &container,
                              const ContainerHeader::Flags &flags = ContainerHeader::WrittenFlags);

// The same without the header: a bare zlib stream at the best level.
ToolError compressToStream(std::span<const std::uint8_t> plain, std::vector<std::uint8_t> &stream);

} // namespace quillmoor::zlibtool
