// The table window as a spreadsheet user reaches for it: extended selection,
// copy and paste of cell blocks, Ctrl+F to the filter; and how wide it opens.
#include "TableTestSupport.h"

#include "ProgramSettings.h"
#include "RecordDelegate.h"
#include "RecordFilterModel.h"
#include "TableLayout.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

using M = RelinkTableModel;

// The window shown and in front, its table holding the focus.
void bringUp(TableFixture &t)
{
    // Focus and shortcuts work only in an active window, so it is shown and activated before the
    // table takes the focus. Without this, the hasFocus() check after Ctrl+F could not hold.
    t.window.show();
    QApplication::setActiveWindow(&t.window);
    t.window.view()->setFocus();
}

// The index belongs to the filter model, so `shownRow` counts rows as sorted and filtered, not as
// the table stores them. With no sort or filter set, the two agree.
QModelIndex cell(TableFixture &t, int shownRow, int column)
{
    return t.window.filterModel().index(shownRow, column);
}

void key(TableFixture &t, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(t.window.view(), key, modifiers);
}

} // namespace

// Copying takes the smallest rectangle around the selection: tabs between the cells, a newline
// after each row, and an empty cell where nothing is selected.
TEST(TableSpreadsheet, ShiftArrowsExtendAndCtrlCCopiesTheBlockAsShown)
{
    TableFixture t(tableRecords());
    bringUp(t);
    t.window.view()->setCurrentIndex(cell(t, 1, M::FirstSound));
    // Down takes in row 2 and Right the next column, so four cells in rows 1 and 2 are selected.
    key(t, Qt::Key_Down, Qt::ShiftModifier);
    key(t, Qt::Key_Right, Qt::ShiftModifier);
    key(t, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("30\t40\n7\t8\n"));

    // Ctrl+click adds a cell; the cells between stay empty.
    const QRect status = t.window.view()->visualRect(cell(t, 3, M::Status));
    // The click lands on Status in row 3, so the rectangle grows to three rows and three columns.
    // Rows 1 and 2 gain an empty first cell, and row 3 has only its status.
    QTest::mouseClick(t.window.view()->viewport(), Qt::LeftButton, Qt::ControlModifier, status.center());
    key(t, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("\t30\t40\n\t7\t8\nNationals\t\t\n"));

    // Whole rows come with their titles, in the order the sort shows.
    t.window.view()->sortByColumn(M::Id, Qt::AscendingOrder);
    key(t, Qt::Key_A, Qt::ControlModifier);
    key(t, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    // Six pieces: the titles, four records, and the empty piece that split() leaves after the last
    // newline.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], QStringLiteral("Position\tID\tTeam\tStatus\tFirst sound\tSecond-name sound\tOther-sounds ID"));
    // Position is the record's place in the table counted from 1, not its shown row: ID 5 sorts
    // first but stays at position 2.
    EXPECT_EQ(lines[1], QStringLiteral("2\t5\tENGLAND\tClub\t30\t40\t30"));
    EXPECT_EQ(lines[4], QStringLiteral("3\t4000\t\tClub (2)\t7\t8\t7"));
}

// The block is written from the current cell rightwards and downwards. A status may be given as
// its word or as its number, and a first sound also sets the other-sounds ID.
TEST(TableSpreadsheet, CtrlVPastesABlockAsOneUndoStep)
{
    TableFixture t(tableRecords());
    bringUp(t);
    t.window.view()->setCurrentIndex(cell(t, 1, M::Status));
    // The rows end in CR LF, and the CR must not become part of the last cell, or 41 and 80 would
    // not read as numbers.
    QGuiApplication::clipboard()->setText(QStringLiteral("Nationals\t31\t41\r\n1\t70\t80\r\n"));
    key(t, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(t.messages.shown.empty()) << t.messages.lastText().toStdString();
    // "Nationals" is stored as 0. The last value, 31, was not in the block: it follows the first
    // sound.
    EXPECT_EQ(t.records()[1], rec(5, 0, 31, 41, 31));
    EXPECT_EQ(t.records()[2], rec(4000, 1, 70, 80, 70));
    // Four cells and two derived values changed in each direction, yet one undo has to bring back
    // the records exactly.
    EXPECT_EQ(t.document.undoStack().count(), 1);
    t.document.undoStack().undo();
    EXPECT_EQ(t.records(), tableRecords());
}

// A paste is checked as a whole before it is written: in the first case 1, 2 and 3 are good
// values, but the bad fourth cell keeps them out too.
TEST(TableSpreadsheet, ARefusedPasteNamesItsCellAndChangesNothing)
{
    // Each block is pasted at the given shown row and column. The first case fails in its second
    // row and second column, hence the record of ID 5 and the second-name sound. A control
    // character is quoted as its code, and text like %1 must come through the message unreplaced.
    // The last case starts on a column that cannot be changed, yet reports the width, so the size
    // of the block is checked before its columns.
    const struct
    {
        int row;
        int column;
        const char *block;
        const char *message;
    } cases[] = {
        {0, M::FirstSound, "1\t2\n3\t12ab\n",
         "Nothing was pasted: \"12ab\" is not a whole number from -32768 to 32767 "
         "(Second-name sound of the record of ID 5)."},
        {0, M::FirstSound, "1\n\x1B[2J\n",
         "Nothing was pasted: \"\\x1B[2J\" is not a whole number from -32768 to 32767 "
         "(First sound of the record of ID 5)."},
        {0, M::FirstSound, "%1 %2 %L1\n",
         "Nothing was pasted: \"%1 %2 %L1\" is not a whole number from -32768 to 32767 "
         "(First sound of the record of ID 21)."},
        {0, M::Team, "x\t1\n", "Nothing was pasted: the block reaches the column \"Team\", which cannot be changed here."},
        {0, M::SecondNameSound, "1\t2\n",
         "Nothing was pasted: the block reaches the column \"Other-sounds ID\", which cannot be changed here."},
        {2, M::FirstSound, "1\n2\n3\n",
         "Nothing was pasted: the block is 3 rows high, but only 2 rows are shown from the current one on."},
        {0, M::OtherSoundsId, "1\t2\n",
         "Nothing was pasted: the block is 2 columns wide, but only 1 columns are shown from the current one on."},
    };
    for (const auto &entry : cases) {
        // A new fixture for each case, so that messages, records and undo steps start afresh.
        TableFixture t(tableRecords());
        bringUp(t);
        t.window.view()->setCurrentIndex(cell(t, entry.row, entry.column));
        QGuiApplication::clipboard()->setText(QString::fromUtf8(entry.block));
        key(t, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(t.messages.shown.size(), 1u) << entry.block;
        EXPECT_EQ(t.messages.lastText().toStdString(), entry.message);
        EXPECT_EQ(t.records(), tableRecords());
        EXPECT_EQ(t.document.undoStack().count(), 0);
    }
}

// A status copied from the table pastes back as it was; a cell of a
// megabyte is refused at once, quoting only its start.
TEST(TableSpreadsheet, WhatIsCopiedPastesBackAndAnOverLongCellIsQuotedByItsStart)
{
    TableFixture t(tableRecords());
    bringUp(t);
    t.window.view()->setCurrentIndex(cell(t, 2, M::Status));
    key(t, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Club (2)\n"));
    t.window.view()->setCurrentIndex(cell(t, 0, M::Status));
    // The text "Club (2)" has to give the stored 2 again, not the plain "Club".
    key(t, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(t.messages.shown.empty()) << t.messages.lastText().toStdString();
    EXPECT_EQ(t.records()[0].Pole, 2);

    // The current cell is still the status of row 0, so the 1 falls on the status and the 1048576
    // nines on the first sound, which the message names.
    QGuiApplication::clipboard()->setText(QStringLiteral("1\t") + QString(1 << 20, QLatin1Char('9')) + QStringLiteral("\n"));
    key(t, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    // Of the long cell only the first 32 characters are quoted, followed by an ellipsis.
    EXPECT_EQ(t.messages.lastText().toStdString(),
              "Nothing was pasted: the cell that starts \"" + std::string(32, '9')
                  + "…\" is too long to be a value (First sound of the record of ID 21).");
    // The one step is the earlier paste of the status; the refused block added none, although its
    // first cell was valid.
    EXPECT_EQ(t.document.undoStack().count(), 1);
}

TEST(TableSpreadsheet, CtrlFGoesToTheFilter)
{
    TableFixture t(tableRecords());
    bringUp(t);
    key(t, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(t.window.findChild<QLineEdit *>(QStringLiteral("filter"))->hasFocus());
}

// Every visible column as wide as its title and its widest content, the
// window as wide as the columns within the screen, and as the user left it
// the next time; no bold titles; a cut team name in full as a tooltip.
TEST(TableSpreadsheet, OpensWideEnoughAndAsLeft)
{
    // Widths and sizes kept from an earlier run would replace the computed ones, so the settings
    // start empty.
    programSettings()->clear();
    const QFontMetrics titles(QApplication::font());
    {
        // The inner block ends the first window's life before the second fixture is made, so the
        // second has only the settings to learn the layout from.
        TableFixture t(tableRecords());
        QTableView *view = t.window.view();
        for (int column = 0; column < M::FirstCarriedColumn; ++column) {
            const int title = titles.horizontalAdvance(t.model.headerData(column, Qt::Horizontal).toString());
            const int content = TableLayout::widestAdvance(TableLayout::widestTexts(column), view->fontMetrics());
            EXPECT_GE(view->columnWidth(column), title + TableLayout::TitleRoom) << column;
            EXPECT_GE(view->columnWidth(column), content + TableLayout::CellRoom) << column;
        }
        // A header that highlights its sections draws the titles of selected cells in bold, wider
        // than the font measured here.
        EXPECT_FALSE(view->horizontalHeader()->highlightSections());
        bringUp(t);
        EXPECT_EQ(t.window.width(), t.window.fittedWidth());

        // At 40 pixels "AUSTRIA" no longer fits its cell, which is the condition for the tooltip.
        view->setColumnWidth(M::Team, 40);
        const QRect team = view->visualRect(cell(t, 0, M::Team));
        // The tooltip event is sent by hand, so the test need not wait for the mouse to rest. It
        // carries the place both within the viewport and on the screen.
        QHelpEvent tip(QEvent::ToolTip, team.center(), view->viewport()->mapToGlobal(team.center()));
        QApplication::sendEvent(view->viewport(), &tip);
        EXPECT_EQ(QToolTip::text(), QStringLiteral("AUSTRIA"));
        t.window.resize(333, 222);
        t.window.close();
    }
    TableFixture again(tableRecords());
    bringUp(again);
    EXPECT_EQ(again.window.view()->columnWidth(M::Team), 40);
    EXPECT_EQ(again.window.size(), QSize(333, 222));
    // The narrow column and the small window must not reach the tests that run later.
    programSettings()->clear();
}

// The flag says whether the text is cut. A cut text comes first, then the mark on a line of its
// own; with neither, the tip is empty.
TEST(TableSpreadsheet, ACutCellShowsItsTextBeforeItsMark)
{
    EXPECT_EQ(RecordDelegate::cellTip("PSV", false, {}), QString());
    EXPECT_EQ(RecordDelegate::cellTip("PSV", true, {}), QStringLiteral("PSV"));
    EXPECT_EQ(RecordDelegate::cellTip("PSV", false, "ID 118 has 2 records."), QStringLiteral("ID 118 has 2 records."));
    EXPECT_EQ(RecordDelegate::cellTip("PSV", true, "ID 118 has 2 records."), QStringLiteral("PSV\nID 118 has 2 records."));
}
