#include "ReplaceCheck.h"

#include "Catalogue.h"
#include "LeftoverFiles.h"
#include "UserFile.h"

#include <cerrno>
#include <system_error>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "WindowsHandle.h"
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quillmoor::cli {

namespace {

namespace fs = std::filesystem;

std::string systemReason(const std::error_code &error)
{
    return error.message();
}

std::string hardLinksReason(std::uintmax_t links)
{
    const std::uintmax_t others = links - 1;
    return translate("quillmoor-cli",
                     "the file has %n other names (hard links), which would keep the old table; "
                     "--break-hard-links replaces this name only",
                     nullptr, others);
}

std::string folderReason(const std::error_code &error)
{
    return format(translate("quillmoor-cli", "its folder cannot be written to: %1"), {systemReason(error)});
}

#ifdef _WIN32

std::error_code lastError()
{
    return windowsErrorCode(GetLastError());
}

// The file as the rename over it will need it: open for writing and
// removal, sharing all with whoever has it open. A program that holds it
// without sharing refuses this open as it would refuse the rename.
std::optional<std::string> checkFile(const fs::path &target, bool breakHardLinks, FileFacts &facts)
{
    const WindowsHandle file(CreateFileW(target.c_str(), FILE_WRITE_DATA | DELETE | FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE)
        return systemReason(lastError());
    // The file's own count of names: the standard library's is always 1
    // here.
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file.get(), &info))
        return systemReason(lastError());
    facts.device = info.dwVolumeSerialNumber;
    facts.file = (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    facts.size = (std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (info.nNumberOfLinks > 1 && !breakHardLinks)
        return hardLinksReason(info.nNumberOfLinks);
    return std::nullopt;
}

// Whether a new file can be made in `folder`, by making one that goes
// when it is closed: a folder's rights are not in its attributes.
std::optional<std::string> checkFolder(const fs::path &folder)
{
    const fs::path probe = folder / (temporaryFilePrefix() + "0000000000000000.tmp");
    const WindowsHandle made(CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    if (made.get() == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
        return folderReason(lastError());
    return std::nullopt;
}

#else

std::error_code lastError()
{
    return std::error_code(errno, std::generic_category());
}

#endif

} // namespace

bool identifyFile(const fs::path &path, FileFacts &facts)
{
#ifdef _WIN32
    if (isReservedDeviceName(path))
        return false;
    const WindowsHandle file(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (file.get() == INVALID_HANDLE_VALUE || GetFileType(file.get()) != FILE_TYPE_DISK
        || !GetFileInformationByHandle(file.get(), &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    facts.device = info.dwVolumeSerialNumber;
    facts.file = (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    facts.size = (std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    return true;
#else
    struct stat file{};
    if (::stat(path.c_str(), &file) != 0 || !S_ISREG(file.st_mode))
        return false;
    facts = {std::uint64_t(file.st_dev), std::uint64_t(file.st_ino), std::uint64_t(file.st_size)};
    return true;
#endif
}

std::optional<std::string> checkReplaceable(const fs::path &path, bool breakHardLinks, fs::path &target,
                                            FileFacts &facts)
{
    std::error_code error;
    target = path;
    if (fs::is_symlink(path, error)) {
        // The rename goes over the file the link names, in its folder.
        target = fs::canonical(path, error);
        if (error)
            return format(translate("quillmoor-cli", "the link leads to no file: %1"), {systemReason(error)});
    }
    // A rename would put a plain file where a pipe, a device or a folder
    // was: what is no regular file is never replaced.
    if (const std::error_code kind = notAFileReason(target); kind && kind.category() == notAFileCategory())
        return kind.message();
    fs::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";

#ifdef _WIN32
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return systemReason(lastError());
    if (attributes & FILE_ATTRIBUTE_READONLY)
        return translate("quillmoor-cli", "the file is read-only");
    if (auto reason = checkFolder(folder))
        return reason;
    return checkFile(target, breakHardLinks, facts);
#else
    struct stat file{};
    struct stat place{};
    if (::stat(target.c_str(), &file) != 0)
        return systemReason(lastError());
    facts = {std::uint64_t(file.st_dev), std::uint64_t(file.st_ino), std::uint64_t(file.st_size)};
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return folderReason(lastError());
    // No write bit at all counts as read-only for root too, who may write
    // anything: the owner meant the file to stay as it is.
    if ((file.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)
        return translate("quillmoor-cli", "the file is read-only");
    if (file.st_nlink > 1 && !breakHardLinks)
        return hardLinksReason(file.st_nlink);
    if (::stat(folder.c_str(), &place) != 0)
        return format(translate("quillmoor-cli", "its folder cannot be read: %1"), {systemReason(lastError())});
    if (place.st_dev != file.st_dev)
        return translate("quillmoor-cli", "the file is mounted over its folder's disk, so a new file cannot be renamed over it");
    return std::nullopt;
#endif
}

std::optional<std::string> checkRoom(const fs::path &folder, std::uint64_t bytes)
{
#ifdef _WIN32
    ULARGE_INTEGER available{};
    const fs::path place = folder.empty() ? fs::path(".") : folder;
    if (!GetDiskFreeSpaceExW(place.c_str(), &available, nullptr, nullptr))
        return std::nullopt; // the write tells what is wrong, should it fail
    // Whole clusters of 4 KiB at the least.
    constexpr std::uint64_t Cluster = 4096;
    if (available.QuadPart < (bytes + Cluster - 1) / Cluster * Cluster)
        return translate("quillmoor-cli", "there is not enough free space on its disk");
    return std::nullopt;
#else
    (void)folder;
    (void)bytes;
    return std::nullopt;
#endif
}

std::optional<std::string> checkWritable(const fs::path &path, bool breakHardLinks, fs::path &target)
{
    // Asked as the reader asks: the standard library's status takes a named
    // pipe for a missing file on Windows.
    std::error_code error;
    if (notAFileReason(path) == std::errc::no_such_file_or_directory && !fs::is_symlink(path, error)) {
        target = path;
        return std::nullopt;
    }
    FileFacts facts;
    return checkReplaceable(path, breakHardLinks, target, facts);
}

bool sameFile(const fs::path &a, const fs::path &b)
{
    // By the file's own numbers: the standard library's equivalent() tells
    // no hard links apart on Windows.
    FileFacts first;
    FileFacts second;
    return identifyFile(a, first) && identifyFile(b, second) && first.sameFileAs(second);
}

} // namespace quillmoor::cli
