#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor {

// The team list file cfg/Teams.cfg: Windows-1250 text of delimited items.
// An item ends at a comma or a line end (CR LF, LF or CR); an item that
// begins with a double quote runs to the next quote and may hold commas;
// a blank line is an empty item. Blanks around an unquoted item are dropped.

// The items of `bytes`, in file order.
std::vector<std::u16string> parseTeamList(std::string_view bytes);

// The file's path below the program's folder.
std::filesystem::path teamListPath(const std::filesystem::path &appDir);

// The items of the file at `path`; empty when it is missing or unreadable.
std::vector<std::u16string> readTeamListFile(const std::filesystem::path &path);

// What became of a read of the team list file.
enum class TeamListStatus {
    Read,        // at least one item with text
    Missing,     // no file there, or it cannot be read
    Empty,       // read, but no item holds any text
    TooLarge,    // larger than MaxFileSize: not read
    LineTooLong, // a line longer than MaxLineLength: not used
};

struct TeamListRead
{
    TeamListStatus status = TeamListStatus::Missing;
    std::vector<std::u16string> items; // empty unless status is Read or Empty
};

// Bounds that keep a wrong file (a table, a log) from stalling the window.
namespace TeamListLimits {
inline constexpr std::uintmax_t MaxFileSize = 1024 * 1024;
inline constexpr std::size_t MaxLineLength = 1024;
} // namespace TeamListLimits

// Reads the file at `path` within the bounds above; a file past them gives
// no items at all.
TeamListRead readTeamListChecked(const std::filesystem::path &path);

} // namespace quillmoor
