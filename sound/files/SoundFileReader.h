#pragma once

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

namespace quillmoor::sound {

enum class ReadOutcome {
    Read,
    Missing,    // no file at the path (or it is not a plain file)
    Unreadable, // it is there but cannot be opened or read; see the error
    Empty,
    TooLarge,   // larger than the limit: not read at all
};

struct ReadResult
{
    ReadOutcome outcome = ReadOutcome::Read;
    std::vector<std::uint8_t> bytes;
    std::uint64_t size = 0;  // the file's size, also when it is too large
    std::error_code error;   // the system's reason, for Unreadable
};

// Reads a whole sound file, but only one of at most `maxBytes`: the size is
// looked at before anything is read, and no more than that is ever read,
// should the file grow meanwhile.
ReadResult readSoundFile(const std::filesystem::path &path, std::uint64_t maxBytes);

} // namespace quillmoor::sound
