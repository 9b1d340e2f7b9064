#pragma once

#include "TestFiles.h"

#include <cstddef>
#include <filesystem>

namespace quillmoor::zlibtool::test {

// A tiny file system of its own (a tmpfs mounted in a fresh folder), for
// showing what a full disk does. Mounting needs root: when it fails,
// mounted() is false and the test skips.
class SmallDisk
{
public:
    explicit SmallDisk(std::size_t kibibytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    const std::filesystem::path &path() const { return m_mountPoint; }

    // Takes up every free block with a file named "filler".
    void fill() const;

private:
    TempDir m_folder;
    std::filesystem::path m_mountPoint;
    bool m_mounted = false;
};

} // namespace quillmoor::zlibtool::test
