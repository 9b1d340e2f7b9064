#pragma once

// What the runner's tests share about their children: ProcessChild, a small
// program of the tests whose arguments say what it does (see
// ProcessChild.cpp), so that each child has a known behaviour on every
// system. The runner itself never needs it.

#include <QFile>
#include <QString>
#include <QStringList>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#endif

namespace quillmoor::test {

inline const QString Child = QStringLiteral(QUILLMOOR_PROCESS_CHILD);

// Far above any honest run, far below the children's 30 s sleeps and the
// default limit: these bounds tell "returned" from "hung", not speed.
constexpr qint64 SanityBoundMs = 5'000;

// The steps of a child that writes its process ID into pidFile, then hangs.
inline QStringList hangingChild(const QString &pidFile)
{
    return {QStringLiteral("pid"), pidFile, QStringLiteral("sleep"), QStringLiteral("30000")};
}

// Reads the process ID that a child wrote with its pid step.
inline qint64 readPid(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readAll().trimmed().toLongLong();
}

// True once the process is gone; the runner must have waited for it, so not
// even a zombie may be left (on Windows: the process has ended).
inline bool processGone(qint64 pid)
{
    if (pid <= 0)
        return false;
#ifdef Q_OS_WIN
    const HANDLE process =
        OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (process == nullptr)
        return GetLastError() == ERROR_INVALID_PARAMETER;
    const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    CloseHandle(process);
    return ended;
#else
    return ::kill(static_cast<pid_t>(pid), 0) == -1 && errno == ESRCH;
#endif
}

} // namespace quillmoor::test
