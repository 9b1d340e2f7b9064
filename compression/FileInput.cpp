#include "FileInput.h"

#include "UserFile.h"

namespace quillmoor::zlibtool {

ToolFailure readInputFile(const std::filesystem::path &path, std::size_t maxSize,
                          std::vector<std::uint8_t> &bytes)
{
    bytes.clear();
    UserFileRead read = readUserFile(path, maxSize);
    if (read.tooLarge)
        return ToolError::InputTooLarge;
    if (read.error == NotAFile::Folder) {
        // The system's own words for a folder, as on every other call.
        return {ToolError::CannotReadInput, std::make_error_code(std::errc::is_a_directory)};
    }
    if (read.error)
        return {ToolError::CannotReadInput, read.error};
    bytes = std::move(read.bytes);
    return {};
}

} // namespace quillmoor::zlibtool
