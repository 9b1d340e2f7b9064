/*
 * Finds the journals whose window is gone by trying their locks, and sorts them into those to
 * offer back, those to rename aside and those to delete. The lock decides who may touch a journal,
 * so it travels with the path: takeAbandoned moves it into Taken, and readWhole lets it go only
 * when the journal fails. Files are renamed or deleted before their lock is released.
 */
#include "JournalFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <utility>

namespace quillmoor {

namespace JournalFiles {

namespace {

// Gives nothing for a file that is over MaxBytes or cannot be opened; the format code then reads
// the empty bytes as NotJournal.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    if (file.size() > qint64(journal::MaxBytes) || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A view only: `bytes` must outlive whatever uses the span.
std::span<const std::uint8_t> spanOf(const QByteArray &bytes)
{
    return {reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size())};
}

bool isReplayable(journal::State state)
{
    return state == journal::State::Complete || state == journal::State::CutShort;
}

QString putAside(const QString &path, std::unique_ptr<WorkAreaLock> lock)
{
    const QString aside = path + QLatin1String(AsideSuffix);
    QFile::rename(path, aside);
    lock.reset();
    return aside;
}

} // namespace

QString newJournalPath(const QString &folder)
{
    // The process id tells running processes apart, the time and the random number windows of one
    // process or of a reused id. The number is padded to eight hex digits: 0xab12cd gives
    // 00ab12cd.
    return QDir(folder).filePath(QStringLiteral("window-%1-%2-%3%4")
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(QDateTime::currentMSecsSinceEpoch())
                                     .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
                                     .arg(QLatin1String(Suffix)));
}

void makeFolder(const QString &folder)
{
    QDir().mkpath(folder);
    // The journals hold the user's unsaved work: theirs alone to read, also
    // where an earlier version made the folder open to all.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

Left takeAbandoned(const QString &folder)
{
    Left left;
    const QDir dir(folder);
    const QString prepared = QLatin1String(Suffix) + QLatin1String(PreparedSuffix);
    for (const QString &name : dir.entryList({QStringLiteral("*") + prepared}, QDir::Files | QDir::Hidden)) {
        // sizeof counts the closing zero, so four characters go: a.journal.new becomes a.journal,
        // whose lock shows whether the window still lives.
        const QString path = dir.filePath(name.chopped(qsizetype(sizeof PreparedSuffix - 1)));
        if (const std::unique_ptr<WorkAreaLock> lock = WorkAreaLock::take(path + QLatin1String(LockSuffix)))
            QFile::remove(dir.filePath(name));
    }
    // QDir::Time puts the newest first, so Reversed is what gives Left::journals its order.
    const QStringList names =
        dir.entryList({QStringLiteral("*") + QLatin1String(Suffix)}, QDir::Files | QDir::Hidden, QDir::Time | QDir::Reversed);
    for (const QString &name : names) {
        const QString path = dir.filePath(name);
        const QString lockPath = path + QLatin1String(LockSuffix);
        std::unique_ptr<WorkAreaLock> lock = WorkAreaLock::take(lockPath, BeingRestored);
        if (!lock) {
            // Its window is open, or another window offers it back.
            if (WorkAreaLock::noteOf(lockPath) == BeingRestored) {
                // Read without the lock, only for the file name; should the file be gone by now,
                // it reads as empty and is skipped.
                const journal::Summary other = journal::summarize(spanOf(bytesOf(path)));
                if (isReplayable(other.state))
                    left.elsewhere.append(QString::fromStdString(other.header.fileName));
            }
            continue;
        }
        if (!QFileInfo::exists(path))
            continue; // its window removed it before letting the lock go
        journal::Summary summary;
        std::optional<Taken::Whole> whole;
        if (QFileInfo(path).size() > qint64(journal::MaxBytes)) {
            summary.state = journal::State::TooLarge;
        } else if (left.journals.empty()) {
            // The one a Restore takes: its table is unpacked once, not
            // again when the user says Restore.
            whole.emplace();
            // Journals put aside or removed below leave left.journals empty, so the next one is
            // read whole in its turn.
            whole->bytes = bytesOf(path);
            whole->contents = journal::read(spanOf(whole->bytes));
            summary = journal::summaryOf(whole->contents);
        } else {
            summary = journal::summarize(spanOf(bytesOf(path)));
        }
        if (!isReplayable(summary.state)) {
            left.keptAside.append(putAside(path, std::move(lock)));
            continue;
        }
        if (summary.changes == 0) {
            remove(path, std::move(lock));
            continue;
        }
        left.journals.push_back({path, std::move(summary), std::move(lock), std::move(whole)});
    }
    return left;
}

journal::Contents readWhole(Taken &taken)
{
    const QByteArray bytes = bytesOf(taken.path);
    // Empties taken.whole whether or not its bytes still match, so a second call decodes the file
    // again.
    std::optional<Taken::Whole> whole = std::exchange(taken.whole, std::nullopt);
    journal::Contents contents =
        whole && whole->bytes == bytes ? std::move(whole->contents) : journal::read(spanOf(bytes));
    // takeAbandoned passed only journals with steps, so having none here means the file changed or
    // can no longer be read. Each such failure is reported as Damaged, and taken.lock is empty
    // afterwards.
    if (!isReplayable(contents.state) || contents.steps.empty()) {
        contents.state = journal::State::Damaged;
        putAside(taken.path, std::move(taken.lock));
    }
    return contents;
}

void remove(const QString &path, std::unique_ptr<WorkAreaLock> lock)
{
    // Deleted first: a window that gets the lock next then finds no file and passes on.
    QFile::remove(path);
    lock.reset();
}

} // namespace JournalFiles

} // namespace quillmoor
