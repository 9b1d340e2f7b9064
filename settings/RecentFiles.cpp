/*
 * Keeps the recent list in QSettings with delayed writes. A change goes into m_unwritten, which
 * files() prefers to the store until flush(), run by the timer, the destructor or another list,
 * writes it out. The objects find each other through the static lists(), so each must stay in it
 * for just as long as it lives.
 */
#include "RecentFiles.h"

#include "ProgramSettings.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace quillmoor {

namespace {

const QString Key = QStringLiteral("RecentFiles/files");

// The same file named twice is one entry; on Windows names differ in case
// only when the files do not.
bool sameFile(const QString &a, const QString &b)
{
#ifdef Q_OS_WIN
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

QString normalised(const QString &path)
{
    // Completes a relative path from the current folder and folds /a/../b into /b, without
    // following links.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Every list of the process, so that one writes its change before another
// reads the settings.
std::vector<RecentFiles *> &lists()
{
    static std::vector<RecentFiles *> all;
    return all;
}

} // namespace

RecentFiles::RecentFiles() : RecentFiles(nullptr) {}

RecentFiles::RecentFiles(QSettings &store) : RecentFiles(&store) {}

// m_own is declared before m_store, and so is set by the time m_store takes its pointer.
RecentFiles::RecentFiles(QSettings *store)
    : m_own(store ? nullptr : programSettings()), m_store(store ? store : m_own.get())
{
    m_writeTimer.setSingleShot(true);
    m_writeTimer.setInterval(WriteDelayMs);
    m_writeTimer.callOnTimeout([this] { flush(); });
    lists().push_back(this);
}

RecentFiles::~RecentFiles()
{
    flush();
    // Left in the list, this object would be flushed by others after its end.
    std::erase(lists(), this);
}

QStringList RecentFiles::files() const
{
    // After clear(), m_unwritten holds an empty list, which still counts: an unset one sends the
    // call to the store.
    return m_unwritten ? *m_unwritten : stored();
}

QStringList RecentFiles::stored() const
{
    for (RecentFiles *other : lists()) {
        if (other != this)
            other->flush();
    }
    QStringList files;
    // A hand-edited settings file may hold anything: keep paths only, once.
    for (const QString &entry : m_store->value(Key).toStringList()) {
        if (entry.isEmpty() || files.size() == MaxEntries)
            continue;
        if (std::none_of(files.cbegin(), files.cend(),
                         [&](const QString &kept) { return sameFile(kept, entry); }))
            files.append(entry);
    }
    return files;
}

void RecentFiles::add(const QString &path)
{
    const QString entry = normalised(path);
    QStringList files = this->files();
    // Taken out first, so that a path already listed moves to the front; a new ninth path pushes
    // the last one off.
    files.removeIf([&](const QString &kept) { return sameFile(kept, entry); });
    files.prepend(entry);
    while (files.size() > MaxEntries)
        files.removeLast();
    change(std::move(files));
}

void RecentFiles::remove(const QString &path)
{
    const QString entry = normalised(path);
    QStringList files = this->files();
    files.removeIf([&](const QString &kept) { return sameFile(kept, entry); });
    change(std::move(files));
}

void RecentFiles::clear()
{
    change({});
}

QString RecentFiles::lastFolder() const
{
    const QStringList files = this->files();
    return files.isEmpty() ? QString() : QFileInfo(files.constFirst()).absolutePath();
}

void RecentFiles::change(QStringList files)
{
    m_unwritten = std::move(files);
    // Starting again resets the wait: changes at 0 and 600 ms are written once, at 1600 ms.
    m_writeTimer.start();
}

void RecentFiles::flush()
{
    m_writeTimer.stop();
    if (!m_unwritten)
        return;
    // Leaves m_unwritten unset, so a second flush writes nothing.
    const QStringList files = *std::exchange(m_unwritten, std::nullopt);
    if (files.isEmpty())
        m_store->remove(Key);
    else
        m_store->setValue(Key, files);
    m_store->sync();
}

} // namespace quillmoor
