#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace quillmoor::bench {

// The floors of file and process work: what the system itself costs, with
// nothing of the program's around it.

// Reads the whole file in one call into a new buffer. Returns false when
// the file cannot be read whole.
bool readInOneCall(const std::filesystem::path &path);

// Writes `bytes` in one call, replacing the file. Returns false on failure.
bool writeInOneCall(const std::filesystem::path &path, std::span<const std::uint8_t> bytes);

// Starts `arguments[0]` with the arguments (no shell, no PATH search) and
// waits for it. Returns false when it cannot start or does not exit with 0.
bool runAndWait(const std::vector<std::string> &arguments);

} // namespace quillmoor::bench
