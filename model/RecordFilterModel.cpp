/*
 * Filters and sorts the record table for display. Setting the filter text does the costly work
 * once: it parses the number, collects the IDs with matching team names and tests the two status
 * words. The test for a row then needs just comparisons and a set lookup. Sorting reads the record
 * fields directly through the source rows.
 */
#include "RecordFilterModel.h"

#include "Int16Text.h"
#include "RelinkTableModel.h"
#include "TableTexts.h"
#include "TeamNames.h"

namespace quillmoor {

RecordFilterModel::RecordFilterModel(RelinkTableModel &table, QObject *parent)
    : QSortFilterProxyModel(parent), m_table(table)
{
    setSourceModel(&table);
}

void RecordFilterModel::setFilterText(const QString &text)
{
    const QString wanted = text.trimmed();
    // Text that differs only in outer spaces does not cause a new filter and sort.
    if (wanted == m_text)
        return;
    m_text = wanted;
    // Empty when the text is no 16-bit number; the number test is then skipped for all rows.
    m_number = int16FromText(wanted);
    m_namedIds.clear();
    if (!wanted.isEmpty()) {
        TeamNames::forEach([this](std::int16_t id, const QString &names) {
            if (names.contains(m_text, Qt::CaseInsensitive))
                m_namedIds.insert(id);
        });
    }
    // Empty text would match both words, but filterAcceptsRow returns before it looks at these
    // flags.
    m_nationalsMatch = toQString(TableTexts::Nationals).contains(wanted, Qt::CaseInsensitive);
    m_clubMatch = toQString(TableTexts::Club).contains(wanted, Qt::CaseInsensitive);
    // All at once: the filter's own removal of each run of rows would make
    // a view's headers work once per run.
    invalidate();
}

int RecordFilterModel::tableRow(int row) const
{
    // A row out of range gives an invalid index, which maps to an invalid one, whose row is -1.
    return mapToSource(index(row, 0)).row();
}

int RecordFilterModel::proxyRow(int tableRow) const
{
    return mapFromSource(m_table.index(tableRow, 0)).row();
}

bool RecordFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_text.isEmpty() || sourceParent.isValid())
        return true;
    const RelinkRecord &r = m_table.record(sourceRow);
    // The whole number must be equal: 12 does not find a sound 123 here, though the text may still
    // match a team name below.
    if (m_number
        && (r.ID == *m_number || r.Pole == *m_number || r.FirstValue == *m_number || r.TwoValue == *m_number
            || r.ThreeValue == *m_number))
        return true;
    // Status 0 goes by the national teams' word, any other value by the club word.
    if (r.Pole == 0 ? m_nationalsMatch : m_clubMatch)
        return true;
    return m_namedIds.contains(r.ID);
}

bool RecordFilterModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const RelinkRecord &a = m_table.record(left.row());
    const RelinkRecord &b = m_table.record(right.row());
    // Falling back to the row gives records with equal fields a definite order: two records with
    // ID 5 on rows 3 and 8 compare as row 3 first.
    const auto compare = [&](auto x, auto y) {
        // Equal fields keep the table's order.
        return x != y ? x < y : left.row() < right.row();
    };
    switch (left.column()) {
    case RelinkTableModel::Id:
        return compare(a.ID, b.ID);
    case RelinkTableModel::Team:
        // Places, not texts: sorting 32,767 records makes about half a
        // million comparisons.
        return compare(TeamNames::orderOf(a.ID), TeamNames::orderOf(b.ID));
    case RelinkTableModel::Status:
        return compare(a.Pole, b.Pole);
    case RelinkTableModel::FirstSound:
        return compare(a.FirstValue, b.FirstValue);
    case RelinkTableModel::SecondNameSound:
        return compare(a.TwoValue, b.TwoValue);
    case RelinkTableModel::OtherSoundsId:
        return compare(a.ThreeValue, b.ThreeValue);
    case RelinkTableModel::Position:
        return left.row() < right.row();
    // Columns without a case of their own are compared as whole numbers from their edit values.
    default:
        return compare(m_table.data(left, Qt::EditRole).toLongLong(),
                       m_table.data(right, Qt::EditRole).toLongLong());
    }
}

} // namespace quillmoor
