/*
 * Shows records and their team names through a list of record numbers, one for each visible row.
 * Filtering and sorting change only that list: each stores its setting and has the list rebuilt
 * from a scan of all records, so the two settings always apply together and the records never
 * move. Cells are read by going from row to record through the same list. Column numbers, titles
 * and number fields come from RelinkTableModel, which keeps the two models' columns alike.
 */
#include "PlainTableModel.h"

#include "RelinkTableModel.h"
#include "TableTexts.h"

#include <algorithm>
#include <numeric>

namespace quillmoor::bench {

namespace {

using Column = RelinkTableModel::Column;

// The number a column shows; the position and team columns have none.
qint64 numberOf(const RelinkRecord &r, int column)
{
    const RecordField *field = RelinkTableModel::fieldOf(column);
    return field ? valueOf(r, *field) : 0;
}

} // namespace

// The two vectors run in parallel: teams[i] belongs to records[i]. They need the same length,
// because later lookups do not check.
PlainTableModel::PlainTableModel(std::vector<RelinkRecord> records, std::vector<QString> teams,
                                 QObject *parent)
    : QAbstractTableModel(parent), m_records(std::move(records)), m_teams(std::move(teams))
{
    rebuild();
}

int PlainTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PlainTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : RelinkTableModel::ColumnCount;
}

QVariant PlainTableModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    const int record = m_rows[std::size_t(index.row())];
    switch (index.column()) {
    case Column::Position:
        // The place in the table, counted from 1, not the visible row: it stays with the record
        // however the rows are sorted.
        return record + 1;
    case Column::Team:
        return m_teams[std::size_t(record)];
    case Column::Status:
        return statusText(record);
    default:
        return numberOf(m_records[std::size_t(record)], index.column());
    }
}

QVariant PlainTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0
        || section >= RelinkTableModel::ColumnCount)
        return {};
    return RelinkTableModel::columnTitle(section);
}

void PlainTableModel::sort(int column, Qt::SortOrder order)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Selections and other persistent indexes must follow their records, so the record behind each
    // is noted before rebuild() overwrites the rows.
    const QModelIndexList before = persistentIndexList();
    std::vector<int> records;
    for (const QModelIndex &index : before)
        records.push_back(m_rows[std::size_t(index.row())]);
    m_sortColumn = column;
    m_sortOrder = order;
    rebuild();
    // The inverse of m_rows: rows {2, 0, 1} give {1, 2, 0}. Filtered-out records keep -1, which no
    // saved index meets, as sorting leaves the filter unchanged.
    std::vector<int> rowOf(m_records.size(), -1);
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        rowOf[std::size_t(m_rows[row])] = int(row);
    QModelIndexList after;
    for (qsizetype i = 0; i < before.size(); ++i)
        after.append(index(rowOf[std::size_t(records[std::size_t(i)])], before[i].column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void PlainTableModel::setFilterText(const QString &text)
{
    // Rows may vanish here, so a reset drops all persistent indexes instead of mapping them.
    beginResetModel();
    m_filter = text.trimmed();
    rebuild();
    endResetModel();
}

void PlainTableModel::rebuild()
{
    m_rows.clear();
    for (int record = 0; record < int(m_records.size()); ++record) {
        if (accepts(record))
            m_rows.push_back(record);
    }
    // Rows were gathered in table order, and the stable sort keeps that order among equals.
    if (m_sortColumn >= 0)
        std::stable_sort(m_rows.begin(), m_rows.end(), [this](int a, int b) { return less(a, b); });
}

bool PlainTableModel::accepts(int record) const
{
    if (m_filter.isEmpty())
        return true;
    bool isNumber = false;
    // The whole filter must be a number: "14" finds the value 14 but not 1422. It may still match
    // as text below.
    const int number = m_filter.toInt(&isNumber);
    const RelinkRecord &r = m_records[std::size_t(record)];
    if (isNumber
        && (r.ID == number || r.Pole == number || r.FirstValue == number || r.TwoValue == number
            || r.ThreeValue == number))
        return true;
    return m_teams[std::size_t(record)].contains(m_filter, Qt::CaseInsensitive)
        || statusText(record).contains(m_filter, Qt::CaseInsensitive);
}

bool PlainTableModel::less(int a, int b) const
{
    int order = 0;
    if (m_sortColumn == Column::Team) {
        order = m_teams[std::size_t(a)].compare(m_teams[std::size_t(b)], Qt::CaseInsensitive);
    } else if (m_sortColumn == Column::Position) {
        order = a - b;
    } else {
        const qint64 x = numberOf(m_records[std::size_t(a)], m_sortColumn);
        const qint64 y = numberOf(m_records[std::size_t(b)], m_sortColumn);
        order = x < y ? -1 : x > y ? 1 : 0;
    }
    // Equal records give false in both directions, as the sort requires.
    return m_sortOrder == Qt::AscendingOrder ? order < 0 : order > 0;
}

const QString &PlainTableModel::statusText(int record) const
{
    return m_records[std::size_t(record)].Pole == 0 ? m_nationals : m_club;
}

} // namespace quillmoor::bench
