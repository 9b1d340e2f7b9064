#include "FileReplacement.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quillmoor {

namespace {

constexpr qint64 ChunkSize = 64 * 1024;

// The replacement is a new file: without this it would get the default mode
// and the saving user as owner, and drop setgid and sticky bits.
void keepModeAndOwner(const QString &target, int handle)
{
#ifdef Q_OS_UNIX
    struct stat old {};
    if (handle < 0 || ::stat(QFile::encodeName(target).constData(), &old) != 0)
        return;
    // The owner first: changing it clears the set-ID bits that chmod then
    // puts back. Only root, or the owner keeping a group of theirs, may.
    if (::fchown(handle, old.st_uid, old.st_gid) != 0)
        (void)::fchown(handle, static_cast<uid_t>(-1), old.st_gid);
    (void)::fchmod(handle, old.st_mode & 07777);
#else
    Q_UNUSED(target);
    Q_UNUSED(handle);
#endif
}

// The rename is in the folder's entries: until they reach the disk, a
// power cut may bring back the old name.
void syncFolderOf(const QString &target)
{
#ifdef Q_OS_UNIX
    // QSaveFile writes through a link: the rename is in the folder of the
    // file the link names.
    const QFileInfo info(target);
    const QString file = info.isSymLink() ? info.canonicalFilePath() : info.absoluteFilePath();
    const QByteArray folder = QFile::encodeName(QFileInfo(file).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
#else
    // NTFS puts a rename in its journal itself.
    Q_UNUSED(target);
#endif
}

} // namespace

bool writeAll(QFileDevice &output, const char *bytes, qint64 size, QString &error)
{
    qint64 done = 0;
    while (done < size) {
        errno = 0;
        const qint64 written = output.write(bytes + done, size - done);
        if (written <= 0) {
            const int reason = errno != 0 ? errno : EIO;
            error = output.error() != QFileDevice::NoError ? output.errorString()
                                                          : QString::fromLocal8Bit(std::strerror(reason));
            return false;
        }
        done += written;
    }
    return true;
}

bool replaceFile(const QString &source, const QString &target, QString &error)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) {
        error = input.errorString();
        return false;
    }
    QSaveFile output(target);
    // Unbuffered: a failed write says why at once, in the system's words,
    // instead of failing later in a flush that has lost the reason.
    if (!output.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = output.errorString();
        return false;
    }
    while (!input.atEnd()) {
        const QByteArray chunk = input.read(ChunkSize);
        if (chunk.isEmpty() && input.error() != QFileDevice::NoError) {
            error = input.errorString();
            output.cancelWriting();
            return false;
        }
        if (!writeAll(output, chunk.constData(), chunk.size(), error)) {
            output.cancelWriting();
            return false;
        }
    }
    // Only now: a write by a user who may not keep them clears the set-ID
    // bits.
    keepModeAndOwner(target, output.handle());
    if (!output.commit()) {
        error = output.errorString();
        return false;
    }
    syncFolderOf(target);
    return true;
}

} // namespace quillmoor
