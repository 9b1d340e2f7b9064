// Undo and redo through the document's own stack: each step gives back the
// exact records, and the table counts as unchanged exactly where it matches
// the file as last saved, wherever in the history that was.
#include "HeapWatch.h"
#include "OpenedTable.h"
#include "PatchPlan.h"

#include <gtest/gtest.h>

#include <functional>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

TEST(RelinkDocumentUndo, StepsGiveBackExactRecordsAndTheSavedPointMoves)
{
    OpenedTable table;
    ASSERT_TRUE(table.isValid()) << table.opened.message.toStdString();
    RelinkDocument &document = table.document;
    QUndoStack &undo = document.undoStack();
    const std::vector<RelinkRecord> original = sampleRecords();

    // Two edits of one typing run are one step; a status change is another.
    ASSERT_TRUE(document.editValues(1, 0, 1510, 1600, 1));
    ASSERT_TRUE(document.editValues(1, 0, 1520, 1610, 1));
    ASSERT_TRUE(document.editValues(2, 0, 1400, 1450, 2));
    EXPECT_EQ(undo.count(), 2);
    const std::vector<RelinkRecord> edited = document.table().Records();
    EXPECT_EQ(edited[1].ThreeValue, 1520);
    EXPECT_TRUE(document.isModified());

    undo.undo();
    EXPECT_EQ(document.table().Records()[2], original[2]);
    EXPECT_TRUE(document.isModified());
    undo.undo();
    EXPECT_EQ(document.table().Records(), original);
    EXPECT_FALSE(document.isModified());

    undo.redo();
    undo.redo();
    EXPECT_EQ(document.table().Records(), edited);
    ASSERT_TRUE(document.save(answerNo).ok);
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(table.folder.expand(table.path), relinkTable(edited));

    // The opened table is now a change from the file.
    undo.setIndex(0);
    EXPECT_EQ(document.table().Records(), original);
    EXPECT_TRUE(document.isModified());
    undo.redo();
    EXPECT_TRUE(document.isModified());
    undo.redo();
    EXPECT_EQ(document.table().Records(), edited);
    EXPECT_FALSE(document.isModified());

    // A new step where the history went back leaves the saved point out of
    // reach: undoing it does not make the table the saved one.
    undo.undo();
    ASSERT_TRUE(document.editValues(0, 1, 1100, 1200, 3));
    undo.undo();
    EXPECT_TRUE(document.isModified());
}

// Records added and changed by a step that was saved belong to the file:
// taking the step back is a change, and putting it back is none.
TEST(RelinkDocumentUndo, UndoingASavedAddOrImportIsAChange)
{
    PatchPlan import;
    import.changes = {{1, PlannedField::FirstSound, 1500, 1700}};
    import.added = {record(2400, 1, 5, 6, 5), record(2401, 0, 7, 8, 7)};
    const struct
    {
        const char *what;
        std::function<bool(RelinkDocument &)> step;
        std::size_t addedRecords;
    } cases[] = {
        {"an add", [](RelinkDocument &d) { return d.addRecord(u"2400") == 2400; }, 1},
        {"an import", [&](RelinkDocument &d) { return d.applyPlan(import); }, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        OpenedTable table(QStringLiteral("relink.bin"));
        ASSERT_TRUE(table.isValid()) << table.opened.message.toStdString();
        RelinkDocument &document = table.document;
        ASSERT_TRUE(c.step(document));
        ASSERT_TRUE(document.save(answerNo).ok);
        const std::vector<RelinkRecord> saved = document.table().Records();
        ASSERT_EQ(saved.size(), sampleRecords().size() + c.addedRecords);

        document.undoStack().undo();
        EXPECT_EQ(document.table().Records(), sampleRecords());
        EXPECT_TRUE(document.isModified());

        document.undoStack().redo();
        EXPECT_EQ(document.table().Records(), saved);
        EXPECT_FALSE(document.isModified());
    }
}

// The table as last opened or saved, as the document keeps it (the records
// changed since), is that table whole wherever the history goes: through
// edits, adds, imports, their undo and redo, and Saves between them.
TEST(RelinkDocumentUndo, TheSavedTableIsKeptThroughEveryStep)
{
    OpenedTable table;
    ASSERT_TRUE(table.isValid()) << table.opened.message.toStdString();
    RelinkDocument &document = table.document;
    QUndoStack &undo = document.undoStack();
    std::vector<RelinkRecord> saved = sampleRecords();
    const auto savedView = [&document] {
        std::vector<RelinkRecord> records;
        for (std::int32_t row = 0; row < document.savedCount(); ++row)
            records.push_back(document.savedRecord(row));
        return records;
    };
    PatchPlan import;
    import.changes = {{0, PlannedField::FirstSound, sampleRecords()[0].FirstValue, 1700}};
    import.added = {record(2401, 0, 7, 8, 7)};

    const struct
    {
        const char *what;
        std::function<void()> step;
    } history[] = {
        {"an edit", [&] { document.editValues(1, 0, 1510, 1600, 1); }},
        {"an add", [&] { document.addRecord(u"2400"); }},
        {"an import", [&] { document.applyPlan(import); }},
        {"a Save", [&] {
             ASSERT_TRUE(document.save(answerNo).ok);
             saved = document.table().Records();
         }},
        {"undo of the import", [&] { undo.undo(); }},
        {"undo of the add", [&] { undo.undo(); }},
        {"an edit of a saved record", [&] { document.editValues(0, 1, 1100, 1200, 2); }},
        {"a new step where the history went back", [&] { document.editValues(1, 1, 1, 1, 3); }},
        {"a Save", [&] {
             ASSERT_TRUE(document.save(answerNo).ok);
             saved = document.table().Records();
         }},
        {"undo of the last two", [&] { undo.setIndex(undo.index() - 2); }},
    };
    for (const auto &h : history) {
        SCOPED_TRACE(h.what);
        h.step();
        EXPECT_EQ(savedView(), saved);
    }
}

// A record a merge takes away and its undo brings back is compared with the
// file as opened again: an edit made to it before shows as a change.
TEST(RelinkDocumentUndo, ARecordAMergeTookAwayAndGaveBackIsStillAChange)
{
    OpenedTable table;
    ASSERT_TRUE(table.isValid()) << table.opened.message.toStdString();
    RelinkDocument &document = table.document;
    ASSERT_TRUE(document.editValues(2, 1, 900, 901));
    const RelinkRecord edited = document.table().Records()[2];
    std::vector<RelinkRecord> merged = document.table().Records();
    merged.pop_back();
    ASSERT_TRUE(document.applyMerge(merged, 1));
    EXPECT_TRUE(document.recordsChangedSinceOpen().empty());

    document.undoStack().undo();
    EXPECT_EQ(document.recordsChangedSinceOpen(), std::vector<RelinkRecord>{edited});
    EXPECT_TRUE(document.isModified());
    document.undoStack().undo();
    EXPECT_TRUE(document.recordsChangedSinceOpen().empty());
    EXPECT_FALSE(document.isModified());
}

// An import that reaches every record of a large table: its undo step and
// what the document keeps of the table as opened (which is the table as
// saved until a Save) hold less than two tables beside the table itself,
// and give it back whole.
TEST(RelinkDocumentUndo, AnImportOfEveryRecordKeepsLessThanTwoTables)
{
    constexpr std::int32_t Records = 200'000;
    std::vector<RelinkRecord> opened(std::size_t{Records});
    for (std::int32_t i = 0; i < Records; ++i)
        opened[std::size_t(i)] = record(std::int16_t(i % 32'767 + 1), 0, std::int16_t(i % 50), 7, std::int16_t(i % 50));
    RelinkDocument document;
    document.openRecords(opened, QStringLiteral("relink.bin"));
    PatchPlan plan;
    for (std::int32_t i = 0; i < Records; ++i) {
        const auto old = std::int16_t(i % 50);
        plan.changes.push_back({std::size_t(i), PlannedField::FirstSound, old, 1500});
        plan.changes.push_back({std::size_t(i), PlannedField::OtherSoundsId, old, 1500});
    }
    plan.changes.shrink_to_fit();

    const HeapWatch heap;
    ASSERT_TRUE(document.applyPlan(std::move(plan)));
    const std::size_t table = std::size_t{Records} * sizeof(RelinkRecord);
    EXPECT_LT(heap.peakHeld(), 2 * table) << heap.peakHeld();
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(document.table().Records()[Records - 1].ThreeValue, 1500);
    EXPECT_EQ(document.savedRecord(Records - 1), opened.back());

    document.undoStack().undo();
    EXPECT_EQ(document.table().Records(), opened);
    EXPECT_FALSE(document.isModified());
    document.undoStack().redo();
    EXPECT_EQ(document.recordsChangedSinceOpen().size(), std::size_t{Records});
}

} // namespace
