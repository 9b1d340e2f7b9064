#pragma once

// A document holding a table as if a file had been opened, in a throw-away
// program folder, with the table model over it (checked by Qt's model
// tester on every change).

#include "RelinkDocument.h"
#include "RelinkTableModel.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace quillmoor::test {

inline RelinkRecord rec(std::int16_t id, std::int16_t status, std::int16_t first, std::int16_t second,
                        std::int16_t other)
{
    RelinkRecord r;
    r.ID = id;
    r.Pole = status;
    r.FirstValue = first;
    r.TwoValue = second;
    r.ThreeValue = other;
    r.Pole2 = std::int16_t(id + 1);
    r.Pole12 = 100000 + id;
    return r;
}

struct OpenTable
{
    explicit OpenTable(std::vector<RelinkRecord> records)
    {
        document.openRecords(std::move(records), QStringLiteral("relink.bin"));
    }
    const std::vector<RelinkRecord> &records() const { return document.table().Records(); }
    QVariant cell(int row, int column, int role = Qt::DisplayRole) const
    {
        return model.data(model.index(row, column), role);
    }
    bool edit(int row, int column, const QVariant &value)
    {
        return model.setData(model.index(row, column), value);
    }

    QTemporaryDir folder;
    RelinkDocument document{folder.path()};
    RelinkTableModel model{document};
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

} // namespace quillmoor::test
