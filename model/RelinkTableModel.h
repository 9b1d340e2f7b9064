#pragma once

#include "RecordMarks.h"
#include "RecordsChange.h"
#include "RelinkFormat.h"

#include <QAbstractTableModel>

#include <cstdint>

namespace quillmoor {

class RelinkDocument;

// The open table as an item model: one row per record, in table order,
// read straight from the document's table (nothing is copied per row).
// Every change the document announces is announced here: edits, adds,
// imports, undo and redo as changed or inserted rows, an Open as a reset.
// Edits made through setData go to the document, one undo step each.
class RelinkTableModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The position, the ID, the team, then the rest of RecordFields in its
    // order.
    enum Column {
        Position,
        Id,
        Team,
        Status,
        FirstSound,
        SecondNameSound,
        OtherSoundsId,
        // The fields carried through unchanged, hidden unless asked for.
        Pole2,
        Pole3,
        Pole4,
        Pole5,
        Pole6,
        Pole7,
        Pole8,
        Pole9,
        Pole10,
        Pole11,
        Pole12,
        FirstCarriedColumn = Pole2,
        // A column for every field, named above or not.
        ColumnCount = int(FieldCount) + 2,
    };

    enum Role {
        // RecordMarks::Mark bits of the whole row.
        MarksRole = Qt::UserRole + 1,
    };

    explicit RelinkTableModel(RelinkDocument &document, QObject *parent = nullptr);

    RelinkDocument &document() const { return m_document; }
    // The record on `row`; rows are those of the table.
    const RelinkRecord &record(int row) const;
    // The status as the table window words it.
    static QString statusText(std::int16_t status);
    // The status `text` names, as typed or pasted: whatever statusText
    // gives, in any letter case ("club (2)" too), the CSV's words national,
    // nationals and club, or a 16-bit whole number; nullopt for anything
    // else.
    static std::optional<std::int16_t> statusFromText(const QString &text);
    // The field a column shows; null for the position and the team.
    static const RecordField *fieldOf(int column);
    // A column's title, in the language in use.
    static QString columnTitle(int column);

    // What QAbstractTableModel's own gives, without its calls of rowCount and
    // columnCount: a sort asks for two indexes for every comparison.
    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Status, first sound and second-name sound take a 16-bit whole number
    // (as a number or as its text); status also its words (statusFromText).
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    void tableChanged(const RecordsChange &change);
    void reset();
    void rowsChanged(int first, int last);
    // Rows are announced before the table changes and after.
    void rowsToBeAppended(int first, int last);
    void rowsAppended(int first, int last);
    void rowsToBeRemoved(int first, int last);
    void rowsRemoved(int first, int last);
    // The marks of every row may differ after any change.
    void marksChanged();
    QVariant markTip(int row, int column) const;

    RelinkDocument &m_document;
    // The rows on show: the table's records while a file is loaded. Kept
    // apart from the table, which changes before it is announced.
    int m_rows = 0;
    // Between an announcement of rows and their arrival or departure.
    bool m_changingRows = false;
    mutable RecordMarks m_marks;
};

} // namespace quillmoor
