// The table model: what its cells say, the announcements of every change,
// edits through it (one undo step each, the value boxes' rules), the import
// as one step and the records changed since the file was opened.
#include "OpenTable.h"

#include "ImportPreviewModel.h"
#include "PatchPlan.h"
#include "RelinkPatch.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

using M = RelinkTableModel;

// Record 1 is the odd one: its other-sounds ID (77) differs from its first sound (30), and its
// status is neither 0 nor 1, so an edit that touches too much or too little shows there. Each call
// builds a fresh list, which lets tests compare the table with its starting state.
std::vector<RelinkRecord> threeRecords()
{
    return {rec(21, 0, 1510, 1620, 1510), rec(118, 2, 30, 31, 77), rec(4000, 1, 5, 6, 5)};
}

// The plan is made against the records as they stand at this call, so apply it before anything
// else changes them.
PatchPlan planFor(const OpenTable &open, const char *csv)
{
    const PatchText patch = readRelinkPatch(csv);
    // ASSERT_FALSE would not compile here, since it returns without a value. The reason is read
    // only when the check fails, which is when there is an error to read.
    EXPECT_FALSE(patch.error) << patch.error->reason;
    return planPatch(open.records(), patch.patch);
}

TEST(TableModel, CellsShowEachField)
{
    OpenTable open(threeRecords());
    ASSERT_EQ(open.model.rowCount(), 3);
    EXPECT_EQ(open.model.columnCount(), M::ColumnCount);
    // Positions count from 1 while rows count from 0, so row 1 shows 2.
    EXPECT_EQ(open.cell(1, M::Position), 2);
    EXPECT_EQ(open.cell(1, M::Id), 118);
    EXPECT_EQ(open.cell(0, M::Team).toString(), QStringLiteral("AUSTRIA"));
    EXPECT_EQ(open.cell(1, M::Team).toString(), QStringLiteral("AJ AUXERRE / PSV"));
    // ID 4000 has no built-in name, and its team cell is then empty.
    EXPECT_EQ(open.cell(2, M::Team).toString(), QString());
    EXPECT_EQ(open.cell(0, M::Status).toString(), QStringLiteral("Nationals"));
    EXPECT_EQ(open.cell(1, M::Status).toString(), QStringLiteral("Club (2)"));
    EXPECT_EQ(open.cell(2, M::Status).toString(), QStringLiteral("Club"));
    EXPECT_EQ(open.cell(1, M::FirstSound), 30);
    EXPECT_EQ(open.cell(1, M::SecondNameSound), 31);
    EXPECT_EQ(open.cell(1, M::OtherSoundsId), 77);
    EXPECT_EQ(open.cell(1, M::Pole2), 119);
    // 100118 does not fit in sixteen bits, so the cell's value has to be wider than the record's
    // own fields.
    EXPECT_EQ(open.cell(1, M::Pole12), 100118);
    EXPECT_EQ(open.model.headerData(M::SecondNameSound, Qt::Horizontal).toString(),
              QStringLiteral("Second-name sound"));
}

TEST(TableModel, OpenIsAResetAndAFailedOrEmptyOneShowsNothing)
{
    OpenTable open(threeRecords());
    // The spy is attached after the first open, so it counts only the resets of later ones.
    QSignalSpy resets(&open.model, &QAbstractItemModel::modelReset);
    open.document.openRecords({rec(9, 0, 1, 2, 1)}, QStringLiteral("other.bin"));
    EXPECT_GE(resets.count(), 1);
    EXPECT_EQ(open.model.rowCount(), 1);
    EXPECT_EQ(open.cell(0, M::Id), 9);

    // Opening an empty list must also clear the row left by the open before it.
    open.document.openRecords({}, QStringLiteral("empty.bin"));
    EXPECT_EQ(open.model.rowCount(), 0);
}

TEST(TableModel, AnEditInPlaceIsOneUndoStepAndThreeValueFollows)
{
    OpenTable open(threeRecords());
    QSignalSpy changed(&open.model, &QAbstractItemModel::dataChanged);
    ASSERT_TRUE(open.edit(1, M::FirstSound, QStringLiteral("1700")));
    EXPECT_EQ(open.records()[1].FirstValue, 1700);
    // ThreeValue takes the new first sound although it held 77 and not the old first sound, 30: it
    // follows whether or not the two were equal.
    EXPECT_EQ(open.records()[1].ThreeValue, 1700);
    // The other values stay as stored, a status of 2 included.
    EXPECT_EQ(open.records()[1].Pole, 2);
    EXPECT_EQ(open.records()[1].TwoValue, 31);
    EXPECT_EQ(open.cell(1, M::OtherSoundsId), 1700);
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.first().at(0).toModelIndex().row(), 1);

    ASSERT_TRUE(open.edit(1, M::SecondNameSound, 42));
    ASSERT_TRUE(open.edit(1, M::SecondNameSound, -32768));
    // Two edits of the same cell in a row are not merged: the first undo goes from -32768 back to
    // 42, not straight to 31.
    EXPECT_EQ(open.document.undoStack().count(), 3);
    open.document.undoStack().undo();
    EXPECT_EQ(open.cell(1, M::SecondNameSound), 42);
    open.document.undoStack().undo();
    open.document.undoStack().undo();
    // Undoing the first edit must bring back 77 as well as 30. The 77 cannot be worked out from
    // the first sound, so the step has to remember it.
    EXPECT_EQ(open.records()[1], threeRecords()[1]);
    EXPECT_FALSE(open.document.isModified());
}

TEST(TableModel, StatusTakesItsWordsOrANumber)
{
    OpenTable open(threeRecords());
    ASSERT_TRUE(open.edit(0, M::Status, QStringLiteral("Club")));
    EXPECT_EQ(open.records()[0].Pole, 1);
    ASSERT_TRUE(open.edit(0, M::Status, QStringLiteral("Nationals")));
    EXPECT_EQ(open.records()[0].Pole, 0);
    // A number other than 0 or 1 is stored as it is and shown as "Club" with the number in
    // brackets.
    ASSERT_TRUE(open.edit(0, M::Status, 3));
    EXPECT_EQ(open.cell(0, M::Status).toString(), QStringLiteral("Club (3)"));
    // What the cell shows goes back in, in any letter case.
    ASSERT_TRUE(open.edit(0, M::Status, QStringLiteral("club")));
    EXPECT_EQ(open.records()[0].Pole, 1);
    // The number in brackets decides: "club (3)" stores 3, where the bare word stores 1.
    ASSERT_TRUE(open.edit(0, M::Status, QStringLiteral("club (3)")));
    EXPECT_EQ(open.records()[0].Pole, 3);
}

TEST(TableModel, RefusesWhatIsNoSixteenBitWholeNumber)
{
    OpenTable open(threeRecords());
    // Every value is tried on a sound and on the status, since both share the same limits. 32768
    // and -32769 each lie one step outside the range, and " 5" shows that blanks are not trimmed.
    for (const QVariant &value : {QVariant(QString()), QVariant(QStringLiteral("-")),
                                  QVariant(QStringLiteral("1.5")), QVariant(QStringLiteral(" 5")),
                                  QVariant(QStringLiteral("32768")), QVariant(QStringLiteral("12a")),
                                  QVariant(QStringLiteral("clubs")), QVariant(40000), QVariant(-32769)}) {
        EXPECT_FALSE(open.edit(0, M::FirstSound, value)) << value.toString().toStdString();
        EXPECT_FALSE(open.edit(0, M::Status, value)) << value.toString().toStdString();
    }
    // Fields that are not edited in place.
    EXPECT_FALSE(open.edit(0, M::Id, 5));
    EXPECT_FALSE(open.edit(0, M::OtherSoundsId, 5));
    // The flags must agree with what an edit accepts, or a view would open an editor whose result
    // is then refused.
    EXPECT_FALSE(open.model.flags(open.model.index(0, M::Id)).testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(open.model.flags(open.model.index(0, M::SecondNameSound)).testFlag(Qt::ItemIsEditable));
    // A refused edit leaves no undo step behind, not even one without effect.
    EXPECT_EQ(open.document.undoStack().count(), 0);
    EXPECT_EQ(open.records(), threeRecords());
}

TEST(TableModel, AddsAndTheirUndoAreInsertedAndRemovedRows)
{
    OpenTable open(threeRecords());
    QSignalSpy inserted(&open.model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&open.model, &QAbstractItemModel::rowsRemoved);
        ASSERT_EQ(open.document.addRecord(u"2400"), 2400);
    ASSERT_EQ(inserted.count(), 1);
    // The signal's arguments are the parent, the first row and the last row. The new record goes
    // to the end, after rows 0 to 2.
    EXPECT_EQ(inserted.first().at(1).toInt(), 3);
    EXPECT_EQ(open.cell(3, M::Id), 2400);

    open.document.undoStack().undo();
    // The undo has to be announced as a removed row; a view that was not told would go on asking
    // for row 3.
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(open.model.rowCount(), 3);
    open.document.undoStack().redo();
    EXPECT_EQ(open.model.rowCount(), 4);
}

TEST(TableModel, AnImportIsOneStepAnnouncedAsRanges)
{
    OpenTable open(threeRecords());
    // An empty CSV cell leaves its field alone, so 4000 gets only a new first sound and 21 only a
    // new status. IDs 77 and 88 are not in the table and become new records. The CSV names 4000
    // before 21, the reverse of the table's order.
    const PatchPlan plan = planFor(open, "id,status,first_sound\r\n4000,,900\r\n21,club,\r\n77,0,5\r\n88,1,6\r\n");
    QSignalSpy changed(&open.model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&open.model, &QAbstractItemModel::rowsInserted);
    ASSERT_TRUE(open.document.applyPlan(plan));
    EXPECT_EQ(open.document.undoStack().count(), 1);
    // Both new records come in a single insertion, rows 3 to 4.
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.first().at(1).toInt(), 3);
    EXPECT_EQ(inserted.first().at(2).toInt(), 4);
    // One announcement covers both changed records, 0 and 2 (the others
    // are those of the marks, which name their roles).
    changed.removeIf([](const QList<QVariant> &signal) {
        // Argument 2 of dataChanged lists the roles; an empty list means that any of them may have
        // changed.
        return !signal.at(2).value<QList<int>>().isEmpty();
    });
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().at(0).toModelIndex().row(), 0);
    // The range runs from the first changed row to the last, so it takes in record 1, which did
    // not change.
    EXPECT_EQ(changed.first().at(1).toModelIndex().row(), 2);

    EXPECT_EQ(open.records()[0].Pole, 1);
    EXPECT_EQ(open.records()[2].FirstValue, 900);
    // The other-sounds ID follows the first sound in an import too, though the CSV has no column
    // for it.
    EXPECT_EQ(open.records()[2].ThreeValue, 900);
    EXPECT_EQ(open.records()[4].ID, 88);
    EXPECT_EQ(open.records()[4].FirstValue, 6);

    // One undo takes back the changed fields and the added records together.
    open.document.undoStack().undo();
    EXPECT_EQ(open.records(), threeRecords());
    EXPECT_FALSE(open.document.isModified());
    open.document.undoStack().redo();
    EXPECT_EQ(open.model.rowCount(), 5);
    EXPECT_EQ(open.records()[2].FirstValue, 900);

    // A plan without changes or additions is answered with false.
    EXPECT_FALSE(open.document.applyPlan(PatchPlan{}));
}

// The preview gives its plan up to be applied, rather than keep a second
// one beside the step: a view on it is told it lists nothing from then on.
TEST(TableModel, ThePreviewHandsItsPlanOver)
{
    OpenTable open(threeRecords());
    const PatchPlan plan = planFor(open, "id,first_sound\n118,900\n88,6\n");
    ImportPreviewModel preview(plan, open.records());
    // The preview has a row for each changed field and one for each added record.
    ASSERT_EQ(preview.rowCount(), int(plan.changes.size() + plan.added.size()));
    QSignalSpy reset(&preview, &QAbstractItemModel::modelReset);

    PatchPlan taken = preview.takePlan();
    // The preview was given plan without a move, so plan still holds what the preview started from
    // and can be compared with what it hands over.
    EXPECT_EQ(taken.changes, plan.changes);
    EXPECT_EQ(taken.added, plan.added);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(preview.rowCount(), 0);
    EXPECT_TRUE(preview.plan().empty());
    // From here on taken has been moved from and must not be read.
    ASSERT_TRUE(open.document.applyPlan(std::move(taken)));
    EXPECT_EQ(open.records()[1].ThreeValue, 900);
    EXPECT_EQ(open.records()[3].ID, 88);
}

TEST(TableModel, ChangedSinceOpenHoldsChangedThenAddedRecords)
{
    OpenTable open(threeRecords());
    EXPECT_TRUE(open.document.recordsChangedSinceOpen().empty());
    ASSERT_TRUE(open.edit(2, M::FirstSound, 7));
    // Record 0 is edited after record 2 and then set back to 1510. Its two steps stay on the undo
    // stack, so the list must come from comparing values, not from counting steps.
    ASSERT_TRUE(open.edit(0, M::FirstSound, 8));
    // Changed back by hand: no change.
    ASSERT_TRUE(open.edit(0, M::FirstSound, 1510));
    ASSERT_TRUE(open.document.applyPlan(planFor(open, "id,first_sound\n3000,4\n")));
    const std::vector<RelinkRecord> changed = open.document.recordsChangedSinceOpen();
    ASSERT_EQ(changed.size(), 2u);
    // The changed record comes before the added one although 3000 is the lower ID, so the list is
    // not sorted by ID.
    EXPECT_EQ(changed[0].ID, 4000);
    EXPECT_EQ(changed[0].FirstValue, 7);
    EXPECT_EQ(changed[1].ID, 3000);
    // Record 0's ThreeValue was 1510 from the start: the round trip left it equal.
    EXPECT_EQ(open.records()[0], threeRecords()[0]);
}

} // namespace
