/*
 * Turns an audio file's bytes into a numbered ADX file of a folder in two steps. The analysis
 * checks the folder, decodes, settles format and number, resamples and shapes, and stops at the
 * first outcome that is not Added. The SoundAnalysis it fills carries everything the write needs,
 * so what was previewed is what gets encoded. Since the folder may change between the steps, the
 * write lists it again and then creates its file without replacing one.
 */
#include "SoundAdding.h"

#include "AdxEncoder.h"
#include "InputDecoder.h"
#include "LoudnessMeter.h"
#include "NewFileWrite.h"
#include "SoundFileName.h"
#include "SoundFileReader.h"
#include "SoundLimits.h"
#include "SoundShaping.h"

#include <algorithm>
#include <cmath>
#include <set>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace quillmoor::sound {

namespace {

// As the decoder takes them (AdxHeader.cpp).
constexpr int MinRate = 1'000;
constexpr int MaxRate = 192'000;
constexpr int MaxChannels = 2;

// A path that is no directory, or runs through a plain file, counts as gone too.
bool folderGone(const std::error_code &error)
{
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

// Decoded maps to Added because nothing has refused the sound yet. The last return catches a value
// outside the listed ones.
AddOutcome outcomeOf(InputOutcome outcome)
{
    switch (outcome) {
    case InputOutcome::Decoded: return AddOutcome::Added;
    case InputOutcome::NotSound: return AddOutcome::NotSound;
    case InputOutcome::Damaged: return AddOutcome::Damaged;
    case InputOutcome::TooLong: return AddOutcome::TooLong;
    case InputOutcome::NoSamples: return AddOutcome::NoSamples;
    case InputOutcome::Failed: return AddOutcome::Failed;
    }
    return AddOutcome::Failed;
}

// Windows codes are matched by value first, and the default there ends the matter. Errors of other
// categories, such as errno values on POSIX systems, go on to the portable comparisons below.
AddOutcome outcomeOfWriteError(const std::error_code &error)
{
#ifdef _WIN32
    if (error.category() == std::system_category()) {
        switch (error.value()) {
        case ERROR_ACCESS_DENIED:
        case ERROR_WRITE_PROTECT: return AddOutcome::FolderReadOnly;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return AddOutcome::FolderFull;
        case ERROR_PATH_NOT_FOUND:
        case ERROR_FILE_NOT_FOUND: return AddOutcome::FolderGone;
        default: return AddOutcome::WriteFailed;
        }
    }
#endif
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted
        || error == std::errc::read_only_file_system)
        return AddOutcome::FolderReadOnly;
    // A file above the size limit and a spent quota are both told as a full folder. The quota
    // error has no std::errc name, so its raw value is compared.
    if (error == std::errc::no_space_on_device || error == std::errc::file_too_large
#ifdef EDQUOT
        || error.value() == EDQUOT
#endif
    )
        return AddOutcome::FolderFull;
    if (folderGone(error))
        return AddOutcome::FolderGone;
    return AddOutcome::WriteFailed;
}

// The pointer is into `folder.files` and holds only while that list is unchanged; null when no
// file has the number.
const SoundFileEntry *fileOf(const FolderProfile &folder, int number)
{
    const auto found = std::find_if(folder.files.begin(), folder.files.end(),
                                    [&](const SoundFileEntry &file) { return file.number == number; });
    return found == folder.files.end() ? nullptr : &*found;
}

// Sets the number, or the reason there is none.
void chooseNumber(SoundAnalysis &analysis, const FolderProfile &folder, const AddSoundOptions &options,
                  std::span<const int> recordNumbers)
{
    const auto hasRecord = [&](int number) {
        return std::find(recordNumbers.begin(), recordNumbers.end(), number) != recordNumbers.end();
    };
    // The order of the checks decides the message: a number with both a file and a record is
    // NumberHasFile, which reuseConfirmed does not lift. That option lifts only NumberHasRecord.
    if (options.number) {
        const int number = *options.number;
        if (number < 0 || number > LargestSoundNumber) {
            analysis.outcome = AddOutcome::NumberOutOfRange;
        } else if (const SoundFileEntry *file = fileOf(folder, number)) {
            analysis.outcome = AddOutcome::NumberHasFile;
            analysis.existingName = file->name.string();
        } else if (hasRecord(number) && !options.reuseConfirmed) {
            analysis.outcome = AddOutcome::NumberHasRecord;
        }
        // Set even when the number is refused, so that the caller can still say which one it was.
        analysis.number = number;
    } else {
        // Ordered and without duplicates, which the walk below relies on: a repeated value would
        // end it too early.
        std::set<int> taken(recordNumbers.begin(), recordNumbers.end());
        for (const SoundFileEntry &file : folder.files)
            taken.insert(file.number);
        int number = 0;
        // Starts at 0 to pass over negative record values, and stops at the first gap. With -1, 0,
        // 1 and 3 taken, it matches 0 and 1, then meets 3 while expecting 2, so 2 is chosen.
        for (auto at = taken.lower_bound(0); at != taken.end() && *at == number; ++at)
            ++number;
        if (number > LargestSoundNumber)
            analysis.outcome = AddOutcome::NoFreeNumber;
        else
            analysis.number = number;
    }
    // The number is still -1 when no free one was found, and a negative one asked for names no
    // file either.
    if (analysis.number >= 0)
        analysis.fileName = soundFileName(analysis.number);
}

// The order matters: the gain is worked out from the trimmed sound, the fade works on the
// amplified one, and loudness, length and waveform are measured last so that they describe what is
// written.
void shape(SoundAnalysis &analysis, const FolderProfile &folder, const AddSoundOptions &options)
{
    FloatSound &sound = analysis.sound;
    if (options.trimSilence)
        trimSilence(sound);
    // Trimming empties a sound that is silent throughout, so silence ends here too; with trimming
    // off it goes on.
    if (sound.samples.empty()) {
        analysis.outcome = AddOutcome::NoSamples;
        return;
    }
    analysis.inputLoudness = integratedLoudness(sound.samples, sound.channels, sound.sampleRate);
    analysis.folderLoudness = folder.loudness;
    // The gain stays 0 when either loudness is unknown. With the folder at -16 and the input at
    // -24 the wish is +8 dB, but a peak of 0.5 leaves about 5.5 dB of headroom, so 5.5 is applied.
    // For a peak near full scale the headroom is negative and turns the sound down.
    if (options.matchLoudness && folder.loudness && analysis.inputLoudness) {
        // Louder than the folder's only as far as the sound does not clip.
        analysis.gainDb = std::min(*folder.loudness - *analysis.inputLoudness, headroomDb(sound));
        applyGain(sound, analysis.gainDb);
    }
    if (options.fade)
        fadeEnds(sound);
    // Measured again rather than added up, since the headroom may have held the gain back and the
    // fade changes the ends.
    analysis.loudness = integratedLoudness(sound.samples, sound.channels, sound.sampleRate);
    analysis.seconds = sound.seconds();
    analysis.waveform = waveformPeaks(sound, options.waveformColumns);
}

} // namespace

SoundAnalysis analyseSound(std::span<const std::uint8_t> input, const FolderProfile &folder,
                           const AddSoundOptions &options, std::span<const int> recordNumbers)
{
    SoundAnalysis analysis;
    // Without a readable folder neither its format nor its taken numbers are known, so this comes
    // before the decoding.
    if (folder.error) {
        analysis.outcome = folderGone(folder.error) ? AddOutcome::FolderGone : AddOutcome::FolderUnreadable;
        analysis.error = folder.error;
        return analysis;
    }
    InputSound decoded = decodeSoundInput(input, SoundLimits{}.maxSeconds);
    if (decoded.outcome != InputOutcome::Decoded) {
        analysis.outcome = outcomeOf(decoded.outcome);
        return analysis;
    }
    analysis.inputSeconds = decoded.sound.seconds();

    analysis.formatFromFolder = folder.format.has_value();
    if (!folder.format && !options.format) {
        analysis.outcome = AddOutcome::NoFormat;
        return analysis;
    }
    // The folder's format wins over the one in the options, which serves only a folder without
    // any. The check above ensures that one of the two is there.
    analysis.format = folder.format ? *folder.format : *options.format;
    // Applies to the folder's own format as well. The resampling sizes its buffer by the channel
    // count, so a count below 1 must not get through.
    if (analysis.format.sampleRate < MinRate || analysis.format.sampleRate > MaxRate
        || analysis.format.channels < 1 || analysis.format.channels > MaxChannels) {
        analysis.outcome = AddOutcome::BadFormat;
        return analysis;
    }
    // Chosen before the resampling, so that a refused number does not cost that work.
    chooseNumber(analysis, folder, options, recordNumbers);
    if (analysis.outcome != AddOutcome::Added)
        return analysis;

    analysis.sound = resampled(decoded.sound, analysis.format.sampleRate, analysis.format.channels);
    decoded.sound.samples = {};
    // An empty sound is how `resampled` reports a refusal.
    if (analysis.sound.samples.empty()) {
        analysis.outcome = AddOutcome::Failed;
        return analysis;
    }
    shape(analysis, folder, options);
    return analysis;
}

SoundAnalysis analyseSoundFile(const std::filesystem::path &input, const std::filesystem::path &folder,
                               const AddSoundOptions &options, std::span<const int> recordNumbers)
{
    SoundAnalysis analysis;
    ReadResult read = readSoundFile(input, MaxInputBytes);
    switch (read.outcome) {
    // The folder is read only once the input has been, so a bad input is reported ahead of a bad
    // folder.
    case ReadOutcome::Read: return analyseSound(read.bytes, readFolderProfile(folder), options, recordNumbers);
    case ReadOutcome::Missing: analysis.outcome = AddOutcome::InputMissing; break;
    case ReadOutcome::Unreadable: analysis.outcome = AddOutcome::InputUnreadable; break;
    case ReadOutcome::Empty: analysis.outcome = AddOutcome::NotSound; break;
    case ReadOutcome::TooLarge: analysis.outcome = AddOutcome::InputTooLarge; break;
    }
    analysis.error = read.error;
    return analysis;
}

AddResult writeSound(const SoundAnalysis &analysis, const std::filesystem::path &folder)
{
    AddResult result;
    // Only the outcome is passed on; the error and the existing name stay in the analysis.
    if (analysis.outcome != AddOutcome::Added) {
        result.outcome = analysis.outcome;
        return result;
    }
    const std::optional<std::vector<std::uint8_t>> bytes = encodeAdx(analysis.sound);
    if (!bytes) {
        result.outcome = AddOutcome::EncodingFailed;
        return result;
    }
    // A name of the number in another letter case is another name on most
    // Linux file systems, so the exclusive write below would not see it;
    // the listing also gives the name as the folder spells it, which a
    // lookup by name on Windows does not.
    const auto existing = [&]() -> bool {
        std::error_code error;
        const std::vector<SoundFileEntry> files = listSoundFiles(folder, error);
        // True here means stop, with `result` filled in. A listing that failed cannot rule out a
        // clash, so it stops the write as well.
        if (error) {
            result.outcome = folderGone(error) ? AddOutcome::FolderGone : AddOutcome::FolderUnreadable;
            result.error = error;
            return true;
        }
        for (const SoundFileEntry &file : files) {
            // Compared by number, not by name, which finds the file in whatever letter case it is
            // spelled.
            if (file.number == analysis.number) {
                result.outcome = AddOutcome::NumberHasFile;
                result.existingName = file.name.string();
                return true;
            }
        }
        return false;
    };
    if (existing())
        return result;
    // Another program may create the file after the listing; the write then fails with Exists
    // instead of replacing it.
    const NewFileResult written = writeNewFile(folder, analysis.fileName, *bytes);
    switch (written.outcome) {
    case NewFileOutcome::Written: result.file = folder / analysis.fileName; break;
    case NewFileOutcome::Exists:
        result.outcome = AddOutcome::NumberHasFile;
        // The name that was tried, as the folder is not listed a second time.
        result.existingName = analysis.fileName;
        break;
    case NewFileOutcome::Failed:
        result.outcome = outcomeOfWriteError(written.error);
        result.error = written.error;
        break;
    }
    return result;
}

} // namespace quillmoor::sound
