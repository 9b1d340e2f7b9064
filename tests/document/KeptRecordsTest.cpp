// The records a document keeps of a table as it was: each row's first kept
// record, found and listed by row however the rows came, through the folding
// of the rows that came out of order.
#include "KeptRecords.h"
#include "RelinkTestFiles.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

std::map<std::int32_t, RelinkRecord> listed(const KeptRecords &kept)
{
    std::map<std::int32_t, RelinkRecord> rows;
    std::int32_t previous = -1;
    kept.forEach([&](std::int32_t row, const RelinkRecord &record) {
        EXPECT_LT(previous, row) << "listed out of order";
        previous = row;
        rows.emplace(row, record);
    });
    return rows;
}

RelinkRecord numbered(std::int32_t row, std::int16_t version)
{
    return record(std::int16_t(row % 32'767 + 1), version, std::int16_t(row % 1000), 0, 0);
}

// Each order of rows, against an ordered map doing the same: rising (a
// step of many records), falling (rows leaving the end), scattered (edits
// far apart), and enough out of order to be folded in several times.
TEST(KeptRecords, KeepsEachRowsFirstRecordInAnyOrder)
{
    const auto scattered = [](int count, int stride) {
        std::vector<std::int32_t> rows;
        for (int i = 0; i < count; ++i)
            rows.push_back(std::int32_t(std::int64_t(i) * stride % 100'003));
        return rows;
    };
    const auto rising = [](int from, int count) {
        std::vector<std::int32_t> rows;
        for (int i = 0; i < count; ++i)
            rows.push_back(from + i);
        return rows;
    };
    const struct
    {
        const char *what;
        std::vector<std::int32_t> rows;
    } cases[] = {
        {"rising", rising(10, 50)},
        {"falling", {9, 8, 7, 3, 1, 0}},
        {"scattered, each twice", [&] {
             std::vector<std::int32_t> rows = scattered(300, 7919);
             const std::vector<std::int32_t> again = scattered(300, 7919);
             rows.insert(rows.end(), again.begin(), again.end());
             return rows;
         }()},
        {"rising after scattered", [&] {
             std::vector<std::int32_t> rows = scattered(200, 104'729);
             const std::vector<std::int32_t> tail = rising(0, 30'000);
             rows.insert(rows.end(), tail.begin(), tail.end());
             return rows;
         }()},
        {"folded several times", scattered(40'000, 7919)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        KeptRecords kept;
        std::map<std::int32_t, RelinkRecord> expected;
        std::int16_t version = 0;
        for (const std::int32_t row : c.rows) {
            const RelinkRecord r = numbered(row, ++version);
            kept.keep(row, r);
            expected.try_emplace(row, r);
        }
        EXPECT_EQ(kept.size(), expected.size());
        EXPECT_EQ(listed(kept), expected);
        for (const auto &[row, r] : expected) {
            const RelinkRecord *found = kept.find(row);
            ASSERT_NE(found, nullptr) << row;
            EXPECT_EQ(*found, r) << row;
        }
        EXPECT_EQ(kept.find(-1), nullptr);
        EXPECT_EQ(kept.find(200'000), nullptr);
    }
}

TEST(KeptRecords, ErasedRowsAreGoneWhereverTheyWereKept)
{
    KeptRecords kept;
    for (std::int32_t row : {2, 4, 6, 8})
        kept.keep(row, numbered(row, 1));
    kept.keep(5, numbered(5, 1)); // out of order
    kept.erase(8);
    kept.erase(5);
    kept.erase(3); // never kept
    EXPECT_EQ(kept.find(8), nullptr);
    EXPECT_EQ(kept.find(5), nullptr);
    EXPECT_EQ(kept.size(), 3u);
    // Kept anew after leaving: the new record is the row's.
    kept.keep(8, numbered(8, 2));
    ASSERT_NE(kept.find(8), nullptr);
    EXPECT_EQ(kept.find(8)->Pole, 2);
    kept.clear();
    EXPECT_TRUE(kept.empty());
    EXPECT_TRUE(listed(kept).empty());
}

} // namespace
