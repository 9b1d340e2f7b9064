#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace quillmoor {

// The value boxes' rule for a typed 16-bit number (plainTextToInt16) on Qt's
// text.
std::optional<std::int16_t> int16FromText(const QString &text);

} // namespace quillmoor
