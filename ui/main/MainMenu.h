#pragma once

#include <QMenu>

namespace quillmoor {

class EditorActions;
class FileCommands;

// The main window's Menu: the file commands, undo and redo, the table and
// CSV entries, Merge Mods, the language, Quit and the commentary folder, each action
// owned by the commands that run it.
class MainMenu final : public QMenu
{
    Q_OBJECT

public:
    // `translations`: the folder of the program's translations.
    MainMenu(QWidget *window, FileCommands &files, EditorActions &actions, QAction *mergeMods,
             QAction *commentaryFolder, const QString &translations);

    QAction *undoAction() const { return m_undo; }
    QAction *redoAction() const { return m_redo; }

private:
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
};

} // namespace quillmoor
