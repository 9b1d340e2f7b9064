/*
 * Opens a file by descriptor, takes its size once and reads it in a loop that hides short and
 * interrupted reads. The constructor leaves m_fd either open or at -1, and isOpen() and the
 * destructor go by that value. read() does not test it, so isOpen() comes first.
 */
#include "ReadOnlyFile.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace quillmoor {

namespace {

// Windows reads at most INT_MAX bytes a call.
constexpr std::size_t MaxReadPiece = std::size_t(1) << 30;

void closeDescriptor(int fd)
{
#ifdef _WIN32
    _close(fd);
#else
    ::close(fd);
#endif
}

} // namespace

ReadOnlyFile::ReadOnlyFile(const std::filesystem::path &path)
{
#ifdef _WIN32
    m_fd = _wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    struct _stat64 status{};
    const bool known = m_fd >= 0 && _fstat64(m_fd, &status) == 0;
#else
    m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status{};
    const bool known = m_fd >= 0 && ::fstat(m_fd, &status) == 0;
#endif
    // On POSIX a folder opens for reading without error, so its type has to be tested here.
    if (known && (status.st_mode & S_IFMT) != S_IFDIR) {
        m_size = static_cast<std::uint64_t>(status.st_size);
        return;
    }
    if (m_fd >= 0)
        closeDescriptor(m_fd);
    m_fd = -1;
}

ReadOnlyFile::~ReadOnlyFile()
{
    if (m_fd >= 0)
        closeDescriptor(m_fd);
}

long long ReadOnlyFile::read(void *into, std::size_t size)
{
    auto *bytes = static_cast<std::uint8_t *>(into);
    std::size_t done = 0;
    while (done < size) {
        const std::size_t piece = std::min(size - done, MaxReadPiece);
#ifdef _WIN32
        const long long got = _read(m_fd, bytes + done, static_cast<unsigned>(piece));
#else
        const long long got = ::read(m_fd, bytes + done, piece);
#endif
        // EINTR means that no byte was moved, so the same piece is asked for again.
        if (got < 0 && errno == EINTR)
            continue;
        // Bytes read before the failure are not reported: 1000 good bytes and then an error still
        // give -1.
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<long long>(done);
}

} // namespace quillmoor
