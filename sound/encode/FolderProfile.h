#pragma once

#include "SoundFolder.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace quillmoor::sound {

struct SoundFormat
{
    int sampleRate = 0;
    int channels = 0;
    friend bool operator==(const SoundFormat &, const SoundFormat &) = default;
};

// The rates a folder with no ADX file is offered, the common ones of
// commentary.
inline constexpr int CommonCommentaryRates[] = {16000, 22050, 24000, 32000, 44100, 48000};

// Most files whose loudness is measured: spread over the folder's numbers,
// so that a large folder is judged in a moment.
inline constexpr int MaxLoudnessFiles = 64;

// What a new sound of a commentary folder takes from the others.
struct FolderProfile
{
    std::vector<SoundFileEntry> files; // as listSoundFiles gives them
    // The rate and channels most of its ADX files have (of equally many,
    // the higher rate, then fewer channels); nullopt when none has a header
    // that reads.
    std::optional<SoundFormat> format;
    // The median integrated loudness, LUFS, of the files measured; nullopt
    // when none decodes to sound.
    std::optional<double> loudness;
    int measured = 0;
    std::error_code error; // the folder cannot be listed: nothing else is set
};

FolderProfile readFolderProfile(const std::filesystem::path &folder);

} // namespace quillmoor::sound
