#pragma once

#include <QString>

class QTableView;

namespace quillmoor {

class RecordFilterModel;
class RelinkTableModel;

// Copy and paste of the table window's cells as spreadsheets exchange them:
// tab-separated text in the order shown. A paste fills the editable cells
// from the current cell on, all of it as one undo step, or nothing.
class TableClipboard
{
public:
    TableClipboard(QTableView &view, RecordFilterModel &filter, RelinkTableModel &table);

    // The selected cells in the order shown, the visible columns between
    // them included (empty where not selected); a row of titles first when
    // whole rows are selected.
    QString selectionText() const;

    // Pastes `text` from the current cell on. Empty when pasted (or when
    // there was nothing to paste), else what to tell the user.
    QString paste(const QString &text);

private:
    QTableView &m_view;
    RecordFilterModel &m_filter;
    RelinkTableModel &m_table;
};

} // namespace quillmoor
