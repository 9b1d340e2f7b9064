/*
 * Replaces a file by writing the new content to a fresh temporary file beside it and renaming that
 * over the target. Data passes from an exclusive create through a piecewise write, the optional
 * mode copy and flush, and the close, and the rename runs only if none of these failed. The first
 * failure is carried along in one error code, and the temporary file is then deleted.
 */
#include "AtomicFileOutput.h"

#include "FileKeeping.h"
#include "ToolFailure.h"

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
    clearSystemError();
#ifdef _WIN32
    return _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                  _S_IREAD | _S_IWRITE);
#else
    // The umask narrows 0666, so a new file gets the usual permissions unless keepMode changes
    // them later.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
#endif
}

// The reason the write failed, if it did.
std::error_code writeAll(int fd, std::span<const std::uint8_t> bytes)
{
    while (!bytes.empty()) {
        // The cap keeps the count within the unsigned and int that _write uses. 2.5 MiB goes out
        // as 1 MiB, 1 MiB and 0.5 MiB, and a short write just leaves more for the next turn.
        const std::size_t piece = std::min(bytes.size(), MaxWritePiece);
        clearSystemError();
#ifdef _WIN32
        const int written = _write(fd, bytes.data(), static_cast<unsigned>(piece));
#else
        const ssize_t written = ::write(fd, bytes.data(), piece);
#endif
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return lastSystemError();
        // Nothing written from a non-empty piece could repeat forever, so it counts as a full
        // disk.
        if (written == 0)
            return std::make_error_code(std::errc::no_space_on_device);
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code syncFile(int fd)
{
    clearSystemError();
#ifdef _WIN32
    const bool synced = _commit(fd) == 0;
#else
    const bool synced = ::fsync(fd) == 0;
#endif
    return synced ? std::error_code() : lastSystemError();
}

std::error_code closeFile(int fd)
{
    clearSystemError();
#ifdef _WIN32
    const bool closed = _close(fd) == 0;
#else
    const bool closed = ::close(fd) == 0;
#endif
    return closed ? std::error_code() : lastSystemError();
}

std::error_code systemError(int errnoValue)
{
    return errnoValue == 0 ? std::error_code() : std::error_code(errnoValue, std::generic_category());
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
    // Room for sixteen hex digits and the terminating zero; 255 becomes 00000000000000ff.
    char digits[17] = {};
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(number));
    const std::string name = std::string(prefix) + digits + TempNameSuffix;
    return target.parent_path() / name;
}

} // namespace

ToolFailure checkOutputPlace(const std::filesystem::path &target)
{
    std::error_code error;
    // Looks at the target itself without following a link, so a link to a folder passes. So does a
    // missing target, since the error is not read.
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
        // Only a taken name is worth another try; a missing folder, say, would fail for each name.
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return {ToolError::CannotWriteOutput, lastSystemError()};

    std::error_code error = writeAll(fd, bytes);
    if (!error && options.keepMode)
        error = systemError(keepModeAndOwner(fd, target));
    if (!error && options.sync)
        error = syncFile(fd);
    // Closed even after a failure, but its own error counts only if nothing failed earlier.
    const std::error_code closed = closeFile(fd);
    if (!error)
        error = closed;
    // Works by path once the file is closed, and before the rename, while target still names the
    // old file.
    if (!error && options.keepMode)
        error = systemError(keepAttributes(temp, target));
    if (!error)
        std::filesystem::rename(temp, target, error);
    if (error) {
        // A separate code, so that the deletion cannot overwrite the reason returned below.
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
