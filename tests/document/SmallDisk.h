#pragma once

#include <QFile>
#include <QString>

#ifdef _WIN32

namespace quillmoor::test {

// A full disk is made by mounting Linux's memory file system, tmpfs, over a
// folder; Windows gives a test nothing of the kind.
inline bool canMountSmallDisk() { return false; }
inline const char *whySmallDiskCannotBeMounted()
{
    return "A small disk is mounted with Linux's tmpfs, which Windows does not have.";
}

class SmallDisk
{
public:
    explicit SmallDisk(const QString &) {}
    bool mounted() const { return false; }
    QString filler() const { return {}; }
    bool fill(int = 0) const { return false; }
};

} // namespace quillmoor::test

#else

#include <sys/mount.h>
#include <unistd.h>

namespace quillmoor::test {

inline bool canMountSmallDisk() { return ::geteuid() == 0; }
inline const char *whySmallDiskCannotBeMounted() { return "Mounting a small disk needs root."; }

// A small memory disk mounted over a folder for the test's life.
class SmallDisk
{
public:
    explicit SmallDisk(const QString &folder) : m_folder(QFile::encodeName(folder))
    {
        m_mounted = ::geteuid() == 0
                 && ::mount("tmpfs", m_folder.constData(), "tmpfs", 0, "size=256k,mode=0755") == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    QString filler() const { return QFile::decodeName(m_folder) + QStringLiteral("/filler"); }

    // Writes into the filler file until the disk takes no more, then gives
    // back `freeBlocks` of the disk's blocks (memory pages).
    bool fill(int freeBlocks = 0) const
    {
        const qint64 blockSize = ::sysconf(_SC_PAGESIZE);
        QFile file(filler());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(blockSize, 'f');
        while (file.write(block) == block.size()) {
        }
        if (file.error() == QFileDevice::NoError)
            return false;
        if (freeBlocks == 0)
            return true;
        const qint64 kept = (file.size() / blockSize - freeBlocks) * blockSize;
        return kept >= 0 && file.resize(kept);
    }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};

} // namespace quillmoor::test

#endif
