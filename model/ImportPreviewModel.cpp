/*
 * Shows a patch plan as a read-only table, one row per field change followed by one per added
 * record. The constructor takes the plan over and looks up the IDs it needs, so the records
 * themselves are not kept; takePlan hands the plan back and leaves the model empty.
 */
#include "ImportPreviewModel.h"

#include "TableTexts.h"
#include "TeamNames.h"

namespace quillmoor {

QString ImportPreviewModel::fieldTitle(PlannedField field)
{
    const std::string_view column = plannedFieldName(field);
    // RecordFields and TableTexts::FieldTitles are read with the same index, so their orders must
    // agree; a name that is not found is shown as it is.
    for (std::size_t i = 0; i < FieldCount; ++i) {
        if (RecordFields[i].csvName == column)
            return toQString(TableTexts::FieldTitles[i]);
    }
    return QString::fromUtf8(column.data(), qsizetype(column.size()));
}

QString ImportPreviewModel::addedValues(const RelinkRecord &record)
{
    QStringList values;
    for (const PlannedField field : {PlannedField::Status, PlannedField::FirstSound, PlannedField::SecondNameSound,
                                     PlannedField::OtherSoundsId})
        values.append(fieldTitle(field) + QLatin1Char(' ') + QString::number(record.*plannedMember(field)));
    return values.join(QStringLiteral(", "));
}

ImportPreviewModel::ImportPreviewModel(PatchPlan plan, std::span<const RelinkRecord> records,
                                       QObject *parent)
    : QAbstractTableModel(parent), m_plan(std::move(plan)), m_tableSize(records.size())
{
    m_ids.reserve(m_plan.changes.size());
    // IDs are stored by change index, in step with m_plan.changes; a position past the table gets
    // 0 instead of an out-of-range read.
    for (const FieldChange &change : m_plan.changes)
        m_ids.push_back(change.position < records.size() ? records[change.position].ID : 0);
}

PatchPlan ImportPreviewModel::takePlan()
{
    beginResetModel();
    PatchPlan taken = std::move(m_plan);
    // A moved-from plan has no promised content, so it is emptied here for rowCount to give 0 once
    // the reset ends.
    m_plan = {};
    m_ids = {};
    m_tableSize = 0;
    endResetModel();
    return taken;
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
            return fieldTitle(change.field);
        case Old:
            return change.oldValue;
        default:
            return change.newValue;
        }
    }
    // With 3 changes, row 4 is added record 1; in a table of 10 records it is shown as record 12.
    const std::size_t added = row - m_plan.changes.size();
    if (added >= m_plan.added.size())
        return {};
    const RelinkRecord &r = m_plan.added[added];
    switch (index.column()) {
    case Record:
        return qulonglong(m_tableSize + added + 1);
    case Id:
        return r.ID;
    case Team:
        return TeamNames::textFor(r.ID);
    case Field:
        return toQString(TableTexts::PreviewAdded);
    case Old:
        // An added record had no value before, so the cell stays blank.
        return {};
    default:
        return addedValues(r);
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
