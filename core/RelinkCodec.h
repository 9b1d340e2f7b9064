#pragma once

#include "LoadError.h"
#include "RelinkFormat.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace quillmoor {

// The one reader and writer of the expanded relink file, from a file or
// from bytes held in memory; both readers make the same tests in the same
// order: a header shorter than 36 bytes is tested as if zero-filled, the
// record count comes from DataSize, bytes after the last record are
// ignored, and a table that ends before its last record is refused as
// Truncated.

// Returns LoadError::None and fills `records`; otherwise the reason, with
// `records` empty.
LoadError decodeRelinkTable(std::span<const std::uint8_t> bytes, std::vector<RelinkRecord> &records);

// Reads the file at `path` into `records`. Nothing there (not even a
// dangling link): LoadError::NotFound with `records` as they were; any other
// failure empties them, so that no partly read table is ever written.
LoadError readRelinkFile(const std::filesystem::path &path, std::vector<RelinkRecord> &records);

// The whole expanded file of `records`.
std::vector<std::uint8_t> encodeRelinkTable(std::span<const RelinkRecord> records);

// Writes the expanded file of `records` at `path`, truncating a longer old
// file. False, writing nothing, when there are no records or `path` is empty
// or a folder; false also when writing fails (errno then says why), in which
// case the target may be incomplete.
bool writeRelinkFile(const std::filesystem::path &path, std::span<const RelinkRecord> records);

// True when a file, a folder or a link exists at the path.
bool relinkPathExists(const std::filesystem::path &path);

} // namespace quillmoor
