#pragma once

#include <filesystem>

namespace quillmoor::bench {

// A new, empty folder under the system's temporary folder, removed with
// everything in it when the object goes.
class ScratchFolder
{
public:
    // Throws std::filesystem::filesystem_error when no folder can be made.
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    const std::filesystem::path &path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path &name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

} // namespace quillmoor::bench
