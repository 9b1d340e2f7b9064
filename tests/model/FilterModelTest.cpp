// The table window's order and filter, and the ID list's entry texts.
#include "OpenTable.h"

#include "IdListModel.h"
#include "RecordFilterModel.h"

#include <gtest/gtest.h>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

using M = RelinkTableModel;

std::vector<RelinkRecord> records()
{
    // AUSTRIA, ENGLAND, no team, AJ AUXERRE / PSV, BELGIUM.
    return {rec(21, 0, 1510, 1620, 1510), rec(5, 1, 21, 40, 21), rec(4000, 2, 7, 8, 7),
            rec(118, 1, 300, 21, 300), rec(9, 0, 300, 2, 300)};
}

std::vector<int> shownRows(const RecordFilterModel &filter)
{
    std::vector<int> rows;
    for (int row = 0; row < filter.rowCount(); ++row)
        rows.push_back(filter.tableRow(row));
    return rows;
}

TEST(FilterModel, MatchesNumbersExactlyAndWordsAnywhere)
{
    OpenTable open(records());
    RecordFilterModel filter(open.model);
    struct Case
    {
        const char *text;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {"", {0, 1, 2, 3, 4}},
        {"21", {0, 1, 3}},    // ID 21, first sound 21, second-name sound 21
        {"300", {3, 4}},      // the first sound and the other-sounds ID
        {"2", {2, 4}},        // a status of 2, a second-name sound of 2
        {"psv", {3}},         // any letter case, in any of the ID's names
        {" belg ", {4}},      // blanks around the text do not count
        {"nation", {0, 4}},   // the status word
        {"club", {1, 2, 3}},  // a status of 2 is a club too
        {"1.5", {}},
        {"zzz", {}},
    };
    for (const Case &c : cases) {
        filter.setFilterText(QString::fromUtf8(c.text));
        EXPECT_EQ(shownRows(filter), c.rows) << c.text;
    }
}

TEST(FilterModel, SortsByEachFieldKeepingTableOrderForTies)
{
    OpenTable open(records());
    RecordFilterModel filter(open.model);
    struct Case
    {
        int column;
        Qt::SortOrder order;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {M::Id, Qt::AscendingOrder, {1, 4, 0, 3, 2}},
        {M::Id, Qt::DescendingOrder, {2, 3, 0, 4, 1}},
        {M::Team, Qt::AscendingOrder, {2, 3, 0, 4, 1}}, // "" first, then AJ AUXERRE...
        {M::Status, Qt::AscendingOrder, {0, 4, 1, 3, 2}},
        {M::FirstSound, Qt::AscendingOrder, {2, 1, 3, 4, 0}},
        {M::SecondNameSound, Qt::AscendingOrder, {4, 2, 3, 1, 0}},
        {M::Pole12, Qt::AscendingOrder, {1, 4, 0, 3, 2}},
        {M::Position, Qt::DescendingOrder, {4, 3, 2, 1, 0}},
    };
    for (const Case &c : cases) {
        filter.sort(c.column, c.order);
        EXPECT_EQ(shownRows(filter), c.rows) << c.column;
    }
    // The table itself keeps its order.
    EXPECT_EQ(open.records(), records());
}

TEST(FilterModel, FollowsEditsOfTheSortedColumnAndKeepsTheFilter)
{
    OpenTable open(records());
    RecordFilterModel filter(open.model);
    QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::Fatal);
    filter.sort(M::FirstSound);
    filter.setFilterText(QStringLiteral("21"));
    ASSERT_EQ(shownRows(filter), (std::vector<int>{1, 3, 0}));
    ASSERT_TRUE(open.edit(0, M::FirstSound, 5)); // still ID 21
    EXPECT_EQ(shownRows(filter), (std::vector<int>{0, 1, 3}));
    ASSERT_TRUE(open.edit(1, M::FirstSound, 22)); // no 21 left in record 1
    EXPECT_EQ(shownRows(filter), (std::vector<int>{0, 3}));
    EXPECT_EQ(filter.proxyRow(1), -1);
    EXPECT_EQ(filter.proxyRow(3), 1);
    // Records added and taken away again, past the filter.
        ASSERT_EQ(open.document.addRecord(u"21"), 21);
    EXPECT_EQ(shownRows(filter), (std::vector<int>{5, 0, 3}));
    open.document.undoStack().undo();
    EXPECT_EQ(shownRows(filter), (std::vector<int>{0, 3}));
}

TEST(IdListModel, EntriesAreTheIdsAndAddedOnesSayNewId)
{
    OpenTable open({rec(21, 0, 1, 2, 1), rec(-5, 0, 1, 2, 1)});
    IdListModel list(open.model);
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const auto entry = [&](int row) {
        return list.data(list.index(row, IdListModel::idColumn())).toString();
    };
        ASSERT_EQ(open.document.addRecord(u"2400"), 2400);
    ASSERT_EQ(list.rowCount(), 3);
    EXPECT_EQ(entry(0), QStringLiteral("21"));
    EXPECT_EQ(entry(1), QStringLiteral("-5"));
    EXPECT_EQ(entry(2), QStringLiteral("2400New ID"));
    // The list's own indexes map to the table's, and none lies past its ends.
    EXPECT_EQ(list.mapToSource(list.index(2, IdListModel::idColumn())),
              open.model.index(2, IdListModel::idColumn()));
    for (const auto &[row, column] : {std::pair{3, 0}, {-1, 0}, {0, -1}, {0, list.columnCount()}})
        EXPECT_FALSE(list.index(row, column).isValid()) << row << ", " << column;
    EXPECT_FALSE(list.index(0, 0, list.index(0, 0)).isValid());
    open.document.undoStack().undo();
    EXPECT_EQ(list.rowCount(), 2);
    // Nothing but the text: no marks worked out for a list of IDs.
    EXPECT_FALSE(list.data(list.index(0, IdListModel::idColumn()), Qt::BackgroundRole).isValid());
    EXPECT_FALSE(list.data(list.index(0, IdListModel::idColumn()), Qt::ToolTipRole).isValid());
}

} // namespace
