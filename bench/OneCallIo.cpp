/*
 * Bare POSIX file and process steps, used as the baseline other figures are measured against. The
 * functions share no state and report only success or failure. Both file functions close the
 * descriptor even after a failed transfer, and a failing close also makes the result false.
 */
#include "OneCallIo.h"

#include <cerrno>
#include <memory>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace quillmoor::bench {

bool readInOneCall(const std::filesystem::path &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status{};
    bool read = ::fstat(fd, &status) == 0;
    if (read) {
        const auto size = std::size_t(status.st_size);
        // Left uninitialised on purpose: zeroing the buffer first would add work that is not part
        // of the read.
        const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(size);
        // A short read counts as failure, since a loop would no longer be one call.
        read = ::read(fd, buffer.get(), size) == ssize_t(size);
    }
    return ::close(fd) == 0 && read;
}

bool writeInOneCall(const std::filesystem::path &path, std::span<const std::uint8_t> bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    return ::close(fd) == 0 && written;
}

bool runAndWait(const std::vector<std::string> &arguments)
{
    if (arguments.empty())
        return false;
    std::vector<char *> argv;
    // The pointers refer into the caller's strings, so `arguments` must stay unchanged until the
    // spawn returns.
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    // posix_spawn, not fork: the floor must not pay for copying a large
    // parent's page tables.
    pid_t child = 0;
    if (::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    // A signal can interrupt the wait; giving up then would leave the child unreaped.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace quillmoor::bench
