/*
 * Fills the menu once, in the constructor, where the order of the calls is the order on screen.
 * Ready-made actions come from the file commands and the caller, while EditorActions adds its own
 * entries; neither command object is stored here.
 */
#include "MainMenu.h"

#include "EditorActions.h"
#include "FileCommands.h"
#include "LanguageMenu.h"
#include "MainTexts.h"
#include "RecentFilesMenu.h"
#include "Retranslation.h"

namespace quillmoor {

MainMenu::MainMenu(QWidget *window, FileCommands &files, EditorActions &actions, QAction *mergeMods,
                   QAction *commentaryFolder, const QString &translations)
    : QMenu(window)
{
    using Command = EditorActions::Command;
    Retranslation::title(this, MainTexts::MainMenu);
    setObjectName(QStringLiteral("Menu"));
    addAction(files.openAction());
    addMenu(files.recentMenu());
    addSeparator();
    addAction(files.saveAction());
    // Of all the entries, just undo and redo are kept, for undoAction() and redoAction() to hand
    // out.
    m_undo = actions.addEntry(this, Command::Undo, window, "MnuUndo", MainTexts::UndoMenu);
    m_redo = actions.addEntry(this, Command::Redo, window, "MnuRedo", MainTexts::RedoMenu);
    addSeparator();
    actions.addEntry(this, Command::Table, window, "MnuTable", MainTexts::TableMenu);
    actions.addEntry(this, Command::ExportAll, window, "MnuExportCsv", MainTexts::ExportCsvMenu);
    actions.addEntry(this, Command::ExportChanges, window, "MnuExportChangesCsv", MainTexts::ExportChangesCsvMenu);
    actions.addEntry(this, Command::Import, window, "MnuImportCsv", MainTexts::ImportCsvMenu);
    addAction(mergeMods);
    addSeparator();
    // addMenu does not take ownership of the submenu, so this menu will not delete it.
    addMenu(new LanguageMenu(translations, window));
    addSeparator();
    addAction(files.quitAction());
    addSeparator();
    addAction(commentaryFolder);
}

} // namespace quillmoor
