/*
 * Carries a replaced file's mode and ownership over to its successor, and flushes a folder after a
 * rename; on Windows both do nothing and report success.
 */
#include "FileKeeping.h"

#include <cerrno>

#ifndef _WIN32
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
    // Changing the owner usually needs privileges, so a refusal is tolerated; -1 in the second
    // call leaves the owner as it is.
    if (::fchown(fd, status.st_uid, status.st_gid) != 0) {
        // Keep at least the group where that is allowed.
        (void)!::fchown(fd, static_cast<uid_t>(-1), status.st_gid);
    }
    return ::fchmod(fd, status.st_mode & 07777) == 0 ? 0 : errno;
#endif
}

int syncFolderOf(const std::filesystem::path &file)
{
#ifdef _WIN32
    (void)file;
    return 0;
#else
    // A bare name such as "out.bin" has no parent path and lies in the current folder.
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int failure = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return failure;
#endif
}

} // namespace quillmoor::zlibtool
