// The plain record table under the table's operations.
#include "RecordTable.h"
#include "RelinkBytes.h"

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

// What undo and the patch tools use: a record replaced whole, an append
// taken back, and a table put in place of another.
TEST(RecordTable, RecordsAreReplacedAppendedAndTakenBackWhole)
{
    RecordTable table;
    EXPECT_EQ(table.appendRecord(5), 0) << "nothing loaded";
    table.setRecords(test::sampleRecords(2));
    RelinkRecord changed = test::sampleRecords(2)[1];
    changed.Pole12 = -9;
    EXPECT_TRUE(table.setRecord(1, changed));
    EXPECT_FALSE(table.setRecord(2, changed)) << "no clamping";
    EXPECT_FALSE(table.setRecord(-1, changed));
    EXPECT_EQ(table.Records()[1], changed);

    EXPECT_EQ(table.appendRecord(0), 0);
    EXPECT_EQ(table.appendRecord(-3), 0);
    EXPECT_EQ(table.appendRecord(32767), 32767);
    EXPECT_EQ(table.Records().back(), RelinkRecord{.ID = 32767});
    EXPECT_TRUE(table.removeLastRecord());
    EXPECT_TRUE(table.removeLastRecord());
    EXPECT_FALSE(table.removeLastRecord()) << "the last record stays";
    EXPECT_EQ(table.Count(), 1);

    table.setRecords(test::sampleRecords(4));
    EXPECT_EQ(table.Records(), test::sampleRecords(4));
}

} // namespace
} // namespace quillmoor
