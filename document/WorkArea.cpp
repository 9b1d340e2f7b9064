#include "WorkArea.h"

#include "WorkFolderCleaning.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>
#include <chrono>

namespace quillmoor {

namespace {

const QString LockName = QStringLiteral(".lock");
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
    // Gone with the work folder, maybe: made again, and locked again.
    m_lock.reset();
    if (!folder.exists(m_name) && !folder.mkdir(m_name)) {
        error = QStringLiteral("%1 cannot be created.").arg(QDir::toNativeSeparators(path()));
        return false;
    }
    auto lock = lockFor(folder.filePath(m_name));
    if (!lock->tryLock(0)) {
        error = QStringLiteral("%1 cannot be locked.").arg(QDir::toNativeSeparators(path()));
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
    if (m_lock)
        clearPlainFiles(path());
}

void WorkArea::removeAbandoned(const QString &workFolder)
{
    const QDir folder(workFolder);
    for (const QFileInfo &entry :
         folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (!areaPattern().match(entry.fileName()).hasMatch())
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
