#pragma once

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

namespace quillmoor::sound {

enum class ReadOutcome {
    Read,
    Missing,    // no file at the path
    Unreadable, // it cannot be opened or read, or is no file (a pipe, a
                // device, a folder); see the error
    Empty,
    TooLarge,   // larger than the limit: not read at all
};

struct ReadResult
{
    ReadOutcome outcome = ReadOutcome::Read;
    std::vector<std::uint8_t> bytes;
    std::uint64_t size = 0;  // the bytes read
    std::error_code error;   // the system's reason, for Unreadable
};

// Reads a whole sound file as every user's file is read (UserFile.h), but
// only one of at most `maxBytes`: no more than that is ever read, should the
// file be larger than it says.
ReadResult readSoundFile(const std::filesystem::path &path, std::uint64_t maxBytes);

} // namespace quillmoor::sound
