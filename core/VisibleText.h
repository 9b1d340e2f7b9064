#pragma once

#include <string>
#include <string_view>

namespace quillmoor {

// `text` (UTF-8, or bytes that may not be) made safe to show in a message:
// control bytes and bytes that are no UTF-8 become \xHH (NUL \0), and code
// points that show nothing or turn the text about (the byte-order mark,
// zero-width spaces, direction marks and overrides, C1 controls) become
// \uHHHH, so that a cell or a file name can neither drive the terminal nor
// hide the rest of a message. Everything else is kept as it is.
std::string visibleText(std::string_view text);

} // namespace quillmoor
