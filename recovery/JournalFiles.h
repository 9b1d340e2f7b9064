#pragma once

#include "JournalFormat.h"
#include "WorkAreaLock.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace quillmoor {

// The journals folder: naming a new journal, and taking those whose window
// is gone. A journal is only ever written, replayed or removed by the window
// that holds its lock.
namespace JournalFiles {

inline constexpr char Suffix[] = ".journal";
inline constexpr char LockSuffix[] = ".lock";
// A journal's start written ahead of its first step, under the journal's
// name and this; renamed to the journal's name when the step comes.
inline constexpr char PreparedSuffix[] = ".new";
// A journal that cannot be replayed is renamed so, and left for the user.
inline constexpr char AsideSuffix[] = ".kept";
// The note in the lock of a journal a window took to offer it back.
inline constexpr char BeingRestored[] = "restoring";

// A name no other window of any process uses.
QString newJournalPath(const QString &folder);

// Makes the folder when missing, open to its user alone.
void makeFolder(const QString &folder);

// A journal whose window is gone, taken by this one: no other window
// offers it while `lock` is held.
struct Taken
{
    QString path;
    journal::Summary summary;
    std::unique_ptr<WorkAreaLock> lock;
    // The first journal taken, read whole for its summary: its Restore
    // takes it as read while the file holds the same bytes. The others are
    // only summarized.
    struct Whole
    {
        QByteArray bytes;
        journal::Contents contents;
    };
    std::optional<Whole> whole;
};

struct Left
{
    // Oldest first.
    std::vector<Taken> journals;
    // Those that cannot be replayed (damaged, of a later version, too large),
    // renamed aside.
    QStringList keptAside;
    // The file names of journals another window took to offer back.
    QStringList elsewhere;
};

// Takes the journals in `folder` whose window is gone and that hold steps to
// restore; empty ones go, and so do starts written ahead by such windows.
// The first is kept read whole, as Restore takes it; of the others only
// their summaries are kept.
Left takeAbandoned(const QString &folder);

// The whole of a taken journal. Read again, it may be damaged after all:
// it is then renamed aside, and its lock let go.
journal::Contents readWhole(Taken &taken);

// Removes a journal, then its lock, which the caller holds.
void remove(const QString &path, std::unique_ptr<WorkAreaLock> lock);

} // namespace JournalFiles

} // namespace quillmoor
