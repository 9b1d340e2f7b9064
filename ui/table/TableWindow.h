#pragma once

#include <QMainWindow>

class QAction;
class QLabel;
class QLineEdit;
class QTableView;

namespace quillmoor {

class CsvCommands;
class RecordFilterModel;
class RelinkTableModel;

// Every record of the open table at a glance: sorted by any column,
// filtered by team name or number, the status and both sounds edited in
// place, marks where an ID stands twice, has no team name, or a sound is
// another team's too. Not modal; it shows the same model as the main
// window, so each window sees the other's changes at once.
class TableWindow final : public QMainWindow
{
    Q_OBJECT

public:
    TableWindow(RelinkTableModel &table, CsvCommands &csv, QWidget *parent = nullptr);

    // Selects the record on table row `row` and scrolls to it; a row the
    // filter hides (or -1) leaves nothing selected.
    void showRecord(int row);

    RecordFilterModel &filterModel() const { return *m_filter; }
    QTableView *view() const { return m_view; }

signals:
    // Double-click or Return on the record on table row `row`.
    void recordActivated(int row);

private:
    void buildMenus();
    void updateCount();
    void updateCommands();
    void activated(const QModelIndex &index);

    RelinkTableModel &m_table;
    CsvCommands &m_csv;
    RecordFilterModel *m_filter = nullptr;
    QLineEdit *m_filterBox = nullptr;
    QTableView *m_view = nullptr;
    QLabel *m_count = nullptr;
    QList<QAction *> m_csvActions;
};

} // namespace quillmoor
