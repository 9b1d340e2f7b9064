// The journal on disk: what it keeps, what a crash may cut off, and what
// makes it damaged rather than replayable.
#include "HeapWatch.h"
#include "JournalFormat.h"
#include "RelinkTestFiles.h"

#include <zlib.h>

#include <gtest/gtest.h>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

// Three rows: the row indexes and row counts in steps() and in the damaged cases below are worked
// out from this number, so a row added here changes what those tests mean.
std::vector<RelinkRecord> opened()
{
    return {record(21, 0, 1500, 1600, 1500), record(5, 1, 1400, 1450, 1999), record(7, 0, 10, 20, 10)};
}

journal::Header header()
{
    journal::Header h;
    h.createdMs = 1'700'000'000'000;
    h.sourcePath = "/home/user/tables/Unnamed_1855 ü.bin";
    h.fileName = "Unnamed_1855 ü.bin";
    h.device = 0x801;
    h.inode = 123456789;
    h.size = 4242;
    // Digits run down to single nanoseconds, so rounding to milliseconds would change the value.
    h.modifiedNs = 1'700'000'000'123'456'789;
    h.checksum = std::vector<std::uint8_t>(32, 0xAB);
    h.base = opened();
    return h;
}

// An edit, a typing run going on, an add, the add undone.
std::vector<journal::Step> steps()
{
    // The row count after each step goes 3, 3, 4, 3. The undone add lists no rows, since going
    // back to three is enough to drop row 3.
    return {
        {1, false, 3, {{1, record(5, 1, 1, 1450, 1)}}},
        {2, true, 3, {{1, record(5, 1, 17, 1450, 17)}}},
        {3, false, 4, {{3, record(900, 0, 0, 0, 0)}}},
        {4, false, 3, {}},
    };
}

// Frames follow the start with nothing between or after them, so the size of a journal with fewer
// steps is also the offset of the next frame in a longer one. The tests below find their cut and
// flip positions that way.
std::vector<std::uint8_t> bytesOf(const journal::Header &h, const std::vector<journal::Step> &all)
{
    std::vector<std::uint8_t> bytes = journal::encodeStart(h);
    for (const journal::Step &step : all) {
        const std::vector<std::uint8_t> frame = journal::encodeStep(step);
        bytes.insert(bytes.end(), frame.begin(), frame.end());
    }
    return bytes;
}

// `bytes` of a journal of `h` whose header claims `count` records, its
// check made good again.
std::vector<std::uint8_t> claimingRecords(std::vector<std::uint8_t> bytes, const journal::Header &h, std::uint32_t count)
{
    constexpr std::size_t payloadAt = 8 + 4 + 8;
    const std::size_t countAt = payloadAt + 1 + 8 + 4 + h.sourcePath.size() + 4 + h.fileName.size() + 4 * 8 + 4
                              + h.checksum.size();
    for (int i = 0; i < 4; ++i)
        bytes[countAt + std::size_t(i)] = std::uint8_t(count >> (8 * i));
    std::uint32_t size = 0;
    for (int i = 3; i >= 0; --i)
        size = (size << 8) | bytes[12 + std::size_t(i)];
    const std::uint32_t crc = std::uint32_t(crc32(0L, bytes.data() + payloadAt, uInt(size)));
    for (int i = 0; i < 4; ++i)
        bytes[16 + std::size_t(i)] = std::uint8_t(crc >> (8 * i));
    return bytes;
}

} // namespace

TEST(JournalFormat, KeepsTheFileAndEveryStep)
{
    const journal::Contents contents = journal::read(bytesOf(header(), steps()));
    EXPECT_EQ(contents.state, journal::State::Complete);
    EXPECT_EQ(contents.header, header());
    EXPECT_EQ(contents.steps, steps());
    std::vector<RelinkRecord> expected = opened();
    expected[1] = record(5, 1, 17, 1450, 17);
    EXPECT_EQ(journal::replay(opened(), contents.steps), expected);
    const std::vector<journal::Step> all = steps();
    const std::vector<journal::Step> added(all.begin(), all.begin() + 3);
    EXPECT_EQ(journal::replay(opened(), added).size(), 4u);

    // What a start lists: the same file, a typing run as one change.
    const journal::Summary summary = journal::summarize(bytesOf(header(), steps()));
    EXPECT_EQ(summary.state, journal::State::Complete);
    journal::Header withoutTable = header();
    withoutTable.base.clear();
    EXPECT_EQ(summary.header, withoutTable);
    EXPECT_EQ(summary.changes, 3u);
    EXPECT_EQ(summary.lastTimeMs, 4);
}

// A journal read whole says of itself what its summary says, whatever state
// it is in.
TEST(JournalFormat, ReadWholeItSaysWhatItsSummarySays)
{
    const std::vector<std::uint8_t> good = bytesOf(header(), steps());
    std::vector<std::uint8_t> flipped = good;
    flipped[bytesOf(header(), {steps().front()}).size() + 12] ^= 0x40;
    std::vector<std::uint8_t> newer = good;
    newer[8] = 2;
    const struct
    {
        const char *what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"whole, a typing run in it", good},
        {"its last frame cut short", {good.begin(), good.end() - 3}},
        {"a typing run going on first", bytesOf(header(), {{5, true, 3, {}}, {6, true, 3, {}}})},
        {"no step", journal::encodeStart(header())},
        {"damaged", flipped},
        {"of a later version", newer},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const journal::Summary summary = journal::summarize(c.bytes);
        const journal::Summary whole = journal::summaryOf(journal::read(c.bytes));
        EXPECT_EQ(whole.state, summary.state);
        EXPECT_EQ(whole.header, summary.header);
        EXPECT_EQ(whole.changes, summary.changes);
        EXPECT_EQ(whole.lastTimeMs, summary.lastTimeMs);
    }
}

// A header whose table comes packed ahead, in blocks, and is written after
// the rest: the same journal, however the blocks fall.
TEST(JournalFormat, AStartWithItsTablePackedAheadIsTheSame)
{
    const std::vector<std::uint8_t> whole = journal::encodeStart(header());
    std::vector<std::uint8_t> table(opened().size() * relink::RecordSize);
    for (std::size_t i = 0; i < opened().size(); ++i)
        relink::encodeRecord(opened()[i], table.data() + i * relink::RecordSize);
    uLongf size = compressBound(uLong(table.size()));
    std::vector<std::uint8_t> packed(size);
    ASSERT_EQ(compress2(packed.data(), &size, table.data(), uLong(table.size()), Z_BEST_SPEED), Z_OK);
    packed.resize(size);
    for (const std::size_t cut : {std::size_t{0}, std::size_t{1}, packed.size() / 2, packed.size()}) {
        SCOPED_TRACE(cut);
        const std::vector<std::vector<std::uint8_t>> blocks{{packed.begin(), packed.begin() + std::ptrdiff_t(cut)},
                                                            {packed.begin() + std::ptrdiff_t(cut), packed.end()}};
        std::vector<std::uint8_t> bytes = journal::encodeStartBefore(header(), std::uint32_t(opened().size()), blocks);
        for (const std::vector<std::uint8_t> &block : blocks)
            bytes.insert(bytes.end(), block.begin(), block.end());
        EXPECT_EQ(bytes, whole);
    }
}

// However far into its last frame a crash cut the journal, the steps before
// it stand and the cut one is dropped.
TEST(JournalFormat, ACutLastFrameIsDroppedAtEveryByte)
{
    const std::vector<journal::Step> all = steps();
    const std::vector<std::uint8_t> bytes = bytesOf(header(), all);
    const std::size_t lastStart = bytesOf(header(), {all.begin(), all.end() - 1}).size();
    for (std::size_t cut = lastStart; cut < bytes.size(); ++cut) {
        const journal::Contents contents = journal::read({bytes.data(), cut});
        EXPECT_EQ(contents.state, cut == lastStart ? journal::State::Complete : journal::State::CutShort) << cut;
        EXPECT_EQ(contents.steps, (std::vector<journal::Step>(all.begin(), all.end() - 1))) << cut;
        EXPECT_EQ(journal::summarize({bytes.data(), cut}).state, contents.state) << cut;
        EXPECT_EQ(journal::summarize({bytes.data(), cut}).lastTimeMs, 3) << cut;
    }
    // Cut within its header, a journal holds nothing to restore.
    const journal::Contents headless = journal::read({bytes.data(), journal::encodeStart(header()).size() - 1});
    EXPECT_EQ(headless.state, journal::State::CutShort);
    EXPECT_TRUE(headless.steps.empty());
}

TEST(JournalFormat, AJournalThatCannotBeTrustedIsNeverReadInPart)
{
    const std::vector<std::uint8_t> good = bytesOf(header(), steps());
    const std::size_t secondStep = bytesOf(header(), {steps().front()}).size();
    struct Case
    {
        const char *what;
        std::vector<std::uint8_t> bytes;
        journal::State state;
    };
    std::vector<Case> cases;
    std::vector<std::uint8_t> flipped = good;
    flipped[secondStep + 12] ^= 0x40;
    cases.push_back({"a changed byte before the last frame", flipped, journal::State::Damaged});
    std::vector<std::uint8_t> newer = good;
    newer[8] = 2;
    cases.push_back({"a later version", newer, journal::State::Newer});
    cases.push_back({"no journal", {'h', 'e', 'l', 'l', 'o', '\n', 0, 0, 0, 0, 0, 0, 0}, journal::State::NotJournal});
    cases.push_back({"too large", std::vector<std::uint8_t>(journal::MaxBytes + 1), journal::State::TooLarge});
    // Steps whose rows are not the table's: beyond the count, or records
    // added without their values.
    cases.push_back({"a row past the count", bytesOf(header(), {{1, false, 3, {{3, RelinkRecord{}}}}}),
                     journal::State::Damaged});
    cases.push_back({"an added record without values", bytesOf(header(), {{1, false, 5, {{3, RelinkRecord{}}}}}),
                     journal::State::Damaged});
    // A table of more records than its packed bytes can hold.
    cases.push_back({"a table of 2^24 records in a few bytes",
                     claimingRecords(good, header(), journal::MaxRecords), journal::State::Damaged});
    cases.push_back({"a table one record larger than packed",
                     claimingRecords(good, header(), std::uint32_t(opened().size() + 1)), journal::State::Damaged});
    for (const Case &entry : cases) {
        const test::HeapWatch heap;
        const journal::Contents contents = journal::read(entry.bytes);
        EXPECT_EQ(contents.state, entry.state) << entry.what;
        EXPECT_TRUE(contents.steps.empty()) << entry.what;
        const journal::Summary summary = journal::summarize(entry.bytes);
        EXPECT_EQ(summary.state, entry.state) << entry.what;
        EXPECT_EQ(summary.changes, 0u) << entry.what;
        // Memory in proportion to the journal's own bytes, whatever it claims.
        EXPECT_LT(heap.largestRequest(), 2 * entry.bytes.size() + 4096) << entry.what;
    }
}
