#include "SoundFileReader.h"

#include <fstream>

namespace quillmoor::sound {

ReadResult readSoundFile(const std::filesystem::path &path, std::uint64_t maxBytes)
{
    ReadResult result;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error || !std::filesystem::is_regular_file(status)) {
        const bool gone = !error || error == std::errc::no_such_file_or_directory
                       || error == std::errc::not_a_directory;
        result.outcome = gone ? ReadOutcome::Missing : ReadOutcome::Unreadable;
        result.error = gone ? std::error_code() : error;
        return result;
    }
    result.size = std::filesystem::file_size(path, error);
    if (error) {
        result.outcome = ReadOutcome::Unreadable;
        result.error = error;
        return result;
    }
    if (result.size > maxBytes) {
        result.outcome = ReadOutcome::TooLarge;
        return result;
    }

    std::ifstream file(path, std::ios::binary);
    if (!file) {
        result.outcome = ReadOutcome::Unreadable;
        result.error = std::make_error_code(std::errc::permission_denied);
        return result;
    }
    // One byte past the size found, so that a file grown since is noticed.
    result.bytes.resize(std::size_t(result.size) + 1);
    file.read(reinterpret_cast<char *>(result.bytes.data()), std::streamsize(result.bytes.size()));
    if (file.bad()) {
        result.outcome = ReadOutcome::Unreadable;
        result.error = std::make_error_code(std::errc::io_error);
        result.bytes.clear();
        return result;
    }
    const auto got = std::uint64_t(file.gcount());
    if (got > maxBytes) {
        result.outcome = ReadOutcome::TooLarge;
        result.size = got;
        result.bytes.clear();
        return result;
    }
    result.bytes.resize(std::size_t(got));
    result.size = got;
    if (got == 0)
        result.outcome = ReadOutcome::Empty;
    return result;
}

} // namespace quillmoor::sound
