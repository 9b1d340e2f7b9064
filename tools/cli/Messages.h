#pragma once

#include <cstddef>
#include <ostream>
#include <string_view>

namespace quillmoor::cli {

inline constexpr std::string_view ProgramName = "quillmoor-cli";

// "quillmoor-cli: FILE: reason", one line on `errors`.
void reportFileError(std::ostream &errors, std::string_view file, std::string_view reason);

// "PATCH.csv:LINE: reason", one line on `errors`; the reason as translated.
void reportCsvError(std::ostream &errors, std::string_view file, std::size_t line, std::string_view reason);

// "quillmoor-cli: text", one line on `errors`.
void reportError(std::ostream &errors, std::string_view text);

} // namespace quillmoor::cli
