/*
 * Carries out the two sound commands, adding an audio file to a commentary folder and checking the
 * folder's sounds. Adding goes in two steps, an analysis that settles the number and a write that
 * happens only when the analysis succeeded; a failure of either ends in the same error path.
 * Checking prints one line per faulty file. Results go to the output stream and refusals to the
 * error stream, and the return value is the exit code.
 */
#include "SoundCommands.h"

#include "ArgumentPath.h"
#include "Catalogue.h"
#include "CliExit.h"
#include "Messages.h"
#include "VisibleText.h"

#include "FolderCheck.h"
#include "SoundAdding.h"
#include "SoundFileName.h"

#include <charconv>

namespace quillmoor::cli {

namespace {

using namespace quillmoor::sound;

// Only marked for translation here, so each use must pass it through tr(). It serves both the
// check of --number and the NumberOutOfRange outcome.
constexpr std::string_view NumberRange = QT_TRANSLATE_NOOP("quillmoor-cli", "the number must be 0 to 32767");

// The whole text must be one number in range. "12a" fails because parsing stops before the end,
// "-1" parses but is below 0, "+5" and an empty text do not parse, and a number too large for int
// gives an error instead of wrapping round.
std::optional<int> numberOf(const std::string &text)
{
    int number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 0 || number > LargestSoundNumber)
        return std::nullopt;
    return number;
}

// The reason, in the language of the messages, and whether it is the
// folder's (else the audio file's).
struct Reason
{
    std::string text;
    bool ofFolder = false;
};

// The number and the existing name matter only to the outcomes for a taken number, and the error
// only to those that quote the system's reason. Added gives an empty reason, so callers ask only
// after a failure.
Reason reasonOf(AddOutcome outcome, const std::error_code &error, int number, const std::string &existing)
{
    // The two helpers differ in what they take: this one a marked literal, which it translates
    // itself, the next a text already translated. A file reason with a value filled in therefore
    // builds its Reason directly, as InputUnreadable does.
    const auto file = [](std::string_view text) { return Reason{std::string(tr(text)), false}; };
    const auto folder = [](std::string text) { return Reason{std::move(text), true}; };
    switch (outcome) {
    case AddOutcome::Added: break;
    case AddOutcome::InputMissing: return file(QT_TRANSLATE_NOOP("quillmoor-cli", "the file does not exist"));
    case AddOutcome::InputUnreadable: return {format(translate("quillmoor-cli", "the file cannot be read: %1"), {error.message()}), false};
    case AddOutcome::InputTooLarge: return file(QT_TRANSLATE_NOOP("quillmoor-cli", "the file is too large for a sound (more than 48 MiB)"));
    case AddOutcome::NotSound: return file(QT_TRANSLATE_NOOP("quillmoor-cli", "it is no sound that can be read (WAV, FLAC, Ogg Vorbis or Opus, MP3)"));
    case AddOutcome::Damaged: return file(QT_TRANSLATE_NOOP("quillmoor-cli", "the sound is damaged: it does not decode"));
    case AddOutcome::TooLong: return file(QT_TRANSLATE_NOOP("quillmoor-cli", "the sound is longer than 60 seconds"));
    case AddOutcome::NoSamples: return file(QT_TRANSLATE_NOOP("quillmoor-cli", "the sound has no samples, or is silent throughout"));
    case AddOutcome::Failed: return file(QT_TRANSLATE_NOOP("quillmoor-cli", "the decoding library failed on the sound"));
    case AddOutcome::EncodingFailed: return file(QT_TRANSLATE_NOOP("quillmoor-cli", "the sound could not be encoded as ADX"));
    case AddOutcome::FolderGone: return folder(translate("quillmoor-cli", "the folder does not exist"));
    case AddOutcome::FolderUnreadable: return folder(format(translate("quillmoor-cli", "the folder cannot be read: %1"), {error.message()}));
    case AddOutcome::NoFormat:
        return folder(translate("quillmoor-cli", "the folder has no ADX sound to take the rate and channels from"));
    case AddOutcome::BadFormat:
        return folder(translate("quillmoor-cli", "the folder's sounds have a rate or channel count that ADX does not take"));
    case AddOutcome::NumberOutOfRange: return folder(std::string(tr(NumberRange)));
    case AddOutcome::NumberHasFile:
        return folder(format(translate("quillmoor-cli", "number %1 is taken: the folder has %2"), {std::to_string(number), existing}));
    case AddOutcome::NumberHasRecord:
        return folder(format(translate("quillmoor-cli", "number %1 is taken by a record"), {std::to_string(number)}));
    case AddOutcome::NoFreeNumber: return folder(translate("quillmoor-cli", "every number from 0 to 32767 is taken"));
    case AddOutcome::FolderReadOnly: return folder(translate("quillmoor-cli", "the folder is read-only"));
    case AddOutcome::FolderFull: return folder(translate("quillmoor-cli", "the disk is full"));
    case AddOutcome::WriteFailed:
        return folder(format(translate("quillmoor-cli", "the sound could not be written: %1"), {error.message()}));
    }
    return {};
}

// What is wrong with a sound file of the folder, in English: the output of
// `check`, the same in every language.
std::string faultText(const SoundFault &fault)
{
    // The first stage that failed gives the text: the decoding outcome is looked at only once the
    // file was read. A fault with neither stage failed would give an empty text.
    switch (fault.read) {
    case ReadOutcome::Read: break;
    case ReadOutcome::Missing: return "gone while checking";
    case ReadOutcome::Unreadable: return "cannot be read: " + fault.error.message();
    case ReadOutcome::Empty: return "empty";
    case ReadOutcome::TooLarge: return "larger than 8 MiB";
    }
    switch (fault.decoded) {
    case DecodeOutcome::Decoded: break;
    case DecodeOutcome::NotAdx: return "not ADX sound";
    case DecodeOutcome::Damaged: return "damaged: its header or data do not decode";
    case DecodeOutcome::CutShort: return "cut short: fewer samples than its header says";
    case DecodeOutcome::TooLong: return "longer than 60 seconds";
    case DecodeOutcome::NoSound: return "no samples";
    case DecodeOutcome::Failed: return "the decoding library failed on it";
    }
    return {};
}

} // namespace

int runSoundAdd(const SoundAddOptions &options, const Output &output)
{
    AddSoundOptions adding;
    adding.trimSilence = !options.noTrim;
    adding.matchLoudness = !options.noLoudness;
    // Without --number the field stays unset, which leaves the choice of number to the analysis.
    if (options.number) {
        adding.number = numberOf(*options.number);
        // A bad number is a usage error and returns before the audio file or the folder is
        // touched.
        if (!adding.number) {
            reportError(output.errors, "--number " + visibleText(*options.number) + ": " + std::string(tr(NumberRange)));
            return ExitUsage;
        }
    }
    const std::filesystem::path folder = pathFromArgument(options.folder);
    const SoundAnalysis analysis = analyseSoundFile(pathFromArgument(options.file), folder, adding, {});
    AddResult result;
    // Added from the analysis means only that the sound is ready; nothing counts as added until
    // writeSound says so too. Otherwise the analysis's failure is copied into the result, so that
    // one test below covers both steps.
    if (analysis.outcome == AddOutcome::Added)
        result = writeSound(analysis, folder);
    else
        result = {analysis.outcome, analysis.error, analysis.existingName, {}};
    if (result.outcome != AddOutcome::Added) {
        // The number comes from the analysis, the existing name from whichever step failed.
        const Reason reason = reasonOf(result.outcome, result.error, analysis.number, result.existingName);
        // The message names the argument at fault, as the user typed it.
        reportFileError(output.errors, reason.ofFolder ? options.folder : options.file, reason.text);
        return ExitFailure;
    }
    // On success the number stands alone on its line, so a script can read it as it is.
    output.out << analysis.number << '\n' << std::flush;
    return ExitSuccess;
}

int runSoundCheck(const std::string &folderName, const Output &output)
{
    std::error_code error;
    const std::vector<SoundFault> faults = checkSoundFolder(pathFromArgument(folderName), error);
    // This error is about the folder itself; trouble with a single file comes back as a fault in
    // the list instead.
    if (error) {
        // A path that names something other than a folder is reported as a missing folder too.
        const bool gone = error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
        reportFileError(output.errors, folderName,
                        gone ? translate("quillmoor-cli", "the folder does not exist")
                             : format(translate("quillmoor-cli", "the folder cannot be read: %1"), {error.message()}));
        return ExitFailure;
    }
    for (const SoundFault &fault : faults)
        output.out << fault.name.string() << ": " << faultText(fault) << '\n';
    output.out << std::flush;
    // Faulty sounds and an unreadable folder give the same exit code; what tells them apart is
    // that faults are listed on the output stream.
    return faults.empty() ? ExitSuccess : ExitFailure;
}

} // namespace quillmoor::cli
