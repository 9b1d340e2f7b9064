#include "FileInput.h"

#include "ToolLimits.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace quillmoor::zlibtool {

namespace {

// A descriptor closed when it goes.
class InputFile
{
public:
    explicit InputFile(const std::filesystem::path &path)
    {
#ifdef _WIN32
        fd = _wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
#else
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
#endif
    }
    ~InputFile()
    {
        if (fd >= 0) {
#ifdef _WIN32
            _close(fd);
#else
            ::close(fd);
#endif
        }
    }
    InputFile(const InputFile &) = delete;
    InputFile &operator=(const InputFile &) = delete;

    long long read(std::uint8_t *into, std::size_t size) const
    {
#ifdef _WIN32
        return _read(fd, into, static_cast<unsigned>(size));
#else
        return ::read(fd, into, size);
#endif
    }

    int fd = -1;
};

ToolFailure readInto(const std::filesystem::path &path, std::size_t maxSize,
                     std::vector<std::uint8_t> &bytes)
{
    const InputFile file(path);
    if (file.fd < 0) {
        const std::error_code reason = lastSystemError();
        // Windows refuses to open a folder with "access denied": name it as
        // a folder there too.
        std::error_code ignored;
        if (std::filesystem::is_directory(path, ignored))
            return {ToolError::CannotReadInput, std::make_error_code(std::errc::is_a_directory)};
        return {ToolError::CannotReadInput, reason};
    }
#ifdef _WIN32
    struct _stat64 status{};
    if (_fstat64(file.fd, &status) != 0)
#else
    struct stat status{};
    if (::fstat(file.fd, &status) != 0)
#endif
        return {ToolError::CannotReadInput, lastSystemError()};
    if ((status.st_mode & S_IFMT) == S_IFDIR)
        return {ToolError::CannotReadInput, std::make_error_code(std::errc::is_a_directory)};
    if ((status.st_mode & S_IFMT) != S_IFREG)
        return ToolError::CannotReadInput;

    // Read in chunks rather than trusting the size reported up front: the
    // file may change, and a huge one must not be read completely. The size
    // only saves the vector from growing step by step.
    // One byte more than that lets the read that finds the end need no room
    // of its own, and tells a file at the limit from a longer one.
    bytes.reserve(static_cast<std::size_t>(
                      std::min<unsigned long long>(static_cast<unsigned long long>(status.st_size), maxSize))
                  + 1);
    for (;;) {
        const std::size_t old = bytes.size();
        const std::size_t free = bytes.capacity() > old ? bytes.capacity() - old : ChunkSize;
        const std::size_t room = std::min(free, maxSize + 1 - old);
        bytes.resize(old + room);
        const long long got = file.read(bytes.data() + old, room);
        if (got < 0 && errno == EINTR) {
            bytes.resize(old);
            continue;
        }
        if (got < 0)
            return {ToolError::CannotReadInput, lastSystemError()};
        bytes.resize(old + static_cast<std::size_t>(got));
        if (bytes.size() > maxSize)
            return ToolError::InputTooLarge;
        if (got == 0)
            return {};
    }
}

} // namespace

ToolFailure readInputFile(const std::filesystem::path &path, std::size_t maxSize,
                          std::vector<std::uint8_t> &bytes)
{
    bytes.clear();
    const ToolFailure failure = readInto(path, maxSize, bytes);
    if (failure.failed()) {
        bytes.clear();
        bytes.shrink_to_fit();
    }
    return failure;
}

} // namespace quillmoor::zlibtool
