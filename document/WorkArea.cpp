#include "WorkArea.h"

#include "WorkFileName.h"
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

QString lockPath(const QString &area)
{
    return area + QLatin1Char('/') + LockName;
}

} // namespace

WorkArea::WorkArea(const QString &workFolder) : m_workFolder(workFolder), m_name(newAreaName()) {}

WorkArea::~WorkArea()
{
    if (!m_lock)
        return;
    m_lock.reset();
    QDir(m_workFolder).rmdir(m_name);
}

bool WorkArea::ensure(QString &error)
{
    QDir folder(m_workFolder);
    if (m_lock && folder.exists(m_name))
        return true;
    if (!m_lock) {
        // An area of this name that is not ours was left by an earlier run
        // that had this process's number: a name of its own keeps the two
        // apart until a start clears the old one away.
        for (int tries = 0; folder.exists(m_name) && tries < 1000; ++tries)
            m_name = newAreaName();
    }
    // Ours, gone with the work folder maybe: made again, and locked again.
    m_lock.reset();
    if (!folder.exists(m_name) && !folder.mkdir(m_name)) {
        error = QCoreApplication::translate("Quillmoor", "%1 cannot be created.").arg(QDir::toNativeSeparators(path()));
        return false;
    }
    QString reason;
    m_lock = WorkAreaLock::create(lockPath(folder.filePath(m_name)), reason);
    if (!m_lock) {
        error = QCoreApplication::translate("Quillmoor", "%1 cannot be locked.").arg(QDir::toNativeSeparators(path()));
        if (!reason.isEmpty())
            error += QLatin1Char('\n') + reason;
        return false;
    }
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
        if (!QFileInfo::exists(lockPath(area))) {
            const qint64 age = entry.lastModified().secsTo(QDateTime::currentDateTime());
            if (age > UnlockedAreaGraceSeconds)
                QDir(area).removeRecursively();
            continue;
        }
        if (!WorkAreaLock::isHeld(lockPath(area)))
            QDir(area).removeRecursively();
    }
    removeToolTemporaryFiles(workFolder);
}

} // namespace quillmoor
