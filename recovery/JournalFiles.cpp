/*
 * Names new journals, finds those left by windows that are gone, and deletes a journal together
 * with its lock. abandoned() passes over journals whose lock is held and reads the others: those
 * with steps are returned, those without are deleted, and those it cannot use are renamed and
 * listed in keptAside.
 */
#include "JournalFiles.h"

#include "WorkAreaLock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace quillmoor {

namespace JournalFiles {

// The random number keeps two windows of one process apart even within the same millisecond; it is
// padded to eight hex digits, so 255 becomes 000000ff.
QString newJournalPath(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("window-%1-%2-%3%4")
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(QDateTime::currentMSecsSinceEpoch())
                                     .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
                                     .arg(QLatin1String(Suffix)));
}

std::vector<Abandoned> abandoned(const QString &folder, QStringList &keptAside)
{
    std::vector<Abandoned> found;
    const QDir dir(folder);
    // QDir::Time puts the newest first, so Reversed gives the oldest journal first.
    const QStringList names =
        dir.entryList({QStringLiteral("*") + QLatin1String(Suffix)}, QDir::Files | QDir::Hidden, QDir::Time | QDir::Reversed);
    for (const QString &name : names) {
        const QString path = dir.filePath(name);
        const QString lock = path + QLatin1String(LockSuffix);
        if (QFile::exists(lock) && WorkAreaLock::isHeld(lock))
            continue; // its window is still open
        QFile file(path);
        // The size is checked before anything is read, so an oversized file is not loaded into
        // memory.
        if (file.size() > qint64(journal::MaxBytes) || !file.open(QIODevice::ReadOnly)) {
            QFile::rename(path, path + QLatin1String(AsideSuffix));
            keptAside.append(path + QLatin1String(AsideSuffix));
            continue;
        }
        const QByteArray bytes = file.readAll();
        file.close();
        journal::Contents contents =
            journal::read({reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size())});
        switch (contents.state) {
        case journal::State::Complete:
        case journal::State::CutShort:
            // A journal cut short still counts with the steps that could be read; one with no
            // steps holds no edits to bring back.
            if (contents.steps.empty()) {
                remove(path);
                continue;
            }
            QFile::remove(lock);
            found.push_back({path, std::move(contents)});
            break;
        default:
            QFile::remove(lock);
            QFile::rename(path, path + QLatin1String(AsideSuffix));
            keptAside.append(path + QLatin1String(AsideSuffix));
            break;
        }
    }
    return found;
}

void remove(const QString &path)
{
    QFile::remove(path);
    QFile::remove(path + QLatin1String(LockSuffix));
}

} // namespace JournalFiles

} // namespace quillmoor
