/*
 * Turns the view's selection into a block of text cells, and a block of text into edits of the
 * records. Both directions walk the visible columns in their shown order and map rows through the
 * filter. Copying marks out a rectangle and hands it to CellBlock. Pasting parses the text, checks
 * that it fits below and to the right of the current cell, has planPaste judge the cells, and
 * applies the plan only if none was refused, so each early return leaves the document untouched.
 */
#include "TableClipboard.h"

#include "CellBlock.h"
#include "PastePlan.h"
#include "RecordFilterModel.h"
#include "RelinkDocument.h"
#include "RelinkTableModel.h"
#include "TableTexts.h"

#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <vector>

namespace quillmoor {

namespace {

// The visible columns in the order shown.
std::vector<int> shownColumns(const QTableView &view)
{
    // Goes by visual position but collects logical numbers, which the models expect, so columns
    // the user has moved come out as seen.
    const QHeaderView *header = view.horizontalHeader();
    std::vector<int> columns;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (!header->isSectionHidden(column))
            columns.push_back(column);
    }
    return columns;
}

// As much of an over-long cell as a message quotes.
constexpr qsizetype QuotedStart = 32;

// Control characters would reach another program's cells as they are.
QString visible(const QString &text)
{
    // Works on UTF-16 units: a tab becomes \x09, while a character outside the basic plane becomes
    // two escapes, one for each surrogate.
    QString shown;
    for (const QChar c : text)
        shown += c.isPrint() ? QString(c)
                             : QStringLiteral("\\x")
                                   + QString::number(c.unicode(), 16).toUpper().rightJustified(2, QLatin1Char('0'));
    return shown;
}

} // namespace

// Only references are kept, so all three must outlive this object. The view must show this filter,
// since its row numbers are used as filter rows.
TableClipboard::TableClipboard(QTableView &view, RecordFilterModel &filter, RelinkTableModel &table)
    : m_view(view), m_filter(filter), m_table(table)
{
}

QString TableClipboard::selectionText() const
{
    const QModelIndexList selected = m_view.selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return {};
    std::vector<int> rows;
    for (const QModelIndex &index : selected)
        rows.push_back(index.row());
    // The selection lists one index per cell, in no promised order, so a row repeats for each of
    // its selected cells.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    const std::vector<int> all = shownColumns(m_view);
    // The columns from the first selected to the last, as shown.
    const auto isSelectedColumn = [&](int column) {
        return std::any_of(selected.begin(), selected.end(),
                           [column](const QModelIndex &index) { return index.column() == column; });
    };
    const auto first = std::find_if(all.begin(), all.end(), isSelectedColumn);
    // The base of the reverse iterator is one past the last selected column. With 3, 1, 2 shown
    // and 3 and 2 selected, the range holds all three and column 1 is copied empty.
    const auto last = std::find_if(all.rbegin(), all.rend(), isSelectedColumn).base();
    const std::vector<int> columns(first, last);

    QItemSelectionModel &selection = *m_view.selectionModel();
    QList<QStringList> block;
    // Hidden columns are not asked about: a row counts as whole once its visible cells are
    // selected.
    const bool wholeRows = std::all_of(rows.begin(), rows.end(), [&](int row) {
        return std::all_of(all.begin(), all.end(), [&](int column) {
            return selection.isSelected(m_filter.index(row, column));
        });
    });
    if (wholeRows) {
        QStringList titles;
        for (int column : columns)
            titles.append(m_filter.headerData(column, Qt::Horizontal).toString());
        block.append(titles);
    }
    for (int row : rows) {
        QStringList cells;
        for (int column : columns) {
            const QModelIndex index = m_filter.index(row, column);
            cells.append(selection.isSelected(index) ? index.data().toString() : QString());
        }
        block.append(cells);
    }
    return CellBlock::toText(block);
}

QString TableClipboard::paste(const QString &text)
{
    const QList<QStringList> block = CellBlock::fromText(text);
    const QModelIndex current = m_view.currentIndex();
    if (block.isEmpty() || !current.isValid())
        return {};
    const std::vector<int> columns = shownColumns(m_view);
    const auto start = std::find(columns.begin(), columns.end(), current.column());
    // Counts the current row too: from row 7 of 10, three rows fit and a block of four is refused.
    const int shownRows = m_filter.rowCount() - current.row();
    if (block.size() > shownRows)
        return toQString(TableTexts::PastePastTheEnd, shownRows).arg(toQString(TableTexts::BlockRows, block.size()));

    // A hidden current column is not found, which leaves zero columns and refuses a block with any
    // cell.
    const qsizetype shownColumnsLeft = columns.end() - start;
    qsizetype width = 0;
    for (const QStringList &row : block)
        width = std::max(width, row.size());
    if (width > shownColumnsLeft)
        return toQString(TableTexts::PastePastTheRight, shownColumnsLeft).arg(toQString(TableTexts::BlockColumns, width));

    std::vector<PastedCell> cells;
    cells.reserve(std::size_t(block.size() * width));
    for (qsizetype r = 0; r < block.size(); ++r) {
        // Table rows are fixed before anything is written, so a sort or filter reacting to the
        // edits cannot redirect later cells.
        const int tableRow = m_filter.tableRow(current.row() + int(r));
        // Rows may differ in length; a short one leaves the cells to its right alone.
        for (qsizetype c = 0; c < block[r].size(); ++c)
            cells.push_back(PastedCell{tableRow, *(start + c), block[r][c]});
    }
    const std::vector<RelinkRecord> &records = m_table.document().table().Records();
    const PasteOutcome outcome = planPaste(records, cells);
    if (outcome.refused) {
        const PastedCell &cell = outcome.refused->cell;
        const QString title = m_table.headerData(cell.column, Qt::Horizontal).toString();
        if (outcome.refused->why == RefusedCell::Why::NotEditable)
            return toQString(TableTexts::PasteNotEditable).arg(title);
        const QString id = QString::number(records[std::size_t(cell.row)].ID);
        // Cut before escaping, so the quote can exceed 32 characters but never ends inside an
        // escape.
        if (outcome.refused->why == RefusedCell::Why::TooLong)
            return toQString(TableTexts::PasteTooLong).arg(visible(cell.text.left(QuotedStart)), title, id);
        return toQString(TableTexts::PasteNotANumber).arg(visible(cell.text), title, id);
    }
    m_table.document().applyPlan(outcome.plan);
    return {};
}

} // namespace quillmoor
