#pragma once

#include <QMainWindow>

#include <memory>

class QAction;
class QDockWidget;
class QLabel;
class QLineEdit;
class QMenu;
class QTableView;

namespace quillmoor {

class CommentarySounds;
class RecordFilterModel;
class SoundNumbersView;
class RelinkTableModel;
class TableClipboard;

// Every record of the open table at a glance: sorted by any column,
// filtered by team name or number, the status and both sounds edited in
// place, marks where an ID stands twice, has no team name, or a sound is
// another team's too. Not modal; it shows the same model as the main
// window, so each window sees the other's changes at once.
class TableWindow final : public QMainWindow
{
    Q_OBJECT

public:
    explicit TableWindow(RelinkTableModel &table, QWidget *parent = nullptr);
    ~TableWindow() override;

    // The window's width for its visible columns and dock, within the screen.
    int fittedWidth() const;

    // Selects the record on table row `row` and scrolls to it; a row the
    // filter hides (or -1) leaves nothing selected.
    void showRecord(int row);

    // The commentary sounds of the main window: the status line shows the
    // folder and what went wrong playing, rows play with F5, F6 and their
    // context menu, and a dock shows the folder's sound numbers.
    void setSounds(CommentarySounds &sounds);
    SoundNumbersView *soundNumbersView() const { return m_soundNumbers; }
    QLabel *folderLabel() const { return m_folder; }

    // The menus the shared commands go into: CSV, and Edit (Undo and Redo
    // at its top).
    QMenu *csvMenu() const { return m_csvMenu; }
    QMenu *editMenu() const { return m_editMenu; }

    RecordFilterModel &filterModel() const { return *m_filter; }
    QTableView *view() const { return m_view; }

signals:
    // Double-click or Return on the record on table row `row`.
    void recordActivated(int row);

protected:
    // The size and column widths of last time, or a fit to the columns.
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildMenus();
    void restoreLayout();
    void saveLayout() const;
    int dockWidth() const;
    void copySelection();
    void pasteBlock();
    void updateCount();
    // Widens the columns whose title, in the language now in use, is wider
    // than the column.
    // The advance of column `column`'s title in the header's font.
    int titleWidth(int column) const;
    int titleAdvance(int column) const;
    void widenForTitles();
    void activated(const QModelIndex &index);

    RelinkTableModel &m_table;
    RecordFilterModel *m_filter = nullptr;
    QLineEdit *m_filterBox = nullptr;
    QTableView *m_view = nullptr;
    QLabel *m_count = nullptr;
    QLabel *m_folder = nullptr;
    SoundNumbersView *m_soundNumbers = nullptr;
    QDockWidget *m_soundsDock = nullptr;
    QMenu *m_csvMenu = nullptr;
    QMenu *m_editMenu = nullptr;
    std::unique_ptr<TableClipboard> m_clipboard;
    // The layout of last time was restored (at the first show).
    bool m_placed = false;
};

} // namespace quillmoor
