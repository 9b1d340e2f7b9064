#include "WorkAreaLock.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace quillmoor {

#ifdef Q_OS_UNIX

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The holder, in the lines QLockFile writes first.
QByteArray holderLines()
{
    const QString program = QCoreApplication::instance()
                                ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                                : QString();
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' + program.toUtf8() + '\n'
         + QSysInfo::machineHostName().toUtf8() + '\n';
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t now = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (now < 0 && errno == EINTR)
            continue;
        if (now <= 0)
            return false;
        written += now;
    }
    return true;
}

} // namespace

std::unique_ptr<WorkAreaLock> WorkAreaLock::create(const QString &path, QString &reason)
{
    reason.clear();
    const QByteArray name = QFile::encodeName(path);
    if (::access(name.constData(), F_OK) == 0)
        return nullptr;
    // Locked and written under a name of its own first, then put in place:
    // a start never meets the lock file before it is held.
    const QByteArray draft = name + ".new";
    const int fd = ::open(draft.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        reason = systemReason(errno);
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !writeAll(fd, holderLines())
        || ::rename(draft.constData(), name.constData()) != 0) {
        reason = systemReason(errno);
        ::close(fd);
        ::unlink(draft.constData());
        return nullptr;
    }
    std::unique_ptr<WorkAreaLock> lock(new WorkAreaLock);
    lock->m_path = path;
    lock->m_fd = fd;
    return lock;
}

bool WorkAreaLock::isHeld(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno != ENOENT;
    const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return !taken;
}

WorkAreaLock::~WorkAreaLock()
{
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
}

#else

namespace {

std::unique_ptr<QLockFile> lockFile(const QString &path)
{
    auto file = std::make_unique<QLockFile>(path);
    // Only a lock whose process is gone is stale, however long it is held.
    file->setStaleLockTime(0);
    return file;
}

} // namespace

std::unique_ptr<WorkAreaLock> WorkAreaLock::create(const QString &path, QString &reason)
{
    reason.clear();
    auto file = lockFile(path);
    if (!file->tryLock(0)) {
        if (file->error() != QLockFile::LockFailedError) {
            // The lock says only that it failed; a file written in its place
            // says why, in the system's words (a full disk, say).
            QFile probe(path);
            if (!probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
                || probe.write("lock", 4) != 4)
                reason = probe.errorString();
            probe.close();
            probe.remove();
        }
        return nullptr;
    }
    std::unique_ptr<WorkAreaLock> lock(new WorkAreaLock);
    lock->m_path = path;
    lock->m_file = std::move(file);
    return lock;
}

bool WorkAreaLock::isHeld(const QString &path)
{
    auto file = lockFile(path);
    if (!file->tryLock(0))
        return true;
    file->unlock();
    return false;
}

WorkAreaLock::~WorkAreaLock()
{
    m_file->unlock();
}

#endif

} // namespace quillmoor
