#pragma once

#include "PatchPlan.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <span>
#include <vector>

namespace quillmoor {

// What an import would do, one row per change: each changed field of a
// record (its position, ID, team names, the field, old and new value), then
// each record it would add with its values.
class ImportPreviewModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Record, Id, Team, Field, Old, New };

    // `plan` was made for `records`.
    ImportPreviewModel(PatchPlan plan, std::span<const RelinkRecord> records,
                       QObject *parent = nullptr);

    const PatchPlan &plan() const { return m_plan; }
    // Hands the plan over to be applied, and shows nothing from then on:
    // a plan can reach every record, and is not kept twice.
    PatchPlan takePlan();

    // The field as the table window's column titles name it, in the language
    // in use; CSV files name it by its column (plannedFieldName).
    static QString fieldTitle(PlannedField field);
    // The fields an import sets of the record it adds: "Status 1, First
    // sound 77, ..." in the same titles.
    static QString addedValues(const RelinkRecord &record);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    PatchPlan m_plan;
    std::vector<std::int16_t> m_ids; // the changed record's, one per change
    std::size_t m_tableSize = 0;
};

} // namespace quillmoor
