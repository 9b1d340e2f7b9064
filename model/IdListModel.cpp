#include "IdListModel.h"

#include "DocumentTexts.h"
#include "NumberText.h"
#include "RelinkDocument.h"
#include "RelinkTableModel.h"

namespace quillmoor {

namespace {

// Appended to the ID of a record added since the file was opened.
constexpr std::string_view NewIdSuffix = QT_TRANSLATE_NOOP("Quillmoor", "New ID");

} // namespace

IdListModel::IdListModel(RelinkTableModel &table, QObject *parent)
    : QIdentityProxyModel(parent), m_table(table)
{
    setSourceModel(&table);
}

int IdListModel::idColumn()
{
    return RelinkTableModel::Id;
}

QString IdListModel::entryText(int row) const
{
    QString text = QString::fromStdU16String(int16ToText(m_table.record(row).ID));
    if (row >= m_table.document().openedCount())
        text += toQString(NewIdSuffix);
    return text;
}

QModelIndex IdListModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || row >= m_table.rowCount() || column < 0
        || column >= m_table.columnCount())
        return {};
    // The table's indexes carry no pointer: the proxy's map to them as they are.
    return createIndex(row, column);
}

QVariant IdListModel::data(const QModelIndex &index, int role) const
{
    // A removed row is gone from the table before its removal is announced.
    if (!index.isValid() || std::size_t(index.row()) >= m_table.document().table().Records().size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return entryText(index.row());
    return {};
}

} // namespace quillmoor
