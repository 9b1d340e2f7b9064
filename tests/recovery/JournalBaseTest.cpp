// The table a journal's steps go onto, packed for its header on a thread of
// its own: it is the table as last opened or saved whatever the window does
// meanwhile, it reads back as the journal's header does, and the window
// holds no copy of the table for it.
#include "EditJournal.h"
#include "HeapWatch.h"
#include "JournalBase.h"
#include "JournalReplay.h"
#include "PatchPlan.h"
#include "RelinkDocument.h"
#include "RelinkTestFiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <zlib.h>

#include <gtest/gtest.h>

#include <functional>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

// More records than ten of the slices handed to the packing thread.
constexpr std::int32_t Records = 200'000;

// As real tables are: the carried fields mostly 0, few sounds.
std::vector<RelinkRecord> manyRecords()
{
    std::vector<RelinkRecord> records(std::size_t{Records});
    for (std::int32_t i = 0; i < Records; ++i) {
        RelinkRecord &r = records[std::size_t(i)];
        r.ID = std::int16_t(i % 32'767 + 1);
        r.Pole = std::int16_t(i % 2);
        r.FirstValue = std::int16_t(i % 50);
        r.TwoValue = std::int16_t(i * 7 % 50);
        r.ThreeValue = r.FirstValue;
    }
    return records;
}

std::vector<RelinkRecord> unpacked(const JournalBase::Packed &packed)
{
    std::vector<std::uint8_t> stream;
    for (const std::vector<std::uint8_t> &block : packed.table)
        stream.insert(stream.end(), block.begin(), block.end());
    std::vector<std::uint8_t> bytes(std::size_t(packed.count) * relink::RecordSize);
    uLongf size = uLongf(bytes.size());
    if (uncompress(bytes.data(), &size, stream.data(), uLong(stream.size())) != Z_OK
        || size != bytes.size())
        return {};
    std::vector<RelinkRecord> records(packed.count);
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i] = relink::decodeRecord(bytes.data() + i * relink::RecordSize);
    return records;
}

void untilReady(const JournalBase &base)
{
    while (!base.isReady())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

TEST(JournalBase, IsTheSavedTableWhateverTheWindowDoesMeanwhile)
{
    const std::vector<RelinkRecord> opened = manyRecords();
    PatchPlan import;
    import.changes = {{std::size_t(Records - 1), PlannedField::FirstSound, opened.back().FirstValue, 4999}};
    import.added = {record(2400, 1, 5, 6, 5)};
    const struct
    {
        const char *what;
        std::function<void(RelinkDocument &)> meanwhile;
        bool waits; // for the packing thread, rather than taking at once
    } cases[] = {
        {"left alone", [](RelinkDocument &) {}, true},
        {"taken at once", [](RelinkDocument &) {}, false},
        {"edited early and late, added to, and an add undone",
         [&](RelinkDocument &d) {
             d.editValues(0, 1, 11, 12);
             d.editValues(Records - 2, 1, 13, 14);
             d.applyPlan(import);
             d.addRecord(u"2401");
             d.undoStack().undo();
         },
         true},
        {"edited, then taken at once", [](RelinkDocument &d) { d.editValues(Records / 2, 1, 15, 16); }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        RelinkDocument document;
        document.openRecords(opened, QStringLiteral("relink.bin"));
        JournalBase base(document, QString());
        base.restart();
        c.meanwhile(document);
        if (c.waits)
            untilReady(base);
        const JournalBase::Packed &packed = base.take();
        EXPECT_EQ(packed.count, std::uint32_t{Records});
        EXPECT_EQ(unpacked(packed), opened);
        const QByteArray digest = JournalReplay::digestOf(opened);
        EXPECT_EQ(packed.checksum, std::vector<std::uint8_t>(digest.begin(), digest.end()));
    }
}

TEST(JournalBase, ReleasedOrRestartedItIsPackedAnew)
{
    RelinkDocument document;
    document.openRecords(manyRecords(), QStringLiteral("relink.bin"));
    JournalBase base(document, QString());
    base.restart();
    untilReady(base);
    const std::vector<std::vector<std::uint8_t>> first = base.take().table;
    base.release();
    EXPECT_FALSE(base.isReady());
    EXPECT_EQ(base.take().table, first);

    // No table loaded: a journal's steps go onto none.
    document.openRecords({}, QStringLiteral("empty.bin"));
    base.restart();
    EXPECT_EQ(base.take().count, 0u);
    EXPECT_TRUE(unpacked(base.take()).empty());
}

// Events for a while, as a window that waits on a tool would take them.
void spin(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

// Held (a table opened for a Restore), the table is packed on no thread:
// only once let go, or here when taken; let go of meanwhile, not at all.
TEST(JournalBase, HeldItIsPackedOnlyWhenLetGoOrTaken)
{
    const std::vector<RelinkRecord> opened = manyRecords();
    RelinkDocument document;
    document.openRecords(opened, QStringLiteral("relink.bin"));
    JournalBase base(document, QString());

    base.hold(true);
    base.restart();
    spin(100);
    EXPECT_FALSE(base.isReady());
    base.hold(false);
    untilReady(base);
    EXPECT_EQ(unpacked(base.take()), opened);

    base.hold(true);
    base.restart();
    EXPECT_EQ(unpacked(base.take()), opened);
    base.hold(false);
    EXPECT_TRUE(base.isReady());

    base.hold(true);
    base.restart();
    base.release();
    base.hold(false);
    spin(100);
    EXPECT_FALSE(base.isReady());
}

// The journal's base is the document's own saved records: the window holds
// no second table, neither while edits come nor when a journal starts.
TEST(JournalBase, TheJournalKeepsNoCopyOfTheTable)
{
    RelinkDocument document;
    document.openRecords(manyRecords(), QStringLiteral("relink.bin"));
    const QTemporaryDir folder;
    const HeapWatch heap;
    EditJournal journal(document, folder.path());
    while (!journal.isPrepared())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    for (int i = 0; i < 1000; ++i)
        document.editValues(i * 37 % Records, 1, std::int16_t(i), std::int16_t(i));
    const std::size_t table = std::size_t{Records} * sizeof(RelinkRecord);
    // A copy alone would be the whole table.
    EXPECT_LT(heap.peakHeld(), table / 2) << heap.peakHeld();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
