#pragma once

#include "JournalFormat.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

class QFile;

namespace quillmoor {

class RelinkDocument;
class WorkAreaLock;

// Keeps a window's unsaved edits in a journal of its own, so that a crash,
// a kill or a power cut loses none of them: while the table differs from its
// file, every undo step (edits, adds, imports, pastes, undo and redo alike)
// is appended as the records it wrote. Each step reaches the system at once
// and the disk within a second. The journal goes when the table is saved,
// another file is opened and when the window ends cleanly; a failed Save
// keeps it. The journal is locked while its window lives: a start tells a
// journal whose window is gone by trying the lock.
class EditJournal final : public QObject
{
    Q_OBJECT

public:
    // Journals go into `folder`; empty: the user's state folder.
    explicit EditJournal(RelinkDocument &document, const QString &folder = {});
    ~EditJournal() override;

    // The user's state folder's journals folder.
    static QString defaultFolder();

    // The journal being written; empty while the table has no unsaved changes.
    const QString &path() const { return m_path; }

    // Puts what was appended on the disk now, as the timer does.
    void sync();

    // Carries out the steps of `journal` (at `path`, left by a window that
    // is gone) on the open table, undoable. Where the table is that
    // journal's own as opened and the journal is whole, this window goes on
    // writing into it rather than writing its steps again; either way the
    // journal at `path` is this window's own afterwards or gone.
    void restore(const QString &path, const journal::Contents &journal);

private:
    void touched(int first, int last);
    void stepTaken();
    void rebase();
    void start();
    void append(const journal::Step &step);
    void forget();

    RelinkDocument &m_document;
    QString m_folder;
    QString m_path;
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<WorkAreaLock> m_lock;
    QTimer m_syncTimer;
    // The table the steps go onto: as opened or last saved.
    std::vector<RelinkRecord> m_base;
    std::vector<int> m_touched;
    int m_lastIndex = 0;
    int m_lastCount = 0;
    // The steps being restored are in the journal already.
    bool m_restoring = false;
    // Writing failed (a full disk): the edits go on without a journal.
    bool m_failed = false;
};

} // namespace quillmoor
