// The table window and the import's preview without a mouse: Tab follows
// the reading order, and every control shows when it has the focus, a table
// with no cell current included.
#include "TableTestSupport.h"

#include "ImportPreviewDialog.h"
#include "KeyboardChecks.h"

#include <QDialogButtonBox>
#include <QStyleFactory>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

PatchPlan plan()
{
    PatchPlan plan;
    plan.changes.push_back({0, PlannedField::FirstSound, 1510, 1600});
    plan.added.push_back(rec(77, 1, 1, 2, 1));
    return plan;
}

// In the classic style the program draws its windows in.
void showActive(QWidget &window)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

TEST(TableKeyboard, TabGoesFromTheFilterToTheTable)
{
    TableFixture t(tableRecords());
    showActive(t.window);
    EXPECT_EQ(tabOrder(t.window.findChild<QLineEdit *>(QStringLiteral("filter"))).join(u' ').toStdString(),
              "filter table");
}

TEST(TableKeyboard, EveryControlShowsTheFocusAlsoWithNoCellCurrent)
{
    TableFixture t(tableRecords());
    showActive(t.window);
    // No cell current, as after the filter has left none.
    t.window.view()->setCurrentIndex(QModelIndex());
    EXPECT_EQ(focusNotShown(t.window).join(u',').toStdString(), "");
    // With nothing in the table at all.
    t.window.findChild<QLineEdit *>(QStringLiteral("filter"))->setText(QStringLiteral("no such team"));
    ASSERT_EQ(t.window.view()->model()->rowCount(), 0);
    EXPECT_EQ(focusNotShown(t.window).join(u',').toStdString(), "");
}

TEST(TableKeyboard, ThePreviewReadsFromItsSummaryToItsButtons)
{
    TableFixture t(tableRecords());
    auto *preview = new ImportPreviewDialog(&t.window, QStringLiteral("sheet.csv"), plan(), t.records());
    showActive(*preview);
    auto *buttons = preview->findChild<QDialogButtonBox *>();
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("import"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
    EXPECT_EQ(tabOrder(preview->findChild<QWidget *>(QStringLiteral("summary"))).join(u' ').toStdString(),
              "summary changes import cancel");
    preview->changesView()->setCurrentIndex(QModelIndex());
    EXPECT_EQ(focusNotShown(*preview).join(u',').toStdString(), "");
    preview->close();
}

} // namespace
