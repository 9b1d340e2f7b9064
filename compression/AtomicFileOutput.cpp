#include "AtomicFileOutput.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace quillmoor::zlibtool {

namespace {

constexpr int MaxTempNameAttempts = 32;
constexpr std::size_t MaxWritePiece = 1024 * 1024;
constexpr const char *TempNamePrefix = ".zlibtool-";
constexpr const char *TempNameSuffix = ".tmp";

// Returns a file descriptor of a newly created file, or -1 (errno set) when
// the file exists already or cannot be created.
int createExclusive(const std::filesystem::path &path)
{
#ifdef _WIN32
    return _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                  _S_IREAD | _S_IWRITE);
#else
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
#endif
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes)
{
    while (!bytes.empty()) {
        const std::size_t piece = std::min(bytes.size(), MaxWritePiece);
#ifdef _WIN32
        const int written = _write(fd, bytes.data(), static_cast<unsigned>(piece));
#else
        const ssize_t written = ::write(fd, bytes.data(), piece);
#endif
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// No fsync: the outputs are work files that the editor reads back at once,
// and it makes its own replacement of the user's file durable. The rename
// alone keeps a half-written file from ever carrying the output's name.
bool closeFile(int fd)
{
#ifdef _WIN32
    return _close(fd) == 0;
#else
    return ::close(fd) == 0;
#endif
}

std::uint64_t nameSeed()
{
    std::uint64_t seed = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    try {
        std::random_device device;
        seed ^= (std::uint64_t(device()) << 32) | device();
    } catch (...) {
        // The clock alone still gives distinct names; collisions are retried.
    }
    return seed;
}

std::filesystem::path tempPathBeside(const std::filesystem::path &target, std::uint64_t number)
{
    char digits[17] = {};
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(number));
    const std::string name = std::string(TempNamePrefix) + digits + TempNameSuffix;
    return target.parent_path() / name;
}

} // namespace

ToolError removeOldOutput(const std::filesystem::path &target)
{
    std::error_code error;
    const auto status = std::filesystem::symlink_status(target, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return ToolError::None;
    if (error || status.type() == std::filesystem::file_type::directory)
        return ToolError::CannotRemoveOldOutput;
    std::filesystem::remove(target, error);
    return error ? ToolError::CannotRemoveOldOutput : ToolError::None;
}

ToolError writeFileAtomically(const std::filesystem::path &target, std::span<const std::uint8_t> bytes)
{
    std::mt19937_64 names(nameSeed());
    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < MaxTempNameAttempts && fd < 0; ++attempt) {
        temp = tempPathBeside(target, names());
        fd = createExclusive(temp);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return ToolError::CannotWriteOutput;

    const bool written = writeAll(fd, bytes);
    bool complete = closeFile(fd) && written;
    std::error_code error;
    if (complete) {
        std::filesystem::rename(temp, target, error);
        complete = !error;
    }
    if (!complete) {
        std::filesystem::remove(temp, error);
        return ToolError::CannotWriteOutput;
    }
    return ToolError::None;
}

} // namespace quillmoor::zlibtool
