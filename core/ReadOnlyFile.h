#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace quillmoor {

// A file opened for reading through the system's own calls: no stream
// buffer, no locale, each read straight into the caller's memory. Closed
// when it goes.
class ReadOnlyFile
{
public:
    explicit ReadOnlyFile(const std::filesystem::path &path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile &) = delete;
    ReadOnlyFile &operator=(const ReadOnlyFile &) = delete;

    // False when the file could not be opened, or is a folder.
    bool isOpen() const { return m_fd >= 0; }

    // The file's size when it was opened.
    std::uint64_t size() const { return m_size; }

    // Reads up to `size` bytes at the current position into `into`, going
    // on after short reads. Returns the number of bytes read, less than
    // `size` at the end of the file; -1 when a read fails.
    long long read(void *into, std::size_t size);

private:
    int m_fd = -1;
    std::uint64_t m_size = 0;
};

} // namespace quillmoor
