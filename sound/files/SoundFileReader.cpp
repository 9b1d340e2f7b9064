/*
 * Translates what readUserFile reports into a ReadOutcome, testing for excess size, then an error,
 * then emptiness.
 */
#include "SoundFileReader.h"

#include "UserFile.h"

namespace quillmoor::sound {

ReadResult readSoundFile(const std::filesystem::path &path, std::uint64_t maxBytes)
{
    ReadResult result;
    // Clamped because size_t may be narrower than 64 bits, where a plain cast would wrap a large
    // limit to a small one.
    UserFileRead read = readUserFile(path, std::size_t(std::min<std::uint64_t>(maxBytes, SIZE_MAX - 1)));
    if (read.tooLarge) {
        result.outcome = ReadOutcome::TooLarge;
        return result;
    }
    if (read.error) {
        const bool gone = read.error == std::errc::no_such_file_or_directory || read.error == std::errc::not_a_directory;
        result.outcome = gone ? ReadOutcome::Missing : ReadOutcome::Unreadable;
        // Missing says enough by itself, so its code is dropped.
        if (!gone)
            result.error = read.error;
        return result;
    }
    result.bytes = std::move(read.bytes);
    result.size = result.bytes.size();
    if (result.bytes.empty())
        result.outcome = ReadOutcome::Empty;
    return result;
}

} // namespace quillmoor::sound
