#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace quillmoor {

// The value boxes' rule for a typed 16-bit number: digits with an optional
// leading minus, within -32768..32767, nothing else (no blanks, no plus,
// no fraction). Leading zeros are allowed.
std::optional<std::int16_t> int16FromText(const QString &text);

} // namespace quillmoor
