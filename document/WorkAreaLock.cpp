#include "WorkAreaLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quillmoor {

namespace {

// A lock file taken and at once let go by its holder meets its taker this
// many times at most before the taker counts it as held.
constexpr int TakeTries = 8;

// The holder, in the lines QLockFile writes first, and its note.
QByteArray holderLines(const QByteArray &note)
{
    const QString program = QCoreApplication::instance()
                                ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                                : QString();
    QByteArray lines = QByteArray::number(QCoreApplication::applicationPid()) + '\n' + program.toUtf8() + '\n'
                     + QSysInfo::machineHostName().toUtf8() + '\n';
    if (!note.isEmpty())
        lines += note + '\n';
    return lines;
}

} // namespace

QByteArray WorkAreaLock::noteOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lines = file.read(4096).split('\n');
    return lines.size() > 4 ? lines[3] : QByteArray();
}

#ifdef Q_OS_WIN

namespace {

// The range locked: past any end the file has, so that its lines can be
// read while it is held.
constexpr DWORD LockedOffsetHigh = 1;

HANDLE openShared(const QString &path, DWORD disposition)
{
    return CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                       GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool lock(HANDLE handle)
{
    OVERLAPPED at{};
    at.OffsetHigh = LockedOffsetHigh;
    return LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
}

void unlock(HANDLE handle)
{
    OVERLAPPED at{};
    at.OffsetHigh = LockedOffsetHigh;
    UnlockFileEx(handle, 0, 1, 0, &at);
}

bool writeLines(HANDLE handle, const QByteArray &lines)
{
    DWORD written = 0;
    return SetFilePointer(handle, 0, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER
        && WriteFile(handle, lines.constData(), DWORD(lines.size()), &written, nullptr) != 0
        && written == DWORD(lines.size()) && SetEndOfFile(handle) != 0;
}

QString systemReason(DWORD error)
{
    wchar_t *text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    const QString reason = QString::fromWCharArray(text, int(length)).trimmed();
    LocalFree(text);
    return reason;
}

bool isGone(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// A file whose holder deleted it, and that goes when the last handle does.
bool isDeletePending(HANDLE handle)
{
    FILE_STANDARD_INFO info{};
    return GetFileInformationByHandleEx(handle, FileStandardInfo, &info, sizeof info) == 0 || info.DeletePending;
}

} // namespace

std::unique_ptr<WorkAreaLock> WorkAreaLock::create(const QString &path, QString &reason)
{
    reason.clear();
    if (QFileInfo::exists(path))
        return nullptr;
    // Locked and written under a name of its own first, then put in place:
    // a start never meets the lock file before it is held.
    const QString draft = path + QStringLiteral(".new");
    HANDLE handle = openShared(draft, CREATE_ALWAYS);
    if (handle == INVALID_HANDLE_VALUE) {
        reason = systemReason(GetLastError());
        return nullptr;
    }
    if (!lock(handle) || !writeLines(handle, holderLines({}))
        || !MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(draft).utf16()),
                        reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()), 0)) {
        const DWORD error = GetLastError();
        if (error != ERROR_ALREADY_EXISTS)
            reason = systemReason(error);
        DeleteFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(draft).utf16()));
        CloseHandle(handle);
        return nullptr;
    }
    std::unique_ptr<WorkAreaLock> held(new WorkAreaLock);
    held->m_path = path;
    held->m_handle = handle;
    return held;
}

std::unique_ptr<WorkAreaLock> WorkAreaLock::take(const QString &path, const QByteArray &note)
{
    for (int tries = 0; tries < TakeTries; ++tries) {
        HANDLE handle = openShared(path, OPEN_EXISTING);
        if (handle == INVALID_HANDLE_VALUE) {
            if (!isGone(GetLastError()))
                return nullptr;
            QString reason;
            if (std::unique_ptr<WorkAreaLock> made = create(path, reason)) {
                made->setNote(note);
                return made;
            }
            if (!reason.isEmpty())
                return nullptr;
            continue; // another made it meanwhile
        }
        if (!lock(handle)) {
            CloseHandle(handle);
            return nullptr;
        }
        if (isDeletePending(handle) || !writeLines(handle, holderLines(note))) {
            CloseHandle(handle);
            continue;
        }
        std::unique_ptr<WorkAreaLock> held(new WorkAreaLock);
        held->m_path = path;
        held->m_handle = handle;
        return held;
    }
    return nullptr;
}

bool WorkAreaLock::isHeld(const QString &path)
{
    // A lock file of an earlier version, a QLockFile whose holder lives,
    // is open without sharing writes: it cannot be opened so, and is held.
    HANDLE handle = openShared(path, OPEN_EXISTING);
    if (handle == INVALID_HANDLE_VALUE)
        return !isGone(GetLastError());
    const bool taken = lock(handle);
    if (taken)
        unlock(handle);
    CloseHandle(handle);
    return !taken;
}

void WorkAreaLock::setNote(const QByteArray &note)
{
    writeLines(m_handle, holderLines(note));
}

WorkAreaLock::~WorkAreaLock()
{
    // Deleted while still held: the name goes when the handle does, and no
    // other can take it in between.
    DeleteFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(m_path).utf16()));
    CloseHandle(m_handle);
}

#else

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Written over the old lines, then cut to length: a reader meets no empty
// file in between.
bool writeLines(int fd, const QByteArray &lines)
{
    qsizetype written = 0;
    while (written < lines.size()) {
        const ssize_t now = ::pwrite(fd, lines.constData() + written, size_t(lines.size() - written), written);
        if (now < 0 && errno == EINTR)
            continue;
        if (now <= 0)
            return false;
        written += now;
    }
    return ::ftruncate(fd, written) == 0;
}

// Whether `path` still names the file open as `fd`: its holder removes it
// before it lets it go.
bool namesTheFile(int fd, const QByteArray &path)
{
    struct stat open{};
    struct stat named{};
    return ::fstat(fd, &open) == 0 && ::stat(path.constData(), &named) == 0 && open.st_dev == named.st_dev
        && open.st_ino == named.st_ino;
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
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !writeLines(fd, holderLines({}))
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

std::unique_ptr<WorkAreaLock> WorkAreaLock::take(const QString &path, const QByteArray &note)
{
    const QByteArray name = QFile::encodeName(path);
    for (int tries = 0; tries < TakeTries; ++tries) {
        const int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0) {
            if (errno != ENOENT)
                return nullptr;
            QString reason;
            if (std::unique_ptr<WorkAreaLock> made = create(path, reason)) {
                made->setNote(note);
                return made;
            }
            if (!reason.isEmpty())
                return nullptr;
            continue; // another made it meanwhile
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return nullptr;
        }
        if (!namesTheFile(fd, name) || !writeLines(fd, holderLines(note))) {
            ::close(fd);
            continue;
        }
        std::unique_ptr<WorkAreaLock> lock(new WorkAreaLock);
        lock->m_path = path;
        lock->m_fd = fd;
        return lock;
    }
    return nullptr;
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

void WorkAreaLock::setNote(const QByteArray &note)
{
    writeLines(m_fd, holderLines(note));
}

WorkAreaLock::~WorkAreaLock()
{
    // Removed while still held: a taker that opened it meanwhile finds its
    // name gone and tries again.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
}

#endif

} // namespace quillmoor
