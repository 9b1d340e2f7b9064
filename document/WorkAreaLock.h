#pragma once

#include <QString>

#include <memory>

#ifndef Q_OS_UNIX
#include <QLockFile>
#endif

namespace quillmoor {

// The lock a window holds on its work area for its life. The system lets it
// go when the process ends, however it ends, so that a start tells the areas
// of windows that are gone by trying their locks. On Unix it is an flock()
// on the area's lock file, which is written but not synced to the disk: a
// lock that a crash of the machine loses is a lock whose holder is gone.
// Elsewhere it is a QLockFile. The file names its holder as QLockFile's do
// (process, program, host), so that either kind tells the other's holders.
class WorkAreaLock
{
public:
    // Creates the lock file `path`, which must not exist yet, and takes it.
    // Null when that fails; `reason` is then the system's reason, or empty
    // when the file was there already.
    static std::unique_ptr<WorkAreaLock> create(const QString &path, QString &reason);

    // Whether a live process holds the lock file `path`. One that cannot be
    // tried counts as held: an area is never removed on a guess.
    static bool isHeld(const QString &path);

    // Lets the lock go and removes its file.
    ~WorkAreaLock();
    WorkAreaLock(const WorkAreaLock &) = delete;
    WorkAreaLock &operator=(const WorkAreaLock &) = delete;

private:
    WorkAreaLock() = default;

    QString m_path;
#ifdef Q_OS_UNIX
    int m_fd = -1;
#else
    std::unique_ptr<QLockFile> m_file;
#endif
};

} // namespace quillmoor
