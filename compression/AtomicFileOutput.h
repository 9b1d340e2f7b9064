#pragma once

#include "ToolFailure.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace quillmoor::zlibtool {

// How a file is replaced. The tool's defaults suit work files that are read
// back at once; a user's own file keeps its mode and reaches the disk before
// it takes the old file's place.
struct AtomicWriteOptions
{
    // The temporary file's name: this, sixteen hex digits, ".tmp".
    std::string_view tempPrefix = ".zlibtool-";
    // The new file gets the old one's permission bits, and its owner and
    // group where the process may set them (POSIX); on Windows its hidden,
    // system and archive attributes.
    bool keepMode = false;
    // The new file is flushed to the disk before the rename, and its folder
    // after it.
    bool sync = false;
};

// Whether an output can take `target`'s place: a folder there is refused
// (CannotRemoveOldOutput, "Is a directory") and left alone. An earlier run's
// file there stays until the new output is complete, and the rename of
// writeFileAtomically replaces it, so that a run that fails keeps it.
ToolFailure checkOutputPlace(const std::filesystem::path &target);

// Writes `bytes` to a new temporary file in the target's folder and renames
// it over `target` once it is complete, so that `target` either holds the
// whole result or is untouched.
// Returns no failure on success; CannotWriteOutput with the system's reason
// otherwise, with the temporary file removed.
ToolFailure writeFileAtomically(const std::filesystem::path &target, std::span<const std::uint8_t> bytes,
                                const AtomicWriteOptions &options = {});

} // namespace quillmoor::zlibtool
