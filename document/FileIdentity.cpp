/*
 * Takes a snapshot of what a path names and compares two of them. Unix asks stat, Windows asks an
 * open handle, and other systems ask QFileInfo, which gives no file numbers. RelinkDocument takes
 * one at open and hands it to the store at save.
 */
#include "FileIdentity.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#elif defined(Q_OS_WIN)
#include <QDir>

#include <windows.h>
#endif

namespace quillmoor {

FileIdentity FileIdentity::of(const QString &path)
{
    FileIdentity identity;
#ifdef Q_OS_UNIX
    struct stat status {};
    // Whatever makes stat fail, be it an absent file or a folder that may not be searched, leaves
    // the kind at Missing.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return identity;
    identity.kind = S_ISREG(status.st_mode) ? Kind::PlainFile : Kind::Other;
    identity.device = quint64(status.st_dev);
    identity.inode = quint64(status.st_ino);
    identity.size = qint64(status.st_size);
    // Seconds and nanoseconds as one number: 2 s and 5 ns give 2'000'000'005.
    identity.modifiedNs = qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    identity.links = quint64(status.st_nlink);
#elif defined(Q_OS_WIN)
    // The file a handle opens (links followed), as the system numbers it:
    // its volume, its index on the volume, and its count of names.
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                                    FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // A file that is there but cannot be opened counts as Other, so it is not mistaken for a
        // missing one.
        if (QFileInfo::exists(path))
            identity.kind = Kind::Other;
        return identity;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &info);
    CloseHandle(file);
    if (!known || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        identity.kind = Kind::Other;
        return identity;
    }
    identity.kind = Kind::PlainFile;
    identity.device = quint64(info.dwVolumeSerialNumber);
    identity.inode = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    identity.size = qint64((quint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
    // 100-nanosecond steps since 1601.
    const qint64 written = qint64((quint64(info.ftLastWriteTime.dwHighDateTime) << 32)
                                  | info.ftLastWriteTime.dwLowDateTime);
    // Moves the start from 1601 to 1970 and turns steps into nanoseconds: 10'000'000 steps past
    // 1970 give 1'000'000'000.
    identity.modifiedNs = (written - 116'444'736'000'000'000) * 100;
    identity.links = info.nNumberOfLinks;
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
    // The count of links is left out, so a new hard link alone is no change. Two missing paths
    // compare equal.
    return kind == other.kind && device == other.device && inode == other.inode
        && size == other.size && modifiedNs == other.modifiedNs;
}

} // namespace quillmoor
