#include "FileInput.h"

#include "ToolLimits.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace quillmoor::zlibtool {

namespace {

ToolError readInto(const std::filesystem::path &path, std::size_t maxSize,
                   std::vector<std::uint8_t> &bytes)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return ToolError::CannotReadInput;

    std::ifstream file(path, std::ios::binary);
    if (!file)
        return ToolError::CannotReadInput;

    // Read in chunks rather than trusting the size reported up front: the
    // file may change, and a huge one must not be read completely. The size
    // only saves the vector from growing step by step.
    const auto reported = std::filesystem::file_size(path, error);
    if (!error)
        bytes.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(reported, maxSize)));
    std::vector<char> chunk(ChunkSize);
    for (;;) {
        file.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto got = static_cast<std::size_t>(file.gcount());
        if (got > maxSize - bytes.size())
            return ToolError::InputTooLarge;
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got));
        if (file.eof())
            return ToolError::None;
        if (!file)
            return ToolError::CannotReadInput;
    }
}

} // namespace

ToolError readInputFile(const std::filesystem::path &path, std::size_t maxSize,
                        std::vector<std::uint8_t> &bytes)
{
    bytes.clear();
    const ToolError error = readInto(path, maxSize, bytes);
    if (error != ToolError::None) {
        bytes.clear();
        bytes.shrink_to_fit();
    }
    return error;
}

} // namespace quillmoor::zlibtool
