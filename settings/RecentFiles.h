#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

namespace quillmoor {

// The tables opened last, newest first, kept in the user's settings between
// runs: the one thing the program stores. The open dialog starts in the
// newest one's folder, so the dialog needs no settings of its own.
class RecentFiles
{
public:
    static constexpr int MaxEntries = 8;

    // The list in the program's usual settings.
    RecentFiles();
    // The list in `store`, which outlives this object.
    explicit RecentFiles(QSettings &store);
    ~RecentFiles();
    RecentFiles(const RecentFiles &) = delete;
    RecentFiles &operator=(const RecentFiles &) = delete;

    // Full paths, newest first, at most MaxEntries.
    QStringList files() const;
    // Puts `path` first, once; the oldest entry beyond MaxEntries goes.
    void add(const QString &path);
    void remove(const QString &path);
    void clear();

    // The newest entry's folder; empty when the list is.
    QString lastFolder() const;

private:
    void store(const QStringList &files);

    std::unique_ptr<QSettings> m_own;
    QSettings *m_store = nullptr;
};

} // namespace quillmoor
