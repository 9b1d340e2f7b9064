#pragma once

#include "WorkAreaLock.h"

#include <QString>

#include <memory>

namespace quillmoor {

// One window's own folder inside the work folder. Two windows of one
// install then never share a work file, whatever the names of the files
// they open. The area is locked for the window's life, so that a start can
// tell the areas of windows that are gone from those of windows still open.
class WorkArea
{
public:
    explicit WorkArea(const QString &workFolder);
    // Removes the area if nothing is left in it, and lets its lock go.
    ~WorkArea();
    WorkArea(const WorkArea &) = delete;
    WorkArea &operator=(const WorkArea &) = delete;

    // Creates the area and takes its lock, once. False, with `error` set,
    // when the work folder is missing or cannot be written.
    bool ensure(QString &error);

    // The area's folder, ending in "/"; valid once ensure() succeeded.
    QString path() const;

    // Deletes the plain files of the work folder (the rules of
    // clearPlainFiles) and every file of this area but its lock.
    void clear() const;

    // Removes the areas of windows that are gone, and the compression tool's
    // temporary files left in the work folder by a run that died.
    static void removeAbandoned(const QString &workFolder);

private:
    QString m_workFolder;
    QString m_name;
    std::unique_ptr<WorkAreaLock> m_lock;
};

} // namespace quillmoor
