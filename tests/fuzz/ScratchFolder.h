/*
 * Creates a uniquely named temporary folder, removed with its contents when the owning object is
 * destroyed, and writes input bytes to files whose paths readers can open.
 */
#pragma once

// A folder of the fuzzing process's own, for the readers that take files:
// parallel fuzzing jobs never share one.

#include "FuzzCheck.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <stdlib.h>

namespace quillmoor::fuzz {

class ScratchFolder
{
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillmoor-fuzz-XXXXXX").string();
        // mkdtemp replaces the six X's in place, so pattern holds the real path only after this
        // call.
        require(::mkdtemp(pattern.data()) != nullptr, "a scratch folder can be made");
        folder = pattern;
    }
    ~ScratchFolder()
    {
        // With an error code, remove_all reports a failed removal without throwing a filesystem
        // error out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // A copy's destructor would delete the folder while the original still uses it.
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    std::filesystem::path folder;
};

inline void writeFile(const std::filesystem::path &path, const std::uint8_t *data, std::size_t size)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char *>(data), std::streamsize(size));
    // Closing flushes the buffer, so a late write error shows in the check below.
    file.close();
    require(!file.fail(), "the input file can be written");
}

} // namespace quillmoor::fuzz
