// The ID list as a view of the table model: the Click rule the window's
// handlers rely on, the team list's search by ID text, and the table window
// and CSV commands reached from the main window, in step with it.
#include "MainWindowTestSupport.h"

#include "RecordFilterModel.h"
#include "RelinkTableModel.h"
#include "TableWindow.h"
#include "frmMain.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

const std::vector<RelinkRecord> Records{record(7, 0, 1100, 1200, 1100), record(21, 1, 1500, 1600, 1500),
                                        record(5, 2, 1400, 1450, 1999), record(21, 0, 1700, 1750, 1700)};

struct Window
{
    explicit Window(const TestProgramFolder &folder) : window(folder.appDir())
    {
        List1 = window.findChild<IdListView *>("List1");
        window.document().openRecords(Records, QStringLiteral("relink.bin"));
        window.show();
    }
    void clickAt(int row, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseClick(List1->viewport(), button, keys, List1->visualRect(entryAt(List1, row)).center());
    }
    QLineEdit *box(int i) const { return window.findChild<QLineEdit *>(QStringLiteral("txt(%1)").arg(i)); }

    frmMain window;
    IdListView *List1 = nullptr;
};

} // namespace

class IdListViewTest : public QObject
{
    Q_OBJECT

private slots:
    void clickRule_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("selected"); // row; -1 none
        // c<row>: a user's click; C: Ctrl+click; r: a right click; d: the
        // Down key; s<row>: a selection by code; n: a new table.
        QTest::newRow("a click") << "c1" << 1 << 1;
        QTest::newRow("the selected entry again") << "c1 c1" << 2 << 1;
        QTest::newRow("Ctrl+click does not deselect") << "c1 C1" << 2 << 1;
        QTest::newRow("the right button selects nothing") << "r1" << 0 << -1;
        QTest::newRow("a keyboard step") << "c1 d" << 2 << 2;
        QTest::newRow("code selects the same row twice") << "s2 s2" << 2 << 2;
        QTest::newRow("code selects none") << "s2 s-1" << 2 << -1;
        QTest::newRow("a new table is no click") << "s2 n" << 1 << -1;
    }

    void clickRule()
    {
        QFETCH(QString, steps);
        QFETCH(int, clicks);
        QFETCH(int, selected);
        TestProgramFolder folder;
        Window w(folder);
        QSignalSpy spy(w.List1, &IdListView::Click);
        for (const QString &step : steps.split(QLatin1Char(' '))) {
            const int row = step.mid(1).toInt();
            switch (step.at(0).toLatin1()) {
            case 'c': w.clickAt(row); break;
            case 'C': w.clickAt(row, Qt::LeftButton, Qt::ControlModifier); break;
            case 'r': w.clickAt(row, Qt::RightButton); break;
            case 'd': QTest::keyClick(w.List1, Qt::Key_Down); break;
            case 's': w.List1->setListIndex(row); break;
            case 'n': w.window.document().openRecords(Records, QStringLiteral("again.bin")); break;
            }
        }
        QCOMPARE(spy.count(), clicks);
        QCOMPARE(w.List1->ListIndex(), selected);
        // The entry on show is the selected one.
        if (selected >= 0)
            QCOMPARE(w.box(1)->text(), QString::number(Records[std::size_t(selected)].FirstValue));
    }

    // The team list's pick finds the first record of the ID: an ID standing
    // twice gives the first, an added record is found as an opened one is.
    void searchByIdText()
    {
        TestProgramFolder folder;
        Window w(folder);
        w.window.teamLists().selectIdText(u"21");
        QCOMPARE(w.List1->ListIndex(), 1);
        w.window.findChild<QLineEdit *>("ID_txt")->setText(QStringLiteral("99"));
        QCOMPARE(w.window.document().addRecord(u"99"), std::int16_t(99));
        QCOMPARE(entries(w.List1).last(), QStringLiteral("99New ID"));
        w.List1->setListIndex(0);
        for (const std::u16string text : {u"021", u"99New ID", u""})
            w.window.teamLists().selectIdText(text);
        QCOMPARE(w.List1->ListIndex(), 0);
        w.window.teamLists().selectIdText(u"99");
        QCOMPARE(w.List1->ListIndex(), entries(w.List1).size() - 1);
    }

    void tableWindowKeepsInStep()
    {
        FakeServices services;
        TestProgramFolder folder;
        Window w(folder);
        auto *entry = w.window.findChild<QAction *>("MnuTable");
        QVERIFY(entry);
        QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
        entry->trigger();
        TableWindow *table = w.window.tableWindow();
        QVERIFY(table && table->isVisible() && !table->isModal());
        QVERIFY(w.window.isEnabled());

        // Main window to table: the record on show is selected there.
        table->view()->sortByColumn(RelinkTableModel::Id, Qt::AscendingOrder);
        w.clickAt(2);
        const QModelIndexList rows = table->view()->selectionModel()->selectedRows();
        QCOMPARE(rows.size(), qsizetype(1));
        QCOMPARE(table->filterModel().tableRow(rows.first().row()), 2);

        // Table to main window: Return shows the record there.
        table->view()->setCurrentIndex(table->filterModel().index(3, RelinkTableModel::Team)); // 21, row 3
        QApplication::setActiveWindow(table);
        table->view()->setFocus();
        QTest::keyClick(table->view(), Qt::Key_Return);
        QCOMPARE(w.List1->ListIndex(), 3);
        QCOMPARE(w.box(1)->text(), QStringLiteral("1700"));

        // An edit in the table is on show in the main window at once.
        QVERIFY(w.window.tableModel().setData(w.window.tableModel().index(3, RelinkTableModel::FirstSound), 42));
        QCOMPARE(w.box(1)->text(), QStringLiteral("42"));
        QCOMPARE(w.box(3)->text(), QStringLiteral("42"));
        // And one in the main window in the table.
        w.box(2)->setText(QStringLiteral("77"));
        QCOMPARE(w.window.tableModel().index(3, RelinkTableModel::SecondNameSound).data().toInt(), 77);

        // Closing the main window closes the table window too.
        services.messages.answers.push_back(Answer::Discard);
        w.window.close();
        QVERIFY(!table->isVisible());
    }

    // An import, its undo and redo: the record on show shows its new values,
    // and an added record on show goes with its undo.
    void importKeepsTheRecordOnShow()
    {
        FakeServices services;
        TestProgramFolder folder;
        Window w(folder);
        const QString csv = folder.userFile(QStringLiteral("patch.csv"));
        QVERIFY(writeAll(csv, "id,first_sound\r\n7,42\r\n3000,5\r\n"));
        services.chooser.answers.push_back(csv);
        w.clickAt(0);
        w.window.findChild<QAction *>("MnuImportCsv")->trigger();
        auto *preview = w.window.findChild<QDialog *>("importPreview");
        QVERIFY(preview);
        preview->accept();
        QCOMPARE(w.box(1)->text(), QStringLiteral("42"));
        QCOMPARE(entries(w.List1).last(), QStringLiteral("3000New ID"));
        w.window.document().undoStack().undo();
        QCOMPARE(w.box(1)->text(), QStringLiteral("1100"));

        w.window.document().undoStack().redo();
        w.List1->setListIndex(4);
        QCOMPARE(w.box(1)->text(), QStringLiteral("5"));
        w.window.document().undoStack().undo();
        QCOMPARE(w.List1->ListIndex(), -1);
        QVERIFY(w.box(1)->text().isEmpty());
        QVERIFY2(services.messages.shown.empty(), qPrintable(services.messages.lastText()));
    }

    // However the list is scrolled (to an entry chosen below or above, by
    // page, by a drag of the bar to anywhere), a whole entry stands on top
    // and the chosen one is whole in view, as in a list that scrolls by
    // entries.
    void scrollsByWholeEntries()
    {
        FakeServices services;
        TestProgramFolder folder;
        frmMain window(folder.appDir());
        std::vector<RelinkRecord> many;
        for (int i = 0; i < 2000; ++i)
            many.push_back(record(std::int16_t(i + 1), 0, std::int16_t(i), 0, std::int16_t(i)));
        window.document().openRecords(many, QStringLiteral("relink.bin"));
        window.show();
        auto *list = window.findChild<IdListView *>("List1");
        QScrollBar *bar = list->verticalScrollBar();
        const auto topIsWhole = [list] {
            return list->visualRect(list->indexAt(QPoint(1, 1))).top() == 0;
        };
        for (const int row : {1500, 3, 1999, 700, 701, 0}) {
            list->setListIndex(row);
            list->scrollTo(list->currentIndex());
            QVERIFY2(topIsWhole(), qPrintable(QStringLiteral("row %1").arg(row)));
            QVERIFY(list->viewport()->rect().contains(list->visualRect(list->currentIndex())));
        }
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QVERIFY(topIsWhole());
        for (const int value : {bar->maximum() / 3 + 1, bar->maximum() - 1, bar->maximum()}) {
            bar->setValue(value);
            QVERIFY2(topIsWhole(), qPrintable(QStringLiteral("value %1").arg(value)));
        }
        // At the end, the last entry is whole too.
        QVERIFY(list->viewport()->rect().contains(list->visualRect(entryAt(list, 1999))));
    }

    // The CSV commands stand in the menu after the existing entries' order,
    // ahead of Quit, and need an open table.
    void csvCommandsInTheMenu()
    {
        FakeServices services;
        TestProgramFolder folder;
        frmMain window(folder.appDir());
        QStringList names;
        for (QAction *entry : window.findChild<QMenu *>("Menu")->actions()) {
            if (!entry->objectName().isEmpty())
                names.append(entry->objectName());
        }
        QCOMPARE(names, (QStringList{"MnuFileOpen", "MnuSaveFile", "MnuUndo", "MnuRedo", "MnuTable",
                                     "MnuExportCsv", "MnuExportChangesCsv", "MnuImportCsv", "MnuMergeMods", "mnuQuit",
                                     "MnuCommentaryFolder"}));
        auto *exportAll = window.findChild<QAction *>("MnuExportCsv");
        QVERIFY(!exportAll->isEnabled());
        window.document().openRecords(Records, QStringLiteral("relink.bin"));
        QVERIFY(exportAll->isEnabled());
        const QString csv = folder.userFile(QStringLiteral("all.csv"));
        services.chooser.answers.push_back(csv);
        exportAll->trigger();
        QVERIFY2(services.messages.shown.empty(), qPrintable(services.messages.lastText()));
        QVERIFY(readAll(csv).startsWith("id,team,status,first_sound,second_name_sound,other_sounds_id\r\n7,"));
    }
};

QTEST_MAIN(IdListViewTest)
#include "IdListViewTest.moc"
