#include "NewFileWrite.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace quillmoor::sound {

namespace {

// A name no other writer of this process or another picks at once.
std::filesystem::path temporaryName(const std::filesystem::path &name)
{
    static std::atomic<unsigned> counter{0};
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
#ifdef _WIN32
    const unsigned long process = GetCurrentProcessId();
#else
    const long process = long(getpid());
#endif
    std::string temporary = ".";
    temporary += name.string();
    for (const std::string &part : {std::to_string(process), std::to_string(now), std::to_string(counter++)})
        temporary += "-" + part;
    temporary += ".tmp";
    return temporary;
}

#ifdef _WIN32
std::error_code lastError()
{
    return {int(GetLastError()), std::system_category()};
}

std::error_code writeTemporary(const std::filesystem::path &path, std::span<const std::uint8_t> bytes)
{
    // Not hidden: the file keeps its attributes when it is given its name.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return lastError();
    std::error_code error;
    std::size_t done = 0;
    while (!error && done < bytes.size()) {
        DWORD written = 0;
        const DWORD chunk = DWORD(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr))
            error = lastError();
        done += written;
    }
    if (!error && !FlushFileBuffers(file))
        error = lastError();
    CloseHandle(file);
    return error;
}

// False with the error when it cannot; `exists` when the name is taken.
bool giveName(const std::filesystem::path &from, const std::filesystem::path &to, bool &exists,
              std::error_code &error)
{
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH))
        return true;
    error = lastError();
    exists = error.value() == ERROR_ALREADY_EXISTS || error.value() == ERROR_FILE_EXISTS;
    return false;
}
#else
std::error_code lastError()
{
    return {errno, std::generic_category()};
}

std::error_code writeTemporary(const std::filesystem::path &path, std::span<const std::uint8_t> bytes)
{
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file < 0)
        return lastError();
    std::error_code error;
    std::size_t done = 0;
    while (!error && done < bytes.size()) {
        const ssize_t written = ::write(file, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno != EINTR)
            error = lastError();
        else if (written > 0)
            done += std::size_t(written);
    }
    if (!error && ::fsync(file) != 0)
        error = lastError();
    if (::close(file) != 0 && !error)
        error = lastError();
    return error;
}

bool giveName(const std::filesystem::path &from, const std::filesystem::path &to, bool &exists,
              std::error_code &error)
{
    int done = ::link(from.c_str(), to.c_str());
#ifdef __linux__
    // A file system without hard links (FAT, some network ones) may still
    // rename without replacing.
    if (done != 0 && (errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS))
        done = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
#endif
    if (done == 0)
        return true;
    error = lastError();
    exists = errno == EEXIST;
    return false;
}
#endif

} // namespace

NewFileResult writeNewFile(const std::filesystem::path &folder, const std::filesystem::path &name,
                           std::span<const std::uint8_t> bytes)
{
    NewFileResult result;
    const std::filesystem::path temporary = folder / temporaryName(name);
    result.error = writeTemporary(temporary, bytes);
    bool exists = false;
    if (!result.error)
        giveName(temporary, folder / name, exists, result.error);
    // After a move the temporary name is gone; after a link it is the
    // second name of the file, and only the new one stays.
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    if (exists)
        result.outcome = NewFileOutcome::Exists;
    else if (result.error)
        result.outcome = NewFileOutcome::Failed;
    return result;
}

} // namespace quillmoor::sound
