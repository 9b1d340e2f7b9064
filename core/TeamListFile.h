#pragma once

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

} // namespace quillmoor
