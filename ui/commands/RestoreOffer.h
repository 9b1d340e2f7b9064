#pragma once

#include "JournalFiles.h"
#include "MessageBoxes.h"

#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace quillmoor {

class EditJournal;
class FileCommands;
class RelinkDocument;

// At start: the unsaved changes of windows that closed without saving
// (a crash, a kill, a power cut), offered back in one question: for one
// journal, Restore opens the file and replays the changes, unsaved and
// undoable, Discard removes them, Later keeps them for the next start; for
// several, they are listed, and Restore takes the first, Discard All removes
// them all. Changes whose file changed since go onto it, by ID, only when the
// user says so, and those that no longer fit are listed first; those whose
// file is gone go into a new file the user names. The journals asked about
// are taken by this window: a window starting meanwhile is told so and
// offers nothing of them.
class RestoreOffer
{
public:
    // Restored steps go on in `journal`, the window's own.
    RestoreOffer(RelinkDocument &document, FileCommands &files, EditJournal &journal, QWidget &window);

    // Offers the journals in `folder` (empty: the user's state folder) whose
    // window is gone.
    void offer(const QString &folder = {});

private:
    void tellKeptAside(const QStringList &paths);
    Answer askOne(const JournalFiles::Taken &taken);
    Answer askAll(const std::vector<JournalFiles::Taken> &journals);
    // `toldChanged`: the question said when its file changed since.
    void restore(JournalFiles::Taken &taken, bool toldChanged);

    RelinkDocument &m_document;
    FileCommands &m_files;
    EditJournal &m_journal;
    QWidget &m_window;
};

} // namespace quillmoor
