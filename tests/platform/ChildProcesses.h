#pragma once

// What the runner's tests share about the children they start through
// /bin/sh, which here is only the tests' way of making a child with a known
// behaviour; the runner never uses a shell.

#include <QFile>
#include <QString>

#include <cerrno>
#include <csignal>

namespace quillmoor::test {

inline const QString Shell = QStringLiteral("/bin/sh");

// Far above any honest run, far below the children's 30 s sleeps and the
// default limit: these bounds tell "returned" from "hung", not speed.
constexpr qint64 SanityBoundMs = 5'000;

// Reads the pid that a child wrote with `echo $$` before exec'ing its real work.
inline pid_t readPid(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return static_cast<pid_t>(file.readAll().trimmed().toLongLong());
}

// True once the process is gone; the runner must have reaped it, so not even
// a zombie may be left.
inline bool processGone(pid_t pid)
{
    return pid > 0 && ::kill(pid, 0) == -1 && errno == ESRCH;
}

} // namespace quillmoor::test
