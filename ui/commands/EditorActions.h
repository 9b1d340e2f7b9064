#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <string_view>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace quillmoor {

class CsvCommands;
class RelinkDocument;
class TableWindow;

// The editing commands both windows offer: Undo, Redo, the table window and
// the CSV export and import. Each window adds its entries for them to its
// menus, with its own captions; what they do, and when they are enabled (an
// open table, no file command running, something to undo), is decided here
// for every entry at once.
class EditorActions final : public QObject
{
    Q_OBJECT

public:
    enum class Command { Undo, Redo, Table, ExportAll, ExportChanges, Import };

    EditorActions(RelinkDocument &document, CsvCommands &csv, QObject *parent = nullptr);

    // An entry of `command` in `menu` of `window` (the parent of its
    // dialogs), named `name` and captioned `caption`.
    QAction *addEntry(QMenu *menu, Command command, QWidget *window, const char *name,
                      std::string_view caption);

    // The table window's entries: CSV in its CSV menu, Undo and Redo at the
    // top of its Edit menu.
    void addTo(TableWindow &window);

    // Off while a file command runs.
    void setBusy(bool busy);

signals:
    // Menu > Table.
    void tableRequested();

private:
    struct Entry
    {
        QPointer<QAction> action;
        Command command;
        // Undo and Redo name the step they take after it.
        std::string_view caption;
    };

    void run(Command command, QWidget *window);
    void update();

    RelinkDocument &m_document;
    CsvCommands &m_csv;
    std::vector<Entry> m_entries;
    bool m_busy = false;
};

} // namespace quillmoor
