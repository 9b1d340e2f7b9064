// The table's three marks and their tooltips, kept up to date by changes.
#include "OpenTable.h"

#include "RecordMarks.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

using M = RelinkTableModel;

unsigned marks(const OpenTable &open, int row)
{
    return open.cell(row, M::Id, M::MarksRole).toUInt();
}

TEST(Marks, EachMarkOnItsCellWithItsReason)
{
    // 21 twice; 4000 has no team name; sound 300 is shared by 9 and 118
    // (as first and second-name sound); 21 uses 50 twice, which is no
    // sharing with another team.
    OpenTable open({rec(21, 0, 50, 60, 50), rec(9, 0, 300, 1, 300), rec(21, 0, 50, 61, 50),
                    rec(4000, 1, 2, 3, 2), rec(118, 1, 4, 300, 4)});
    EXPECT_EQ(marks(open, 0), unsigned(RecordMarks::DuplicateId));
    EXPECT_EQ(marks(open, 2), unsigned(RecordMarks::DuplicateId));
    EXPECT_EQ(marks(open, 1), unsigned(RecordMarks::SharedFirstSound));
    EXPECT_EQ(marks(open, 3), unsigned(RecordMarks::UnknownId));
    EXPECT_EQ(marks(open, 4), unsigned(RecordMarks::SharedSecondSound));

    EXPECT_EQ(open.cell(0, M::Id, Qt::ToolTipRole).toString(), QStringLiteral("ID 21 has 2 records."));
    EXPECT_EQ(open.cell(3, M::Id, Qt::ToolTipRole).toString(), QStringLiteral("No team name gives ID 4000."));
    EXPECT_EQ(open.cell(1, M::FirstSound, Qt::ToolTipRole).toString(),
              QStringLiteral("Sound 300 is also used by the record of ID 118."));
    EXPECT_EQ(open.cell(4, M::SecondNameSound, Qt::ToolTipRole).toString(),
              QStringLiteral("Sound 300 is also used by the record of ID 9."));
    // Only marked cells say something, and have a colour, with text of
    // their own that reads on it whatever the theme's text colour.
    EXPECT_FALSE(open.cell(1, M::SecondNameSound, Qt::ToolTipRole).isValid());
    EXPECT_FALSE(open.cell(0, M::FirstSound, Qt::BackgroundRole).isValid());
    EXPECT_FALSE(open.cell(0, M::FirstSound, Qt::ForegroundRole).isValid());
    EXPECT_TRUE(open.cell(0, M::Id, Qt::BackgroundRole).isValid());
    EXPECT_EQ(open.cell(0, M::Id, Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
}

TEST(Marks, FollowEditsAddsAndUndo)
{
    OpenTable open({rec(21, 0, 50, 60, 50), rec(9, 0, 70, 80, 70)});
    EXPECT_EQ(marks(open, 0), 0u);
    QSignalSpy changed(&open.model, &QAbstractItemModel::dataChanged);
    ASSERT_TRUE(open.edit(1, M::FirstSound, 60));
    EXPECT_EQ(marks(open, 0), unsigned(RecordMarks::SharedSecondSound));
    // The other row's mark is announced too, not only the edited row.
    bool otherRowAnnounced = false;
    for (const QList<QVariant> &signal : changed)
        otherRowAnnounced |= signal.at(0).toModelIndex().row() == 0;
    EXPECT_TRUE(otherRowAnnounced);

        ASSERT_EQ(open.document.addRecord(u"21"), 21);
    EXPECT_TRUE(marks(open, 0) & RecordMarks::DuplicateId);
    open.document.undoStack().undo();
    open.document.undoStack().undo();
    EXPECT_EQ(marks(open, 0), 0u);
}

} // namespace
