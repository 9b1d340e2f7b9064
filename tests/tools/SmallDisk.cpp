/*
 * Mounts a tmpfs of limited size for one test and detaches it when the object goes.
 */
#include "SmallDisk.h"

#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace quillmoor::zlibtool::test {

SmallDisk::SmallDisk(std::size_t kibibytes) : m_mountPoint(m_folder.path() / "disk")
{
    std::filesystem::create_directory(m_mountPoint);
    const std::string options = "size=" + std::to_string(kibibytes) + "k";
    m_mounted = ::mount("tmpfs", m_mountPoint.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

SmallDisk::~SmallDisk()
{
    // This body runs before m_folder is destroyed, so the folder's removal finds the disk already
    // detached. MNT_DETACH works even while a file on it is open.
    if (m_mounted)
        ::umount2(m_mountPoint.c_str(), MNT_DETACH);
}

void SmallDisk::fill() const
{
    const int fd = ::open((m_mountPoint / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const std::vector<char> block(4096, 'x');
    // Ends when a write fails or stores nothing; a partial write carries on.
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    // What is left is less than a block: fill it byte by byte.
    while (::write(fd, block.data(), 1) > 0) {
    }
    ::close(fd);
}

} // namespace quillmoor::zlibtool::test
