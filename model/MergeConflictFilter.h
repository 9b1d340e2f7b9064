#pragma once

#include <QSortFilterProxyModel>

namespace quillmoor {

class MergeModel;

// The merge window's rows, or only those with a conflict (settled or not,
// so that a row stays in view once its conflict is chosen).
class MergeConflictFilter final : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit MergeConflictFilter(MergeModel &model, QObject *parent = nullptr);

    bool conflictsOnly() const { return m_conflictsOnly; }
    void setConflictsOnly(bool only);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    MergeModel &m_model;
    bool m_conflictsOnly = false;
};

} // namespace quillmoor
