#pragma once

#include <QSet>
#include <QSortFilterProxyModel>

#include <cstdint>
#include <optional>

namespace quillmoor {

class RelinkTableModel;

// The table window's order and filter over the table model; the table keeps
// its own order. Sorting compares the records' fields themselves (ties keep
// table order). The filter text matches a record when it is a whole number
// equal to its ID, its status or one of its sound numbers, or when it stands, in any
// letter case, in one of its team names or its status word.
class RecordFilterModel final : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit RecordFilterModel(RelinkTableModel &table, QObject *parent = nullptr);

    void setFilterText(const QString &text);
    const QString &filterText() const { return m_text; }

    // The table row shown on proxy row `row`; -1 when none.
    int tableRow(int row) const;
    // The proxy row showing table row `row`; -1 when it is filtered out.
    int proxyRow(int tableRow) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    RelinkTableModel &m_table;
    QString m_text;
    std::optional<std::int16_t> m_number;
    QSet<std::int16_t> m_namedIds; // IDs whose team names hold the text
    bool m_nationalsMatch = false;
    bool m_clubMatch = false;
};

} // namespace quillmoor
