/*
 * Carries a file's metadata over to its replacement and makes the rename itself durable. Each
 * function does its work on one platform and is a no-op returning 0 on the other, so a caller can
 * make the same calls everywhere. The POSIX side works through the open descriptor and the folder,
 * the Windows side through paths.
 */
#include "FileKeeping.h"

#include <cerrno>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quillmoor::zlibtool {

int keepModeAndOwner(int fd, const std::filesystem::path &from)
{
#ifdef _WIN32
    (void)fd;
    (void)from;
    return 0;
#else
    struct stat status{};
    if (::stat(from.c_str(), &status) != 0)
        return errno == ENOENT ? 0 : errno;
    // A refusal here is not reported, as an unprivileged process usually may not give a file away.
    if (::fchown(fd, status.st_uid, status.st_gid) != 0) {
        // Keep at least the group where that is allowed.
        (void)!::fchown(fd, static_cast<uid_t>(-1), status.st_gid);
    }
    // The mask drops the file-type bits: 0100644 becomes 0644.
    return ::fchmod(fd, status.st_mode & 07777) == 0 ? 0 : errno;
#endif
}

int keepAttributes(const std::filesystem::path &file, const std::filesystem::path &from)
{
#ifdef _WIN32
    constexpr DWORD Kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE
                         | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    const DWORD attributes = GetFileAttributesW(from.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & Kept) == 0)
        return 0;
    return SetFileAttributesW(file.c_str(), attributes & Kept) ? 0 : EACCES;
#else
    (void)file;
    (void)from;
    return 0;
#endif
}

int syncFolderOf(const std::filesystem::path &file)
{
#ifdef _WIN32
    (void)file;
    return 0;
#else
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // Taken before close(), which may overwrite errno.
    const int failure = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return failure;
#endif
}

} // namespace quillmoor::zlibtool
