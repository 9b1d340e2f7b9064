// The table window: what it shows and counts, the filter box, the carried
// fields on request, edits in place with undo, and the way back to the main
// window.
#include "TableTestSupport.h"

#include "ScreenFit.h"

#include "RecordFilterModel.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTableView>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

using M = RelinkTableModel;

// The label is found by its object name, so renaming it in the window breaks each test that reads
// the count.
QString countText(const TableFixture &t)
{
    return t.window.findChild<QLabel *>(QStringLiteral("count"))->text();
}

// Opens the editor of `column` on table row `row`, as F2 does.
QWidget *startEdit(TableFixture &t, int row, int column)
{
    // `row` is a place in the table, while the view needs the shown one. Sorted by descending ID,
    // table row 1 (ID 5, the lowest of four) is shown in row 3.
    const QModelIndex index = t.window.filterModel().index(t.window.filterModel().proxyRow(row), column);
    t.window.view()->setCurrentIndex(index);
    t.window.view()->edit(index);
    return QApplication::focusWidget() ? QApplication::focusWidget()
                                       : t.window.view()->indexWidget(index);
}

// The delegate commits after the key, once events are processed.
void press(QWidget *editor, Qt::Key key)
{
    // Processing the events lets the queued commit reach the document. It does not deliver
    // deferred deletions, so these are sent separately; otherwise a closed editor could still be
    // found by the next editorOf().
    QTest::keyClick(editor, key);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Open editors are children of the view's viewport. The result is null when none of that type is
// open, which the tests check before using it.
template <class Editor>
Editor *editorOf(TableFixture &t)
{
    const QList<Editor *> editors = t.window.view()->viewport()->findChildren<Editor *>();
    return editors.isEmpty() ? nullptr : editors.constFirst();
}

// The label gives the rows left by the filter and then all the records. Both numbers have to
// follow the typing, an added record and a new Open.
TEST(TableWindow, ShowsAndCountsTheRecordsTheFilterLeaves)
{
    TableFixture t(tableRecords());
    t.window.show();
    EXPECT_EQ(countText(t), QStringLiteral("4 of 4 records shown"));
    EXPECT_FALSE(t.window.view()->isColumnHidden(M::OtherSoundsId));
    EXPECT_TRUE(t.window.view()->isColumnHidden(M::Pole3));

    QTest::keyClicks(t.window.findChild<QLineEdit *>(QStringLiteral("filter")), QStringLiteral("Austr"));
    EXPECT_EQ(countText(t), QStringLiteral("1 of 4 records shown"));
        ASSERT_EQ(t.document.addRecord(u"2400"), 2400);
    // The new record, ID 2400, does not match "Austr": the total rises to 5 while the shown count
    // stays 1.
    EXPECT_EQ(countText(t), QStringLiteral("1 of 5 records shown"));

    // A carried field on request, from the Columns menu.
    auto *columns = t.window.findChild<QMenu *>(QStringLiteral("columnsMenu"));
    for (QAction *action : columns->actions()) {
        // A menu may put an & into its texts for the keyboard mnemonic, so it is removed before
        // comparing.
        if (QString(action->text()).remove(QLatin1Char('&')) == QStringLiteral("Field 3"))
            action->trigger();
    }
    EXPECT_FALSE(t.window.view()->isColumnHidden(M::Pole3));
    // The filter still stands, so shown row 0 is the one record matching "Austr".
    EXPECT_EQ(t.window.view()->model()->index(0, M::Pole3).data(), -21);

    // A new Open: everything again.
    t.document.openRecords({rec(1, 0, 1, 1, 1)}, QStringLiteral("other.bin"));
    // The filter text outlives the new Open: "Austr" does not match the single record of ID 1, so
    // none is shown.
    EXPECT_EQ(countText(t), QStringLiteral("0 of 1 records shown"));
}

TEST(TableWindow, ASoundEditedInPlaceIsOneUndoStep)
{
    TableFixture t(tableRecords());
    t.window.show();
    // The sort makes shown and table rows differ, so an edit written to the wrong one would be
    // noticed.
    t.window.view()->sortByColumn(M::Id, Qt::DescendingOrder);
    startEdit(t, 1, M::FirstSound);
    auto *editor = editorOf<QLineEdit>(t);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("17x00"));
    EXPECT_EQ(editor->text(), QStringLiteral("1700")); // the letter was refused
    press(editor, Qt::Key_Return);
    // Both fields change with one edit, since the other-sounds ID follows the first sound, and
    // both belong to the same undo step.
    EXPECT_EQ(t.records()[1].FirstValue, 1700);
    EXPECT_EQ(t.records()[1].ThreeValue, 1700);
    EXPECT_EQ(t.document.undoStack().count(), 1);

    // An incomplete number is not written.
    startEdit(t, 1, M::SecondNameSound);
    editor = editorOf<QLineEdit>(t);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    // A lone minus could still become a number, so the editor accepts the key, but Return must not
    // store it: the value stays 40.
    QTest::keyClicks(editor, QStringLiteral("-"));
    press(editor, Qt::Key_Return);
    EXPECT_EQ(t.records()[1].TwoValue, 40);
    EXPECT_EQ(t.document.undoStack().count(), 1);

    t.document.undoStack().undo();
    EXPECT_EQ(t.records(), tableRecords());
}

// The record in row 2 stores status 2, which the box offers as an entry of its own beside the
// words. Confirming it unchanged must neither turn it into another number nor add an undo step.
TEST(TableWindow, TheStatusEditorOffersTheWordsAndKeepsAStoredNumber)
{
    TableFixture t(tableRecords());
    t.window.show();
    startEdit(t, 2, M::Status);
    auto *box = editorOf<QComboBox>(t);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->currentText(), QStringLiteral("Club (2)"));
    press(box, Qt::Key_Return);
    EXPECT_EQ(t.records()[2].Pole, 2);
    EXPECT_EQ(t.document.undoStack().count(), 0);

    startEdit(t, 2, M::Status);
    box = editorOf<QComboBox>(t);
    ASSERT_NE(box, nullptr);
    // The entry is looked up by its text, so the test does not depend on the order of the list.
    box->setCurrentIndex(box->findText(QStringLiteral("Nationals")));
    press(box, Qt::Key_Return);
    EXPECT_EQ(t.records()[2].Pole, 0);
    EXPECT_EQ(t.document.undoStack().count(), 1);
}

// The signal carries the record's table row, which the sort does not change, not the row where it
// is shown.
TEST(TableWindow, ReturnAndDoubleClickNameTheRecordForTheMainWindow)
{
    TableFixture t(tableRecords());
    t.window.show();
    QApplication::setActiveWindow(&t.window);
    t.window.view()->setFocus();
    QSignalSpy activated(&t.window, &TableWindow::recordActivated);
    t.window.view()->sortByColumn(M::Id, Qt::AscendingOrder);
    // Lowest ID first: 5, on table row 1.
    t.window.view()->setCurrentIndex(t.window.filterModel().index(0, M::Team));
    QTest::keyClick(t.window.view(), Qt::Key_Return);
    ASSERT_EQ(activated.count(), 1);
    // Taking the signal out empties the spy, so the next count of 1 belongs to the double-click
    // alone.
    EXPECT_EQ(activated.takeFirst().at(0).toInt(), 1);

    // Shown row 3 is the last in ascending order: ID 4000, which is table row 2.
    const QRect cell = t.window.view()->visualRect(t.window.filterModel().index(3, M::Team));
    // A click, then the double-click the system makes of the second one.
    QWidget *viewport = t.window.view()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, cell.center());
    QMouseEvent twice(QEvent::MouseButtonDblClick, cell.center(), viewport->mapToGlobal(cell.center()),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &twice);
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.takeFirst().at(0).toInt(), 2); // ID 4000
    EXPECT_EQ(t.document.undoStack().count(), 0);       // no edit was started
}

TEST(TableWindow, ShowRecordSelectsItsRowUnlessTheFilterHidesIt)
{
    TableFixture t(tableRecords());
    t.window.show();
    t.window.view()->sortByColumn(M::Id, Qt::DescendingOrder);
    t.window.showRecord(0);
    const QModelIndexList selected = t.window.view()->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    // Record 0 is not in the same place after the sort, so the selected row is mapped back to the
    // table before comparing.
    EXPECT_EQ(t.window.filterModel().tableRow(selected.first().row()), 0);

    // "england" leaves only the record of ID 5. Asking for record 0 must then leave no row
    // selected, rather than a neighbour or the earlier choice.
    t.window.filterModel().setFilterText(QStringLiteral("england"));
    t.window.showRecord(0);
    EXPECT_TRUE(t.window.view()->selectionModel()->selectedRows().isEmpty());
}

} // namespace

// A window opens within the screen's available area: no larger than it,
// and moved inside it.
TEST(ScreenFit, AFrameIsCappedToTheAvailableAreaAndMovedInside)
{
    // The size is capped first, then the place is moved. The frame of 1588 by 1407 becomes 1280 by
    // 760, which fits only at 0, 0. The one at y 500 with height 600 would end at 1100, so it
    // moves up to 760 - 600 = 160. A left edge of -300 moves to 0, with y unchanged.
    const QRect available(0, 0, 1280, 760);
    const struct
    {
        const char *what;
        QRect frame;
        QRect fitted;
    } cases[] = {
        {"inside stays", QRect(100, 50, 800, 600), QRect(100, 50, 800, 600)},
        {"too tall, its bottom off the screen", QRect(300, 208, 1588, 1407), QRect(0, 0, 1280, 760)},
        {"below the area", QRect(100, 500, 800, 600), QRect(100, 160, 800, 600)},
        {"left of the area", QRect(-300, 10, 800, 600), QRect(0, 10, 800, 600)},
    };
    for (const auto &c : cases) {
        // Names the case in a failure, as all of them share one check.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fitWithin(c.frame, available), c.fitted);
    }
}

TEST(TableWindow, OpensWithinTheScreen)
{
    TableFixture t(tableRecords());
    t.window.show();
    // The window system may add its frame only once the window is on the screen, and the check
    // below measures the window with that frame.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t.window));
    const QRect available = t.window.screen()->availableGeometry();
    EXPECT_TRUE(available.contains(t.window.frameGeometry()))
        << t.window.frameGeometry().height() << " in " << available.height();
}
