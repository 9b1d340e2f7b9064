#pragma once

#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>

class QSettings;

namespace quillmoor {

// The tables opened last, newest first, kept in the user's settings between
// runs: the one thing the program stores. The open dialog starts in the
// newest one's folder, so the dialog needs no settings of its own.
//
// Writing the settings waits for the disk (the file and its lock are each
// synced), so a change is written shortly after it is made, once the command
// that made it has ended and its window has painted; it is written at once
// when the object goes, and before any other list of this process reads the
// settings. Used on the thread of the program's windows only.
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

    // Writes a change not written yet.
    void flush();

    // How long after a change it is written.
    static constexpr int WriteDelayMs = 1000;

private:
    explicit RecentFiles(QSettings *store);
    void change(QStringList files);
    QStringList stored() const;

    std::unique_ptr<QSettings> m_own;
    QSettings *m_store = nullptr;
    // The list as changed, until it is written.
    std::optional<QStringList> m_unwritten;
    QTimer m_writeTimer;
};

} // namespace quillmoor
