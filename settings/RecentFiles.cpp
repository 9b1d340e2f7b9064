#include "RecentFiles.h"

#include "ProgramSettings.h"

#include <algorithm>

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
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

RecentFiles::RecentFiles() : m_own(programSettings()), m_store(m_own.get())
{
}

RecentFiles::RecentFiles(QSettings &store) : m_store(&store) {}

RecentFiles::~RecentFiles() = default;

QStringList RecentFiles::files() const
{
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
    files.removeIf([&](const QString &kept) { return sameFile(kept, entry); });
    files.prepend(entry);
    while (files.size() > MaxEntries)
        files.removeLast();
    store(files);
}

void RecentFiles::remove(const QString &path)
{
    const QString entry = normalised(path);
    QStringList files = this->files();
    files.removeIf([&](const QString &kept) { return sameFile(kept, entry); });
    store(files);
}

void RecentFiles::clear()
{
    store({});
}

QString RecentFiles::lastFolder() const
{
    const QStringList files = this->files();
    return files.isEmpty() ? QString() : QFileInfo(files.constFirst()).absolutePath();
}

void RecentFiles::store(const QStringList &files)
{
    if (files.isEmpty())
        m_store->remove(Key);
    else
        m_store->setValue(Key, files);
    m_store->sync();
}

} // namespace quillmoor
