#pragma once

#include <QString>

class QWidget;

namespace quillmoor {

class EditJournal;
class FileCommands;
class RelinkDocument;

// At start: the unsaved changes of windows that closed without saving
// (a crash, a kill, a power cut), offered back one journal at a time.
// Restore opens the file and replays the changes, unsaved and undoable;
// Discard removes them; Later keeps them for the next start. Changes whose
// file changed since go onto it only when the user says so; those whose
// file is gone go into a new file the user names.
class RestoreOffer
{
public:
    // Restored steps go on in `journal`, the window's own.
    RestoreOffer(RelinkDocument &document, FileCommands &files, EditJournal &journal, QWidget &window);

    // Offers the journals in `folder` (empty: the user's state folder) whose
    // window is gone, until one was restored into this window.
    void offer(const QString &folder = {});

private:
    RelinkDocument &m_document;
    FileCommands &m_files;
    EditJournal &m_journal;
    QWidget &m_window;
};

} // namespace quillmoor
