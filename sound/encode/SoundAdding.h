#pragma once

#include "FolderProfile.h"
#include "Resampling.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace quillmoor::sound {

// Why a sound is not added; nothing is written for any but Added.
enum class AddOutcome {
    Added,           // ready to write, after analyseSound; written, after writeSound
    InputMissing,
    InputUnreadable, // see the error
    InputTooLarge,
    NotSound,
    Damaged,
    TooLong,         // longer than SoundLimits::maxSeconds
    NoSamples,       // no samples, or silence throughout when trimming
    FolderGone,
    FolderUnreadable, // see the error
    NoFormat,        // the folder has no ADX file to take the format from, and none was given
    BadFormat,       // a rate or channel count ADX does not take
    NumberOutOfRange,
    NumberHasFile,   // see existingName: in another letter case, too
    NumberHasRecord, // a record has the number, no file: needs reuseConfirmed
    NoFreeNumber,
    EncodingFailed,
    FolderReadOnly,
    FolderFull,
    WriteFailed,     // see the error
    Failed,          // the decoding library refused for a reason of its own
};

struct AddSoundOptions
{
    bool trimSilence = true;
    bool matchLoudness = true;
    bool fade = true;
    std::optional<int> number;  // else the next free one
    bool reuseConfirmed = false; // the number may be one a record has
    std::optional<SoundFormat> format; // for a folder with no ADX file
    int waveformColumns = 400;
};

// Everything a preview shows and writeSound writes.
struct SoundAnalysis
{
    AddOutcome outcome = AddOutcome::Added;
    std::error_code error;
    std::string existingName; // the file that has the number, as the folder spells it

    double inputSeconds = 0.0;
    double seconds = 0.0; // as written
    std::vector<float> waveform; // waveformPeaks of the sound as written
    int number = -1;
    std::string fileName;
    SoundFormat format;
    bool formatFromFolder = false;
    std::optional<double> inputLoudness;  // LUFS, of the input as trimmed
    std::optional<double> folderLoudness; // the target, the folder's median
    double gainDb = 0.0;                  // applied; the headroom may hold it below the target
    std::optional<double> loudness;       // of the sound as written
    FloatSound sound;                     // at `format`, shaped: what is encoded
};

// The first step: decodes `input` (an audio file's bytes) and makes it into
// the folder's sound as `options` say, choosing its number: the one asked
// for, else the smallest that neither a file of the folder nor one of
// `recordNumbers` (the open table's sound values) has. Writes nothing.
SoundAnalysis analyseSound(std::span<const std::uint8_t> input, const FolderProfile &folder,
                           const AddSoundOptions &options, std::span<const int> recordNumbers);

// The same from the files: reads `input` (bounded) and the folder.
SoundAnalysis analyseSoundFile(const std::filesystem::path &input, const std::filesystem::path &folder,
                               const AddSoundOptions &options, std::span<const int> recordNumbers);

struct AddResult
{
    AddOutcome outcome = AddOutcome::Added;
    std::error_code error;
    std::string existingName;
    std::filesystem::path file; // written
};

// The second step: encodes `analysis` (an Added one) as ADX and writes it
// into `folder` under its number's name, as a new file only: refused when a
// file of that number has come meanwhile, in any letter case, from another
// window or program.
AddResult writeSound(const SoundAnalysis &analysis, const std::filesystem::path &folder);

// The biggest input file read: a minute of 96 kHz 32-bit stereo WAV.
inline constexpr std::uint64_t MaxInputBytes = 48u << 20;

} // namespace quillmoor::sound
