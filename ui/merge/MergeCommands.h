#pragma once

#include "MergeWindow.h"

#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

namespace quillmoor {

class FileCommands;
class RelinkDocument;

// Menu > Merge Mods: the base is the open table (without one, Open asks
// for it first), then a mod is chosen and the merge window opens over the
// table. It owns the action, which is off while a file command runs.
class MergeCommands final : public QObject
{
    Q_OBJECT

public:
    // `window`: the main window, parent of the merge window and the messages.
    MergeCommands(RelinkDocument &document, FileCommands &files, QWidget &window);

    QAction *action() const { return m_action; }
    // The merge window on show; null when none.
    MergeWindow *mergeWindow() const { return m_mergeWindow; }

    void mergeMods();

private:
    RelinkDocument &m_document;
    FileCommands &m_files;
    QWidget &m_window;
    QAction *m_action = nullptr;
    QPointer<MergeWindow> m_mergeWindow;
};

} // namespace quillmoor
