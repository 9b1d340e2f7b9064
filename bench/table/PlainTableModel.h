#pragma once

#include "RelinkFormat.h"
#include "TableTexts.h"

#include <QAbstractTableModel>
#include <QString>

#include <vector>

namespace quillmoor::bench {

// The floor of the table window's figures: the same records and columns
// as a plain table model would hold them, written the way Qt's examples
// write one. It sorts itself (a stable sort of its rows, announced as a
// layout change) and filters itself (a scan of every record, announced as
// a reset), with none of the table window's own work: no proxy, no marks,
// no index of team names.
class PlainTableModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    // `teams` holds each record's team names, in table order.
    PlainTableModel(std::vector<RelinkRecord> records, std::vector<QString> teams,
                    QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Column -1 puts the rows back in table order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Keeps the records whose team names or status word hold `text`, or
    // one of whose numbers it is.
    void setFilterText(const QString &text);

private:
    // The shown rows' records, filtered and then sorted.
    void rebuild();
    bool accepts(int record) const;
    bool less(int a, int b) const;
    const QString &statusText(int record) const;

    std::vector<RelinkRecord> m_records;
    std::vector<QString> m_teams;
    std::vector<int> m_rows; // the record on each shown row
    QString m_filter;
    const QString m_nationals = toQString(TableTexts::Nationals);
    const QString m_club = toQString(TableTexts::Club);
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

} // namespace quillmoor::bench
