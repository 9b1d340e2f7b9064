#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace quillmoor::cli {

// Which file a path names and how large it is: every name of one file (a
// link, another spelling, another letter case on Windows) gives the same
// device and file numbers.
struct FileFacts
{
    std::uint64_t device = 0; // st_dev; on Windows the volume's serial number
    std::uint64_t file = 0;   // st_ino; on Windows the file's index on its volume
    std::uint64_t size = 0;

    bool sameFileAs(const FileFacts &other) const { return device == other.device && file == other.file; }
};

// What `path` names, links followed; false when it cannot be told (a
// missing file, what is no file on a disk).
bool identifyFile(const std::filesystem::path &path, FileFacts &facts);

// The rules a user's file is replaced by, the editor's: what is no regular
// file (a named pipe, a device, a folder) and a read-only file are refused;
// a symbolic link is written through to the file it names (the link stays a
// link); a file with other names (hard links) is refused unless
// `breakHardLinks`, as replacing it gives only this name the new contents;
// and what the rename needs (a folder that can be written to, on the same
// device as the file; on Windows also a file no other program holds open
// without sharing it) is checked, so that every refusal that can be
// foreseen comes before the first file is replaced.
//
// Returns the reason for a refusal; otherwise sets `target` to the file to
// replace and `facts` to what it is.
std::optional<std::string> checkReplaceable(const std::filesystem::path &path, bool breakHardLinks,
                                            std::filesystem::path &target, FileFacts &facts);

// Whether the disk `folder` is on has room for a new file of `bytes` beside
// the old one, for as much as the process may use (Windows; elsewhere a
// full disk is told when the write meets it). Returns the reason when not.
std::optional<std::string> checkRoom(const std::filesystem::path &folder, std::uint64_t bytes);

// The same for a file a command may also create: a path that names nothing
// yet (and is no link) is a new file, `target` itself.
std::optional<std::string> checkWritable(const std::filesystem::path &path, bool breakHardLinks,
                                         std::filesystem::path &target);

// Whether two names are one file: another spelling, a link, another hard
// link. False when either names nothing.
bool sameFile(const std::filesystem::path &a, const std::filesystem::path &b);

} // namespace quillmoor::cli
