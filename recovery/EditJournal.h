#pragma once

#include "JournalBase.h"
#include "JournalFormat.h"
#include "WorkAreaLock.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

class QFile;

namespace quillmoor {

class RelinkDocument;

// Keeps a window's unsaved edits in a journal of its own, so that a crash,
// a kill or a power cut loses none of them: while the table differs from its
// file, every undo step (edits, adds, imports, pastes, undo and redo alike)
// is appended as the records it wrote. Each step reaches the system at once
// and the disk within a second. The journal goes when the table is saved,
// another file is opened and when the window ends cleanly; a failed Save
// keeps it. The journal is locked while its window lives: a start tells a
// journal whose window is gone by trying the lock. When it cannot be written
// (a full disk, a folder that cannot be made), the window is told, and the
// next step tries a new journal that holds every change since the table was
// opened; a journal that held the earlier steps stays until then.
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

    // The table the steps go onto is packed, and a new journal's start
    // written ahead (the first step then only appends), as it is soon
    // after an Open or Save.
    bool isPrepared() const { return m_base.isReady(); }

    // While one lives, the table opened is not packed for a journal's header:
    // the Restore it is opened for mostly goes on in the journal it restores,
    // which holds that table already. Packing begins when it goes, unless
    // the restore let the table go; let it go as soon as goesOnWith() says
    // no, so that packing is under way while any question waits.
    class OpeningToRestore
    {
    public:
        explicit OpeningToRestore(EditJournal &journal) : m_journal(journal) { m_journal.m_base.hold(true); }
        ~OpeningToRestore() { m_journal.m_base.hold(false); }
        OpeningToRestore(const OpeningToRestore &) = delete;
        OpeningToRestore &operator=(const OpeningToRestore &) = delete;

    private:
        EditJournal &m_journal;
    };

    // Whether restoring `journal` onto the open table goes on in that
    // journal rather than writing its steps into a new one.
    bool goesOnWith(const journal::Contents &journal) const;

    // Carries out the steps of `journal` (at `path`, left by a window that
    // is gone, its `lock` held) on the open table, undoable. Where the table
    // is that journal's own as opened and the journal is whole, this window
    // goes on writing into it rather than writing its steps again; otherwise
    // it goes once this window's own journal holds them.
    void restore(const QString &path, const journal::Contents &journal, std::unique_ptr<WorkAreaLock> lock);

signals:
    // The journal could not be written: until a later step writes a new
    // one, a crash loses the unsaved changes. `reason` is the system's.
    void unprotected(const QString &reason);

private:
    void touched(int first, int last);
    void stepTaken();
    void rebase();
    void record(const journal::Step &step);
    void start(const journal::Step &first);
    void startAnew(const std::vector<std::uint8_t> &frame);
    void started(std::unique_ptr<QFile> file, std::unique_ptr<WorkAreaLock> lock, const QString &path);
    void failed(const QString &reason);
    journal::Step wholeStep(std::int64_t timeMs) const;
    void dropPrevious();
    void forget();

    RelinkDocument &m_document;
    QString m_folder;
    QString m_path;
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<WorkAreaLock> m_lock;
    // A journal that holds this window's earlier steps, kept until the one
    // being written holds them all.
    QString m_previousPath;
    std::unique_ptr<WorkAreaLock> m_previousLock;
    QTimer m_syncTimer;
    // The table the steps go onto, as opened or last saved, packed ahead
    // for the journal's header, and the journal's start written ahead.
    JournalBase m_base;
    std::vector<int> m_touched;
    int m_lastIndex = 0;
    int m_lastCount = 0;
    // The steps being restored are in the journal already.
    bool m_restoring = false;
    // Writing failed: the edits go on without a journal until one is
    // written anew.
    bool m_failed = false;
};

} // namespace quillmoor
