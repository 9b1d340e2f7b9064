/*
 * Creates the menu actions of the editor's windows and keeps their text and enabled state in step
 * with the document. addEntry records each action with its command and caption in m_entries; a
 * triggered action goes through run, which passes the command to the undo stack, the CSV commands
 * or the tableRequested signal. update recomputes all entries together, and is called when the
 * undo stack or CSV availability changes, when the busy flag is set and when the language changes.
 */
#include "EditorActions.h"

#include "CommandTexts.h"
#include "CsvCommands.h"
#include "RelinkDocument.h"
#include "Retranslation.h"
#include "TableTexts.h"
#include "TableWindow.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include <algorithm>

namespace quillmoor {

// The document and the CSV commands are held by reference, so both must outlive this object.
EditorActions::EditorActions(RelinkDocument &document, CsvCommands &csv, QObject *parent)
    : QObject(parent), m_document(document), m_csv(csv)
{
    QUndoStack &undo = document.undoStack();
    connect(&undo, &QUndoStack::canUndoChanged, this, &EditorActions::update);
    connect(&undo, &QUndoStack::canRedoChanged, this, &EditorActions::update);
    connect(&undo, &QUndoStack::undoTextChanged, this, &EditorActions::update);
    connect(&undo, &QUndoStack::redoTextChanged, this, &EditorActions::update);
    connect(&csv, &CsvCommands::availableChanged, this, &EditorActions::update);
}

// The window owns the action, so closing and deleting a window deletes its actions too; update
// later drops their entries. With a null menu the caller places the action itself, as addTo does
// for Undo and Redo.
QAction *EditorActions::addEntry(QMenu *menu, Command command, QWidget *window, const char *name,
                                 std::string_view caption)
{
    auto *action = new QAction(window);
    action->setObjectName(QLatin1String(name));
    switch (command) {
    case Command::Undo:
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
        break;
    case Command::Redo:
        action->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
        break;
    case Command::Table:
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
        break;
    default:
        break;
    }
    if (menu)
        menu->addAction(action);
    // The window is captured to serve as parent for the dialogs a command opens. It is also the
    // action's parent, so it is there whenever the action can be triggered.
    connect(action, &QAction::triggered, this, [this, command, window] { run(command, window); });
    // The bare caption is kept, not the finished text, because update builds the text from it anew
    // each time.
    m_entries.push_back({action, command, caption});
    // The captions follow the language with the step they name.
    Retranslation::keep(window, [this] { update(); }, this);
    return action;
}

void EditorActions::addTo(TableWindow &window)
{
    QMenu *csv = window.csvMenu();
    addEntry(csv, Command::ExportAll, &window, "exportAll", TableTexts::ExportAll);
    addEntry(csv, Command::ExportChanges, &window, "exportChanges", TableTexts::ExportChanges);
    csv->addSeparator();
    addEntry(csv, Command::Import, &window, "importCsv", TableTexts::Import);

    QMenu *edit = window.editMenu();
    // Taken before anything is inserted, so Undo and then Redo land ahead of the entries already
    // in the menu. In an empty menu first is null, and insertAction appends instead.
    QAction *first = edit->actions().isEmpty() ? nullptr : edit->actions().constFirst();
    for (const auto &[command, caption] : {std::pair{Command::Undo, CommandTexts::UndoMenu}, std::pair{Command::Redo, CommandTexts::RedoMenu}}) {
        QAction *action = addEntry(nullptr, command, &window, "", caption);
        edit->insertAction(first, action);
    }
}

void EditorActions::setBusy(bool busy)
{
    // Disables all entries except Command::Table until it is called again with false.
    m_busy = busy;
    update();
}

void EditorActions::run(Command command, QWidget *window)
{
    switch (command) {
    case Command::Undo:
        // Moving the stack makes it signal its new state, which brings update round to refresh the
        // entries; nothing needs doing here.
        m_document.undoStack().undo();
        break;
    case Command::Redo:
        m_document.undoStack().redo();
        break;
    case Command::Table:
        emit tableRequested();
        break;
    case Command::ExportAll:
        m_csv.exportAll(window);
        break;
    case Command::ExportChanges:
        m_csv.exportChanges(window);
        break;
    case Command::Import:
        m_csv.importFile(window);
        break;
    }
}

void EditorActions::update()
{
    const QUndoStack &undo = m_document.undoStack();
    // Entries of deleted windows go first, because the loop below uses each action without a null
    // check.
    std::erase_if(m_entries, [](const Entry &entry) { return entry.action.isNull(); });
    for (const Entry &entry : m_entries) {
        bool enabled = !m_busy;
        // Set once: each change of an action's text is a change its menus
        // and shortcuts hear of, and a replay takes a thousand steps.
        QString text = toQString(entry.caption);
        // Adds the step's name to the caption: "Undo" with a step called "paste" becomes "Undo
        // paste". Without a step the caption stands alone, with no trailing space.
        const auto named = [&text](const QString &step) {
            if (!step.isEmpty())
                text += QLatin1Char(' ') + step;
        };
        switch (entry.command) {
        case Command::Undo:
            enabled = enabled && undo.canUndo();
            named(undo.undoText());
            break;
        case Command::Redo:
            enabled = enabled && undo.canRedo();
            named(undo.redoText());
            break;
        case Command::Table:
            // Overrides the busy flag, so the table can be asked for at any time.
            enabled = true;
            break;
        default:
            // The remaining commands are the three CSV ones, which need an open table.
            enabled = enabled && m_csv.available();
            break;
        }
        entry.action->setText(text);
        entry.action->setEnabled(enabled);
    }
}

} // namespace quillmoor
