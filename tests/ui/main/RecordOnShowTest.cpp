// The record on show is the one the window names: however a record comes to
// be shown, the team list selects the team whose name gives its ID, the ID
// list its entry, and the value boxes take edits for that record.
#include "TeamCatalogue.h"
#include "MainWindowTestSupport.h"
#include "ListBox.h"
#include "ProgramLook.h"
#include "RecordFilterModel.h"
#include "RelinkTableModel.h"
#include "TableWindow.h"
#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

// SCOTLAND stands twice, as in the built-in table; ALGERIA has no record,
// ID 999 no team.
QByteArray teams()
{
    return "AUSTRIA\r\nSCOTLAND\r\nENGLAND\r\nFRANCE\r\nSPAIN\r\nALGERIA\r\nSCOTLAND\r\n";
}

std::vector<RelinkRecord> records()
{
    return {record(5, 0, 1421, 2614, 1421), record(8, 0, 1400, 2600, 1400),
            record(7, 1, 1300, 2500, 1300), record(21, 0, 1200, 2400, 1200),
            record(3, 0, 1100, 2300, 1100), record(999, 1, 900, 901, 900)};
}

struct Window
{
    explicit Window(const TestProgramFolder &folder) : window(folder.appDir())
    {
        List1 = window.findChild<QListView *>("List1");
        List2 = window.findChild<ListBox *>("List2");
        firstSound = window.findChild<QLineEdit *>("txt(1)");
        ID_txt = window.findChild<QLineEdit *>("ID_txt");
    }
    void trigger(const char *action) { window.findChild<QAction *>(action)->trigger(); }
    void type(const QString &typed)
    {
        firstSound->setFocus();
        firstSound->selectAll();
        QTest::keyClicks(firstSound, typed);
    }
    // The ID of the record on show, and the team list's selected entry.
    QString shownId() const { return selectedText(List1); }
    QString team() const { return List2->Text(); }
    int teamRow() const { return List2->ListIndex(); }

    frmMain window;
    QListView *List1 = nullptr;
    ListBox *List2 = nullptr;
    QLineEdit *firstSound = nullptr;
    QLineEdit *ID_txt = nullptr;
};

} // namespace

class RecordOnShowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ProgramLook::apply(); }

    // The way from the report: a team picked, an edit, another team, undo.
    // The record undo shows is ENGLAND's, so ENGLAND is the team selected,
    // and the next edit lands where the window says.
    void undoShowsTheTeamOfItsRecord()
    {
        FakeServices services;
        TestProgramFolder folder(teams());
        Window w(folder);
        const QString file = folder.makeUserFile("relink.bin", records());
        services.chooser.answers.push_back(file);
        w.trigger("MnuFileOpen");

        clickEntry(w.List2, "ENGLAND");
        w.type("1999");
        clickEntry(w.List2, "FRANCE");
        QCOMPARE(w.shownId(), QStringLiteral("8"));
        w.trigger("MnuUndo");
        QCOMPARE(w.shownId(), QStringLiteral("5"));
        QCOMPARE(w.firstSound->text(), QStringLiteral("1421"));
        QCOMPARE(w.team(), QStringLiteral("ENGLAND"));
        QVERIFY(w.firstSound->isEnabled());
        w.type("1777");
        w.trigger("MnuRedo"); // nothing to redo after a new edit
        w.trigger("MnuSaveFile");
        const std::vector<RelinkRecord> saved = decodeTable(folder.expand(file));
        QCOMPARE(saved.at(0).FirstValue, std::int16_t(1777)); // ENGLAND
        QCOMPARE(saved.at(1), records().at(1));               // FRANCE as it was
    }

    // Each way of showing a record, read back: which team is selected, and
    // that the boxes take edits. Selecting the team from code is no click:
    // the team list's handling does not run again.
    void everyWayOfShowingARecordNamesItsTeam()
    {
        FakeServices services;
        TestProgramFolder folder(teams());
        Window w(folder);
        w.window.document().openRecords(records(), QStringLiteral("relink.bin"));
        Addteam(w.window.teamLists());
        QSignalSpy teamClicks(w.List2, &ListBox::Click);

        const auto check = [&](const char *way, const QString &id, const QString &team) {
            QVERIFY2(w.shownId() == id, way);
            QVERIFY2(w.team() == team, qPrintable(QStringLiteral("%1: %2").arg(way, w.team())));
            QVERIFY2(w.firstSound->isEnabled(), way);
            if (!team.isEmpty()) {
                const QRect entry = w.List2->visualItemRect(w.List2->item(w.teamRow()));
                QVERIFY2(w.List2->viewport()->rect().intersects(entry), way);
            }
        };

        // Before any team was picked: an ID-list click, the keys, a record
        // with no team name.
        clickEntry(w.List1, "8");
        check("ID list click", "8", "FRANCE");
        w.List1->setFocus();
        QTest::keyClick(w.List1, Qt::Key_Up);
        check("ID list key", "5", "ENGLAND");
        clickEntry(w.List1, "999");
        check("a record no team names", "999", QString());
        QCOMPARE(teamClicks.count(), 0);

        // The search box selects a team, which shows its record.
        auto *search = w.window.findChild<QLineEdit *>("txtSearch");
        search->setText("SPA");
        check("search", "7", "SPAIN");

        // The table window's Return and double-click.
        w.trigger("MnuTable");
        QTableView *view = w.window.tableWindow()->view();
        const auto tableRowOf = [&](int tableRow) {
            return w.window.tableWindow()->filterModel().index(tableRow, RelinkTableModel::Id);
        };
        view->setCurrentIndex(tableRowOf(3));
        QTest::keyClick(view, Qt::Key_Return);
        check("table window Return", "21", "AUSTRIA");
        // A click, then the double-click the system makes of the second one.
        const QPoint cell = view->visualRect(tableRowOf(1)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell);
        QMouseEvent twice(QEvent::MouseButtonDblClick, cell, view->viewport()->mapToGlobal(cell),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &twice);
        check("table window double-click", "8", "FRANCE");

        // A name that stands twice: the one the user picked stays selected;
        // a record shown otherwise selects the first from the top.
        const int lastRow = w.List2->count() - 1;
        w.List2->setListIndex(lastRow);
        QCOMPARE(w.shownId(), QStringLiteral("3"));
        QCOMPARE(w.teamRow(), lastRow);
        clickEntry(w.List1, "21");
        clickEntry(w.List1, "3");
        QCOMPARE(w.teamRow(), 1);
    }

    // A team without a record invites its ID into the new-ID box; the record
    // added for it is then found by its team like any other.
    void anAddedRecordIsFoundByItsTeam()
    {
        FakeServices services;
        TestProgramFolder folder(teams());
        Window w(folder);
        w.window.document().openRecords(records(), QStringLiteral("relink.bin"));
        Addteam(w.window.teamLists());

        clickEntry(w.List2, "ALGERIA");
        QCOMPARE(w.shownId(), QString());
        QVERIFY(!w.firstSound->isEnabled());
        QCOMPARE(w.ID_txt->text(), QStringLiteral("1040"));
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QTest::mouseClick(w.window.findChild<QWidget *>("cmd_Add"), Qt::LeftButton);
        QCOMPARE(w.shownId(), QStringLiteral("1040New ID"));
        QCOMPARE(w.team(), QStringLiteral("ALGERIA"));

        clickEntry(w.List2, "AUSTRIA");
        clickEntry(w.List2, "ALGERIA");
        QCOMPARE(w.shownId(), QStringLiteral("1040New ID"));
        QVERIFY(w.firstSound->isEnabled());
        w.type("1234");
        QCOMPARE(w.window.table().Records().back().FirstValue, std::int16_t(1234));
    }

    // A second record of an ID is added only when the user says so; the
    // first of an ID needs no word.
    void aSecondRecordOfAnIdIsAskedAbout()
    {
        FakeServices services;
        TestProgramFolder folder(teams());
        Window w(folder);
        w.window.document().openRecords(records(), QStringLiteral("relink.bin"));
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        const std::size_t count = w.window.table().Records().size();
        const std::int16_t taken = w.window.table().Records().front().ID;
        const struct
        {
            const char *what;
            std::int16_t id;
            std::optional<Answer> answer; // none: nothing is asked
            std::size_t added;
        } cases[] = {
            {"a new ID", 1040, {}, 1},
            {"an ID with a record, declined", taken, Answer::No, 0},
            {"an ID with a record, agreed to", taken, Answer::Yes, 1},
        };
        std::size_t expected = count;
        for (const auto &c : cases) {
            const std::size_t asked = services.messages.asked.size();
            if (c.answer)
                services.messages.answers.push_back(*c.answer);
            w.ID_txt->setText(QString::number(c.id));
            QTest::mouseClick(w.window.findChild<QWidget *>("cmd_Add"), Qt::LeftButton);
            expected += c.added;
            QVERIFY2(w.window.table().Records().size() == expected, c.what);
            QVERIFY2(services.messages.asked.size() == asked + (c.answer ? 1 : 0), c.what);
            if (c.answer)
                QCOMPARE(services.messages.asked.back().text,
                         QStringLiteral("ID %1 already has a record. Add another?").arg(c.id));
        }
    }
};

QTEST_MAIN(RecordOnShowTest)
#include "RecordOnShowTest.moc"
