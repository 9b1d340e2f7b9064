#include "WorkArea.h"

#include "WorkFileName.h"
#include "WorkFolderCleaning.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>
#include <chrono>

namespace quillmoor {

namespace {

const QString LockName = QLatin1String(WorkAreaLockName);
// An area whose lock is not there yet may be one a window is creating.
constexpr qint64 UnlockedAreaGraceSeconds = 60;

const QRegularExpression &areaPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^window-[0-9]+-[0-9]+$"));
    return pattern;
}

QString newAreaName()
{
    static std::atomic<int> serial{0};
    return QStringLiteral("window-%1-%2").arg(QCoreApplication::applicationPid()).arg(++serial);
}

std::unique_ptr<QLockFile> lockFor(const QString &area)
{
    auto lock = std::make_unique<QLockFile>(area + QLatin1Char('/') + LockName);
    // Only a lock whose process is gone is stale, however long it is held.
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

WorkArea::WorkArea(const QString &workFolder) : m_workFolder(workFolder), m_name(newAreaName()) {}

WorkArea::~WorkArea()
{
    if (!m_lock)
        return;
    m_lock->unlock();
    QDir(m_workFolder).rmdir(m_name);
}

bool WorkArea::ensure(QString &error)
{
    QDir folder(m_workFolder);
    if (m_lock && folder.exists(m_name))
        return true;
    if (!m_lock) {
        // An area of this name that is not ours was left by an earlier run
        // that had this process's number; its lock names a live process
        // (this one), so it is never taken for abandoned.
        for (int tries = 0; folder.exists(m_name) && tries < 1000; ++tries)
            m_name = newAreaName();
    }
    // Ours, gone with the work folder maybe: made again, and locked again.
    m_lock.reset();
    if (!folder.exists(m_name) && !folder.mkdir(m_name)) {
        error = QStringLiteral("%1 cannot be created.").arg(QDir::toNativeSeparators(path()));
        return false;
    }
    auto lock = lockFor(folder.filePath(m_name));
    if (!lock->tryLock(0)) {
        error = QStringLiteral("%1 cannot be locked.").arg(QDir::toNativeSeparators(path()));
        if (lock->error() != QLockFile::LockFailedError) {
            // The lock says only that it failed; a file written in its place
            // says why, in the system's words (a full disk, say).
            QFile probe(folder.filePath(m_name) + QLatin1Char('/') + LockName);
            if (!probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
                || probe.write("lock", 4) != 4)
                error += QLatin1Char('\n') + probe.errorString();
            probe.close();
            probe.remove();
        }
        return false;
    }
    m_lock = std::move(lock);
    return true;
}

QString WorkArea::path() const
{
    return m_workFolder + m_name + QLatin1Char('/');
}

void WorkArea::clear() const
{
    clearPlainFiles(m_workFolder);
    // Everything in the area is the window's own, also a copy of a hidden
    // or read-only file of the user's.
    if (m_lock)
        removeFilesExcept(path(), LockName);
}

void WorkArea::removeAbandoned(const QString &workFolder)
{
    const QDir folder(workFolder);
    for (const QFileInfo &entry :
         folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        // A link named like an area leads elsewhere: what it leads to is
        // never the program's to delete.
        if (!areaPattern().match(entry.fileName()).hasMatch() || entry.isSymLink()
            || entry.isJunction())
            continue;
        const QString area = entry.absoluteFilePath();
        if (!QFileInfo::exists(area + QLatin1Char('/') + LockName)) {
            const qint64 age = entry.lastModified().secsTo(QDateTime::currentDateTime());
            if (age > UnlockedAreaGraceSeconds)
                QDir(area).removeRecursively();
            continue;
        }
        const auto lock = lockFor(area);
        if (lock->tryLock(0)) {
            lock->unlock();
            QDir(area).removeRecursively();
        }
    }
    removeToolTemporaryFiles(workFolder);
}

} // namespace quillmoor
