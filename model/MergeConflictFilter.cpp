/*
 * Passes the merge table's rows through, or only those that MergeModel::rowHasConflict reports,
 * and filters again when the switch between the two changes.
 */
#include "MergeConflictFilter.h"

#include "MergeModel.h"

namespace quillmoor {

MergeConflictFilter::MergeConflictFilter(MergeModel &model, QObject *parent)
    : QSortFilterProxyModel(parent), m_model(model)
{
    setSourceModel(&model);
    // A choice changes values, never which rows hold a conflict.
    setDynamicSortFilter(false);
}

void MergeConflictFilter::setConflictsOnly(bool only)
{
    if (only == m_conflictsOnly)
        return;
    m_conflictsOnly = only;
    invalidateRowsFilter();
}

bool MergeConflictFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // Merge rows have no children, so nothing under a valid parent is accepted.
    return sourceParent.isValid() ? false : !m_conflictsOnly || m_model.rowHasConflict(sourceRow);
}

} // namespace quillmoor
