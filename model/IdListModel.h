#pragma once

#include <QIdentityProxyModel>

namespace quillmoor {

class RelinkTableModel;

// The ID list's face of the table model: each record's ID as decimal text,
// followed by "New ID" for a record added since the file was opened. Only
// the text: a list of a million IDs asks for nothing that costs more.
class IdListModel final : public QIdentityProxyModel
{
    Q_OBJECT

public:
    explicit IdListModel(RelinkTableModel &table, QObject *parent = nullptr);

    // The column the list shows.
    static int idColumn();
    // The entry text of the record on `row`.
    QString entryText(int row) const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // What the proxy's own gives over the flat table, without mapping the
    // parent and the index both ways: a layout of the list asks for an index
    // for every row.
    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;

private:
    RelinkTableModel &m_table;
};

} // namespace quillmoor
