#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace quillmoor {

// The lock a window holds on its work area or its journal for its life. The
// system lets it go when the process ends, however it ends, so that a start
// tells the areas and journals of windows that are gone by trying their
// locks; a process number is never asked, since numbers come round again.
// On Unix it is an flock() on the lock file, on Windows a LockFileEx() on a
// range past its end; the file is written but not synced to the disk: a
// lock that a crash of the machine loses is a lock whose holder is gone.
// The file names its holder (process, program, host) for a person looking,
// and may carry a note of what the holder does with it.
class WorkAreaLock
{
public:
    // Creates the lock file `path`, which must not exist yet, and takes it.
    // Null when that fails; `reason` is then the system's reason, or empty
    // when the file was there already.
    static std::unique_ptr<WorkAreaLock> create(const QString &path, QString &reason);

    // Takes the lock file `path` whose holder is gone, or creates it when
    // there is none, with `note` in it from the start. Null while another
    // holds it, or when it cannot be tried.
    static std::unique_ptr<WorkAreaLock> take(const QString &path, const QByteArray &note = {});

    // Whether a live process holds the lock file `path`. One that cannot be
    // tried counts as held: an area is never removed on a guess.
    static bool isHeld(const QString &path);

    // The note the holder of `path` put in it; empty when none.
    static QByteArray noteOf(const QString &path);
    // Puts `note` (one line) in the file, or takes it out when empty.
    void setNote(const QByteArray &note);

    // Lets the lock go and removes its file.
    ~WorkAreaLock();
    WorkAreaLock(const WorkAreaLock &) = delete;
    WorkAreaLock &operator=(const WorkAreaLock &) = delete;

private:
    WorkAreaLock() = default;

    QString m_path;
#ifdef Q_OS_WIN
    void *m_handle = nullptr;
#else
    int m_fd = -1;
#endif
};

} // namespace quillmoor
