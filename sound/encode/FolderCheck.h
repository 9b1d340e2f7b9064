#pragma once

#include "DecodeOutcome.h"
#include "SoundFileReader.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace quillmoor::sound {

// A sound file of a folder that does not decode, and why: the reading's
// outcome, else (read) the decoder's.
struct SoundFault
{
    std::filesystem::path name;
    ReadOutcome read = ReadOutcome::Read;
    std::error_code error; // the system's reason, for Unreadable
    DecodeOutcome decoded = DecodeOutcome::Decoded;
};

// Decodes every sound file of `folder` (as listSoundFiles names them) within
// SoundLimits and lists those that fail, in the order of their numbers.
std::vector<SoundFault> checkSoundFolder(const std::filesystem::path &folder, std::error_code &error);

} // namespace quillmoor::sound
