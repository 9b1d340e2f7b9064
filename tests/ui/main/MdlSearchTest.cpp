// The search box and its general routines, and the list's click rule that
// the window's handlers rely on.
#include "MainWindowTestSupport.h"

#include "ListBox.h"
#include "MdlSearch.h"
#include "ProgramLook.h"
#include "frmMain.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

// The order is part of the test data. The rows expected in findString_data are positions in this
// list, counted from 0, and two pairs share a beginning: ARGENTINA before ARSENAL FC, and SPORTING
// GIJON before SPORTING. The window test reads defaultTeams() instead, where ENGLAND sits at row 1
// and moves the later names down by one.
const QStringList Teams{"AUSTRIA", "ARGENTINA", "ARSENAL FC", "SPORTING GIJON", "SPORTING"};

void fill(QListWidget &list, const QStringList &entries)
{
    list.clear();
    list.addItems(entries);
}

int selectedRow(const QListWidget &list)
{
    return MdlSearch::Selected_Row(list);
}

// Sends a press or a release on its own, with the auto-repeat flag that QTest's key functions do
// not offer. sendEvent() delivers before it returns, so the event can live on the stack.
void sendKey(QWidget *target, QEvent::Type type, int key, bool autoRepeat)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(target, &event);
}

} // namespace

// Goes from the parts to the whole: the first two tests call the search routines on bare widgets,
// the third pins down when the list emits Click, and the last follows a key from the search box
// through the team list to the ID list and the sound box. Each _data slot supplies the rows for
// the test of the same name.
class MdlSearchTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ProgramLook::apply(); }

    // The match is by prefix, ignores case and takes the lowest row; -1 means none. Empty text
    // counts as no match, although every name begins with it, and a trailing space is not trimmed,
    // so "AUSTRIA " finds nothing.
    void findString_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("row");
        QTest::newRow("first of two matches") << "ar" << 1;
        QTest::newRow("capitals") << "ARS" << 2;
        QTest::newRow("whole name") << "austria" << 0;
        QTest::newRow("earlier entry wins") << "SPORTING" << 3;
        QTest::newRow("no match") << "zz" << -1;
        QTest::newRow("not a prefix") << "GIJON" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("longer than any") << "AUSTRIA " << -1;
    }
    void findString()
    {
        QFETCH(QString, typed);
        QFETCH(int, row);
        QListWidget list;
        fill(list, Teams);
        QCOMPARE(MdlSearch::Find_String(list, typed), row);
    }

    // Direction 1 is up and 2 is down; another value changes nothing. Down treats "none selected"
    // like row 0 and so lands on row 1, which a list of one does not have. At either end the
    // selection stays, but the box still receives the entry's name. "typed" in boxAfter means that
    // the box was left alone.
    void stepSelection_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("selectedAfter");
        QTest::addColumn<QString>("boxAfter");
        const QStringList three{"A", "B", "C"};
        QTest::newRow("up") << three << 2 << 1 << 1 << "B";
        QTest::newRow("down") << three << 0 << 2 << 1 << "B";
        QTest::newRow("up on the first") << three << 0 << 1 << 0 << "A";
        QTest::newRow("down on the last") << three << 2 << 2 << 2 << "C";
        QTest::newRow("up with none selected") << three << -1 << 1 << -1 << "typed";
        QTest::newRow("down with none selected") << three << -1 << 2 << 1 << "B";
        QTest::newRow("down in a list of one") << QStringList{"A"} << -1 << 2 << -1 << "typed";
        QTest::newRow("empty list") << QStringList{} << -1 << 2 << -1 << "typed";
        QTest::newRow("other direction") << three << 1 << 3 << 1 << "typed";
    }
    void stepSelection()
    {
        QFETCH(QStringList, entries);
        QFETCH(int, selected);
        QFETCH(int, direction);
        QFETCH(int, selectedAfter);
        QFETCH(QString, boxAfter);
        QListWidget list;
        fill(list, entries);
        if (selected >= 0)
            list.setCurrentRow(selected);
        QLineEdit box(QStringLiteral("typed"));
        // The cursor stands inside the text with nothing selected, so a full selection afterwards
        // can only come from the step.
        box.setCursorPosition(2);
        MdlSearch::Step_Selection(list, box, direction);
        QCOMPARE(selectedRow(list), selectedAfter);
        QCOMPARE(box.text(), boxAfter);
        if (boxAfter != QStringLiteral("typed"))
            QCOMPARE(box.selectedText(), boxAfter);
        else
            QVERIFY(!box.hasSelectedText());
    }

    // The list's Click: once per user's click, keyboard step or selection by
    // code, also when nothing changes; never for emptying the list.
    void listClickRule()
    {
        ListBox list;
        list.resize(200, 200);
        list.addItems({"A", "B", "C"});
        list.show();
        // The clicks below are aimed at item rectangles, which need a list that is laid out and on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy clicks(&list, &ListBox::Click);
        const auto clickOn = [&](int row) {
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                              list.visualItemRect(list.item(row)).center());
        };

        clickOn(1);
        QCOMPARE(clicks.count(), 1);
        // The row does not change here, so a signal tied to a change of the current row would stay
        // silent. The counts run on through the whole test.
        clickOn(1);
        QCOMPARE(clicks.count(), 2);
        QCOMPARE(list.ListIndex(), 1);
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(clicks.count(), 3);
        QCOMPARE(list.Text(), QStringLiteral("C"));
        list.setListIndex(0);
        QCOMPARE(clicks.count(), 4);
        list.setListIndex(0);
        QCOMPARE(clicks.count(), 5);
        // Deselecting by code counts as a Click, unlike Clear() at the end.
        list.setListIndex(-1);
        QCOMPARE(clicks.count(), 6);
        QCOMPARE(list.ListIndex(), -1);
        QVERIFY(list.Text().isEmpty());
        list.setCurrentRow(2);
        QCOMPARE(clicks.count(), 7);

        // Ctrl on the selected entry neither deselects nor counts twice; the
        // other buttons do not select.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list.visualItemRect(list.item(2)).center());
        QCOMPARE(clicks.count(), 8);
        QCOMPARE(list.ListIndex(), 2);
        for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            QTest::mouseClick(list.viewport(), button, {},
                              list.visualItemRect(list.item(0)).center());
            QCOMPARE(clicks.count(), 8);
            QCOMPARE(list.ListIndex(), 2);
        }

        // Row 2 is still selected at this point, so emptying the list does take a selection away,
        // and the count must stay at 8 all the same.
        list.Clear();
        QCOMPARE(clicks.count(), 8);
    }

    // Typing, stepping and the selection of the box's text, in the window.
    void searchBoxInTheWindow()
    {
        // Declared before the window so that the fakes are in place when it is built, and so that
        // they and the program folder outlive it: locals are destroyed in reverse order.
        FakeServices services;
        TestProgramFolder folder;
        // The last three values of each record are its position in the table, so the first sound
        // box tells which record is shown: "2" is the record with ID 50.
        const QString userFile = folder.makeUserFile(
            "table.bin", {record(21, 0, 1, 1, 1), record(50, 0, 2, 2, 2), record(101, 1, 3, 3, 3),
                          record(363, 1, 4, 4, 4), record(193, 1, 5, 5, 5)});
        frmMain window(folder.appDir());
        window.show();
        // Keyboard focus, which the steps below set and check, needs an active window.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *txtSearch = window.findChild<QLineEdit *>("txtSearch");
        auto *List1 = window.findChild<QListView *>("List1");
        auto *List2 = window.findChild<QListWidget *>("List2");
        auto *firstSound = window.findChild<QLineEdit *>("txt(1)");

        // Before a file is open nothing is found and the keys do nothing.
        txtSearch->setFocus();
        QTest::keyClicks(txtSearch, "ar");
        QCOMPARE(selectedRow(*List2), -1);
        QTest::keyClick(txtSearch, Qt::Key_Down);
        QCOMPARE(selectedRow(*List2), -1);

        // The answer has to be queued before the trigger, because the chooser treats an empty
        // script as a cancel.
        services.chooser.answers.push_back(userFile);
        window.findChild<QAction *>("MnuFileOpen")->trigger();
        QVERIFY(services.messages.shown.empty());

        // Focus selects the whole text, so typing replaces it: also when the
        // focus comes with a click into the box.
        List2->setFocus();
        // The box still holds the "ar" typed earlier; without the selection the next typing would
        // make it "arar". The comparison retries, since the selection may come only after the
        // click has been handled.
        QTest::mouseClick(txtSearch, Qt::LeftButton, {}, QPoint(20, txtSearch->height() / 2));
        QTRY_COMPARE(txtSearch->selectedText(), txtSearch->text());
        QTest::keyClicks(txtSearch, "ar");
        QCOMPARE(txtSearch->text(), QStringLiteral("ar"));
        QCOMPARE(selectedText(List2), QStringLiteral("ARGENTINA"));
        QCOMPARE(selectedText(List1), QStringLiteral("50"));
        QCOMPARE(firstSound->text(), QStringLiteral("2"));

        // Continues the typed text to "ars". Had the search selected the box's text, this key
        // would have replaced it, and "s" alone finds SPORTING GIJON.
        QTest::keyClick(txtSearch, Qt::Key_S);
        QCOMPARE(selectedText(List2), QStringLiteral("ARSENAL FC"));
        QCOMPARE(selectedText(List1), QStringLiteral("101"));

        // No match clears the team list's selection; the ID keeps its own.
        QTest::keyClick(txtSearch, Qt::Key_X);
        QCOMPARE(selectedRow(*List2), -1);
        QCOMPARE(selectedText(List1), QStringLiteral("101"));
        txtSearch->clear();
        QCOMPARE(selectedRow(*List2), -1);

        // Down from nothing selected goes to the second entry, on release.
        sendKey(txtSearch, QEvent::KeyPress, Qt::Key_Down, false);
        QCOMPARE(selectedRow(*List2), -1);
        sendKey(txtSearch, QEvent::KeyRelease, Qt::Key_Down, false);
        QCOMPARE(selectedText(List2), QStringLiteral("ENGLAND"));
        QCOMPARE(txtSearch->text(), QStringLiteral("ENGLAND"));
        QCOMPARE(txtSearch->selectedText(), QStringLiteral("ENGLAND"));
        QCOMPARE(txtSearch, QApplication::focusWidget());

        // Held down: the repeats do not step, the final release steps once.
        for (int i = 0; i < 3; ++i) {
            sendKey(txtSearch, QEvent::KeyPress, Qt::Key_Down, true);
            sendKey(txtSearch, QEvent::KeyRelease, Qt::Key_Down, true);
        }
        sendKey(txtSearch, QEvent::KeyRelease, Qt::Key_Down, false);
        QCOMPARE(selectedText(List2), QStringLiteral("ARGENTINA"));

        // From row 2 the three steps go to 1, to 0, and then stay at 0.
        QTest::keyClick(txtSearch, Qt::Key_Up);
        QTest::keyClick(txtSearch, Qt::Key_Up);
        QTest::keyClick(txtSearch, Qt::Key_Up);
        QCOMPARE(selectedText(List2), QStringLiteral("AUSTRIA"));
        QCOMPARE(txtSearch->text(), QStringLiteral("AUSTRIA"));
        QCOMPARE(selectedText(List1), QStringLiteral("21"));

        // Stepping onto a name that an earlier entry begins with ends on
        // that earlier entry, by the search the step sets off.
        List2->setCurrentRow(4); // SPORTING GIJON
        // The step goes from row 4 to row 5 and writes "SPORTING"; the search for that text goes
        // back to row 4, and the ID list follows it there. Another Down would repeat the same
        // round.
        QTest::keyClick(txtSearch, Qt::Key_Down);
        QCOMPARE(txtSearch->text(), QStringLiteral("SPORTING"));
        QCOMPARE(selectedText(List2), QStringLiteral("SPORTING GIJON"));
        QCOMPARE(selectedText(List1), QStringLiteral("363"));
        QCOMPARE(txtSearch->selectedText(), QStringLiteral("SPORTING"));
    }
};

// Supplies main(), which creates the application object that widgets need and then runs the slots.
QTEST_MAIN(MdlSearchTest)
#include "MdlSearchTest.moc"
