#include "FileIdentity.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace quillmoor {

FileIdentity FileIdentity::of(const QString &path)
{
    FileIdentity identity;
#ifdef Q_OS_UNIX
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return identity;
    identity.kind = S_ISREG(status.st_mode) ? Kind::PlainFile : Kind::Other;
    identity.device = quint64(status.st_dev);
    identity.inode = quint64(status.st_ino);
    identity.size = qint64(status.st_size);
    identity.modifiedNs = qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    identity.links = quint64(status.st_nlink);
#else
    const QFileInfo info(path);
    if (!info.exists())
        return identity;
    identity.kind = info.isFile() ? Kind::PlainFile : Kind::Other;
    identity.size = info.size();
    identity.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1'000'000;
#endif
    return identity;
}

bool FileIdentity::sameAs(const FileIdentity &other) const
{
    return kind == other.kind && device == other.device && inode == other.inode
        && size == other.size && modifiedNs == other.modifiedNs;
}

} // namespace quillmoor
