#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillmoor {

// The Windows-1250 (Central European) code page, in which the team list file
// is written.

// Each byte decoded; bytes the code page leaves undefined become U+FFFD.
std::u16string decodeWindows1250(std::string_view bytes);

// Each character encoded; nullopt when one has no Windows-1250 byte.
std::optional<std::string> encodeWindows1250(std::u16string_view text);

// The character of one byte; U+FFFD for an undefined byte.
char16_t windows1250ToUnicode(unsigned char byte);

} // namespace quillmoor
