/*
 * Shows an import plan as a read-only table. The rows run through two lists end to end, first the
 * field changes and then the added records, so a row number past the changes is an index into the
 * additions once their count is taken off. What is needed from the records is copied when the
 * model is made, and the plan does not change afterwards.
 */
#include "ImportPreviewModel.h"

#include "TableTexts.h"
#include "TeamNames.h"

namespace quillmoor {

// The span is not kept: the IDs and the record count are taken here, so the records need not
// outlive the constructor.
ImportPreviewModel::ImportPreviewModel(PatchPlan plan, std::span<const RelinkRecord> records,
                                       QObject *parent)
    : QAbstractTableModel(parent), m_plan(std::move(plan)), m_tableSize(records.size())
{
    m_ids.reserve(m_plan.changes.size());
    for (const FieldChange &change : m_plan.changes)
        m_ids.push_back(change.position < records.size() ? records[change.position].ID : 0);
}

int ImportPreviewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_plan.changes.size() + m_plan.added.size());
}

int ImportPreviewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(TableTexts::PreviewTitles.size());
}

QVariant ImportPreviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    const std::size_t row = std::size_t(index.row());
    if (row < m_plan.changes.size()) {
        const FieldChange &change = m_plan.changes[row];
        switch (index.column()) {
        case Record:
            // Positions count from 0, the shown record numbers from 1.
            return qulonglong(change.position + 1);
        case Id:
            return m_ids[row];
        case Team:
            return TeamNames::textFor(m_ids[row]);
        case Field:
            return QString::fromUtf8(plannedFieldName(change.field));
        case Old:
            return change.oldValue;
        default:
            return change.newValue;
        }
    }
    const std::size_t added = row - m_plan.changes.size();
    if (added >= m_plan.added.size())
        return {};
    const RelinkRecord &r = m_plan.added[added];
    switch (index.column()) {
    case Record:
        // Added records are numbered on from the end of the table: with 100 records the first
        // addition shows as 101.
        return qulonglong(m_tableSize + added + 1);
    case Id:
        return r.ID;
    case Team:
        return TeamNames::textFor(r.ID);
    case Field:
        return toQString(TableTexts::PreviewAdded);
    case Old:
        return {};
    // The New column takes all four values in one text, since an added record has a single row.
    default:
        return toQString(TableTexts::PreviewAddedValues)
            .arg(r.Pole)
            .arg(r.FirstValue)
            .arg(r.TwoValue)
            .arg(r.ThreeValue);
    }
}

QVariant ImportPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0
        || std::size_t(section) >= TableTexts::PreviewTitles.size())
        return {};
    return toQString(TableTexts::PreviewTitles[std::size_t(section)]);
}

} // namespace quillmoor
