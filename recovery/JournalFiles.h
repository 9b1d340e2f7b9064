#pragma once

#include "JournalFormat.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace quillmoor {

// The journals folder: naming a new journal, and finding those whose window
// is gone.
namespace JournalFiles {

inline constexpr char Suffix[] = ".journal";
inline constexpr char LockSuffix[] = ".lock";
// A journal that cannot be replayed is renamed so, and left for the user.
inline constexpr char AsideSuffix[] = ".kept";

// A name no other window of any process uses.
QString newJournalPath(const QString &folder);

struct Abandoned
{
    QString path;
    journal::Contents contents;
};

// The journals in `folder` whose window is gone and that hold steps to
// restore. Those that cannot be replayed (damaged, of a later version, too
// large) are renamed aside and named in `keptAside`; empty ones go.
std::vector<Abandoned> abandoned(const QString &folder, QStringList &keptAside);

// Removes a journal and its lock.
void remove(const QString &path);

} // namespace JournalFiles

} // namespace quillmoor
