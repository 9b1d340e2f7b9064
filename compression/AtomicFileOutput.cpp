#include "AtomicFileOutput.h"

#include "FileKeeping.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace quillmoor::zlibtool {

namespace {

constexpr int MaxTempNameAttempts = 32;
constexpr std::size_t MaxWritePiece = 1024 * 1024;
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

// Returns 0, or the errno of the write that failed.
int writeAll(int fd, std::span<const std::uint8_t> bytes)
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
        if (written < 0)
            return errno;
        if (written == 0)
            return ENOSPC;
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return 0;
}

int syncFile(int fd)
{
#ifdef _WIN32
    return _commit(fd) == 0 ? 0 : errno;
#else
    return ::fsync(fd) == 0 ? 0 : errno;
#endif
}

int closeFile(int fd)
{
#ifdef _WIN32
    return _close(fd) == 0 ? 0 : errno;
#else
    return ::close(fd) == 0 ? 0 : errno;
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

std::filesystem::path tempPathBeside(const std::filesystem::path &target, std::string_view prefix,
                                     std::uint64_t number)
{
    char digits[17] = {};
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(number));
    const std::string name = std::string(prefix) + digits + TempNameSuffix;
    return target.parent_path() / name;
}

} // namespace

ToolFailure checkOutputPlace(const std::filesystem::path &target)
{
    std::error_code error;
    const auto status = std::filesystem::symlink_status(target, error);
    if (status.type() == std::filesystem::file_type::directory)
        return {ToolError::CannotRemoveOldOutput, std::make_error_code(std::errc::is_a_directory)};
    return {};
}

ToolFailure writeFileAtomically(const std::filesystem::path &target, std::span<const std::uint8_t> bytes,
                                const AtomicWriteOptions &options)
{
    std::mt19937_64 names(nameSeed());
    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < MaxTempNameAttempts && fd < 0; ++attempt) {
        temp = tempPathBeside(target, options.tempPrefix, names());
        fd = createExclusive(temp);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return {ToolError::CannotWriteOutput, lastSystemError()};

    int failure = writeAll(fd, bytes);
    if (failure == 0 && options.keepMode)
        failure = keepModeAndOwner(fd, target);
    if (failure == 0 && options.sync)
        failure = syncFile(fd);
    const int closed = closeFile(fd);
    if (failure == 0)
        failure = closed;
    if (failure == 0 && options.keepMode)
        failure = keepAttributes(temp, target);
    std::error_code error;
    if (failure == 0) {
        std::filesystem::rename(temp, target, error);
    } else {
        error = std::error_code(failure, std::generic_category());
    }
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return {ToolError::CannotWriteOutput, error};
    }
    // The new file is in place; a folder that cannot be flushed (some file
    // systems refuse) leaves it there all the same.
    if (options.sync)
        (void)syncFolderOf(target);
    return {};
}

} // namespace quillmoor::zlibtool
