#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quillmoor::cli {

// The rules a user's file is replaced by, the editor's: what is no regular
// file (a named pipe, a device, a folder) and a read-only file are refused;
// a symbolic link is written through to the file it names (the link stays a
// link); a file with other names (hard links) is refused unless
// `breakHardLinks`, as replacing it gives only this name the new contents;
// and what the rename needs (a folder that can be written to, on the same
// device as the file) is checked, so that every refusal that can be
// foreseen comes before the first file is replaced.
//
// Returns the reason for a refusal; otherwise sets `target` to the file to
// replace.
std::optional<std::string> checkReplaceable(const std::filesystem::path &path, bool breakHardLinks,
                                            std::filesystem::path &target);

} // namespace quillmoor::cli
