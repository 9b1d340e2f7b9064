#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <system_error>

namespace quillmoor::sound {

enum class NewFileOutcome {
    Written,
    Exists,  // a file or folder has the name: nothing was written over it
    Failed,  // see the error: nothing is left behind
};

struct NewFileResult
{
    NewFileOutcome outcome = NewFileOutcome::Written;
    std::error_code error;
};

// Writes `bytes` as a new file `name` of `folder`: into a hidden temporary
// file of the folder first, flushed to the disk, then given its name in one
// step that fails when the name is taken (a hard link on POSIX systems, a
// move that does not replace on Windows), so that two writers of one name
// at once never both succeed and an existing file is never replaced.
NewFileResult writeNewFile(const std::filesystem::path &folder, const std::filesystem::path &name,
                           std::span<const std::uint8_t> bytes);

} // namespace quillmoor::sound
