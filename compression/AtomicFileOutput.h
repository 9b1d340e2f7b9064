#pragma once

#include "ToolError.h"

#include <cstdint>
#include <filesystem>
#include <span>

namespace quillmoor::zlibtool {

// Removes an output left by an earlier run, so that it can never be taken
// for the result of this one. A folder of that name is not touched.
// Returns ToolError::None when nothing of that name exists any more;
// CannotRemoveOldOutput otherwise.
ToolError removeOldOutput(const std::filesystem::path &target);

// Writes `bytes` to a new temporary file in the target's folder and renames
// it over `target` once it is complete and flushed, so that `target` either
// holds the whole result or is untouched.
// Returns ToolError::None on success; CannotWriteOutput otherwise, with the
// temporary file removed.
ToolError writeFileAtomically(const std::filesystem::path &target, std::span<const std::uint8_t> bytes);

} // namespace quillmoor::zlibtool
