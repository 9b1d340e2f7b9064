#pragma once

#include <filesystem>
#include <string>

namespace quillmoor::cli {

// A path from a command-line argument (UTF-8 on Windows, bytes elsewhere).
std::filesystem::path pathFromArgument(const std::string &argument);

} // namespace quillmoor::cli
