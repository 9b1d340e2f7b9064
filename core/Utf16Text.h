#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillmoor {

// Text files saved as UTF-16 (as some spreadsheets and editors do), told by
// their byte-order mark or, without one, by the zero bytes that ASCII
// characters leave every other byte.
enum class Utf16Order { None, LittleEndian, BigEndian };

Utf16Order utf16OrderOf(std::string_view bytes);

// The text as UTF-8 (without its byte-order mark); nullopt when it is not
// whole UTF-16: an odd number of bytes or a lone surrogate.
std::optional<std::string> utf8FromUtf16(std::string_view bytes, Utf16Order order);

} // namespace quillmoor
