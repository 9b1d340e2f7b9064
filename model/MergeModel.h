#pragma once

#include "RelinkMerge.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>

#include <optional>
#include <vector>

class QPalette;

namespace quillmoor {

// A merge's result as a table: one row a record that some mod touches, its
// ID and team, then for each field some mod changes (and for the record's
// presence, when a mod adds or drops one) a column of the base, one per mod
// and one of the result. Each cell is coloured and marked by what the mods
// did to it. The choices that settle conflicts are made here, and can be
// taken back one by one.
class MergeModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Id, Team, FirstGroupColumn };
    enum Role {
        // The cell's MergeKind as an int; none for the ID and team, and for a
        // mod that takes no part in the cell.
        KindRole = Qt::UserRole + 1,
        // True on a result cell that is a conflict left.
        UnsettledRole,
    };

    explicit MergeModel(QObject *parent = nullptr);

    // Shows `result`, of mods named `modNames`, forgetting earlier choices.
    void setMerge(MergeResult result, QStringList modNames);
    const MergeResult &result() const { return m_result; }
    std::size_t modCount() const { return m_result.modCount(); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    bool rowHasConflict(int row) const;
    std::size_t conflictsLeft() const { return m_result.conflictsLeft(); }

    // The side a column shows; none for the ID, the team and the results.
    std::optional<Side> sideOf(int column) const;

    // A cell of a side's column: that side's value for the cell's field of
    // its record. False, changing nothing, for any other cell or a side
    // without the record.
    bool takeCell(const QModelIndex &index);
    // `side`'s whole record for each of `rows`: every cell some mod touches.
    // Returns whether anything changed.
    bool takeRows(const std::vector<int> &rows, Side side);
    // `side` in every cell it takes part in, in every row.
    bool takeEverywhere(Side side);
    // Takes back the last choice that changed something.
    bool undoChoice();
    bool canUndo() const { return !m_history.empty(); }

    // A kind's colour on `palette`'s base: the base tinted, so that text
    // stays readable in light and dark themes.
    static QColor kindColour(MergeKind kind, bool unsettled, const QPalette &palette);

signals:
    // A choice was made or taken back.
    void choicesChanged();

private:
    struct Group
    {
        std::optional<std::size_t> field; // none: the record's presence
    };
    struct SavedCell
    {
        int row;
        std::optional<std::size_t> field;
        MergeCell cell;
    };
    using Choice = std::vector<SavedCell>;

    const Group &groupOf(int column) const;
    int slotOf(int column) const;
    int groupWidth() const { return int(modCount()) + 2; }
    // The cells of a row some mod touches.
    std::vector<std::optional<std::size_t>> touchedCells(int row) const;
    MergeCell &cellAt(int row, std::optional<std::size_t> field);
    // Chooses `side` for a cell, saving what it was in `choice` when that changes.
    void choose(Choice &choice, int row, std::optional<std::size_t> field, Side side);
    // Keeps `choice` for undo and tells the views of its rows.
    bool keep(Choice choice);
    QString sideText(int row, std::optional<std::size_t> field, Side side) const;
    QString resultText(int row, std::optional<std::size_t> field) const;
    std::optional<MergeKind> shownKind(int row, std::optional<std::size_t> field, int slot) const;

    MergeResult m_result;
    QStringList m_modNames;
    std::vector<Group> m_groups;
    std::vector<char> m_conflictRows;
    std::vector<Choice> m_history;
};

} // namespace quillmoor
