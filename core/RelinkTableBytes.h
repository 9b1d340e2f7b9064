#pragma once

#include "LoadError.h"
#include "RelinkFormat.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quillmoor {

// The expanded relink file decoded from bytes held in memory, by the same
// tests, in the same order, as Baza::Wczytaj makes on a file: a header
// shorter than 36 bytes is tested as if zero-filled, the record count comes
// from DataSize, bytes after the last record are ignored, and a table that
// ends before its last record is refused as Truncated.
// Returns LoadError::None and fills `records`; otherwise the reason, with
// `records` empty.
LoadError decodeRelinkTable(std::span<const std::uint8_t> bytes, std::vector<RelinkRecord> &records);

// The whole expanded file of `records`, as Baza::Zapisz writes it.
std::vector<std::uint8_t> encodeRelinkTable(std::span<const RelinkRecord> records);

} // namespace quillmoor
