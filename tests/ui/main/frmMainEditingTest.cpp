// The main window's editing: showing a record, the status words, what typed
// text stores, the team and ID lists, adding a record, and undo and redo.
#include "frmMainScene.h"

#include "MainTexts.h"
#include "ProgramLook.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QUndoStack>

#include <utility>

using namespace quillmoor;
using namespace quillmoor::test;

// Each test slot builds its own services, folder and window, so no records or messages carry over
// from one to the next. A slot ending in _data supplies the rows for the slot of the same name,
// which then runs once for each row.
class frmMainEditingTest : public QObject
{
    Q_OBJECT

private slots:
    // Application-wide settings, made once before the first window is built.
    void initTestCase()
    {
        QApplication::setApplicationName(QStringLiteral("Quillmoor"));
        ProgramLook::apply();
    }

    void showingARecordWritesNothing()
    {
        FakeServices services;
        TestProgramFolder folder;
        const std::vector<RelinkRecord> records = standardRecords();
        Window w(folder);
        w.open(services, folder.makeUserFile("table.bin", records));

        // Status 2 reads as a club, and the hidden box follows the word,
        // whatever the combo box read before.
        for (const QString &before : {QStringLiteral("300"), QStringLiteral("7")}) {
            // Another record is shown first, so the word and the number checked below have to come
            // from showing record 5 and not from what the boxes held.
            Window::click(w.List1, before);
            Window::click(w.List1, QStringLiteral("5"));
            QCOMPARE(w.Combo1->currentText(), QStringLiteral("Club"));
            QCOMPARE(w.txt[0]->text(), QStringLiteral("1"));
            // The mirror box shows the stored 1999 although the first sound is 1400. The two are
            // brought into line by an edit, not by showing the record.
            QCOMPARE(w.txt[3]->text(), QStringLiteral("1999")); // the stored ThreeValue
        }
        // A record on show can be edited, however it was picked.
        QVERIFY(w.txt[1]->isEnabled());
        Window::click(w.List2, QStringLiteral("AUSTRIA"));
        Window::click(w.List1, QStringLiteral("5"));
        QCOMPARE(selectedText(w.List1), QStringLiteral("5"));
        QVERIFY(w.txt[1]->isEnabled());
        // Compares the whole table, so a write to any record by the clicks above would be caught.
        QCOMPARE(w.window.table().Records(), records);

        // The first edit stores what is shown: status 1, ThreeValue mirrored.
        Window::type(w.txt[2], QStringLiteral("1451"));
        // Typing in the second box alone changes three fields: TwoValue to 1451, Pole to the 1 on
        // show, and ThreeValue from 1999 to the first sound's 1400.
        const RelinkRecord &edited = w.recordAt(4);
        QCOMPARE(edited.Pole, std::int16_t(1));
        QCOMPARE(edited.TwoValue, std::int16_t(1451));
        QCOMPARE(edited.ThreeValue, std::int16_t(1400));
        QCOMPARE(w.txt[3]->text(), QStringLiteral("1400"));
        // Starts from the original record and takes over just the three fields that may change.
        // Equality then proves that the rest, such as ID and FirstValue, is as it was.
        RelinkRecord untouched = records[4];
        untouched.Pole = edited.Pole;
        untouched.TwoValue = edited.TwoValue;
        untouched.ThreeValue = edited.ThreeValue;
        QCOMPARE(edited, untouched);

        // Typing into the mirror box gives way to the first sound's number.
        Window::type(w.txt[3], QStringLiteral("777"));
        QCOMPARE(w.txt[3]->text(), QStringLiteral("1400"));
        QCOMPARE(w.recordAt(4).ThreeValue, std::int16_t(1400));
    }

    // Only the exact word Nationals gives 0. Other case, a prefix, an unknown word and an empty
    // box all give 1.
    void statusWords_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("status");
        QTest::newRow("Nationals") << "Nationals" << 0;
        QTest::newRow("Club") << "Club" << 1;
        QTest::newRow("nationals") << "nationals" << 1;
        QTest::newRow("NATIONALS") << "NATIONALS" << 1;
        QTest::newRow("club") << "club" << 1;
        QTest::newRow("other word") << "Reserve" << 1;
        QTest::newRow("prefix") << "Nat" << 1;
        QTest::newRow("empty") << "" << 1;
    }

    void statusWords()
    {
        QFETCH(QString, typed);
        QFETCH(int, status);
        FakeServices services;
        TestProgramFolder folder;
        Window w(folder);
        w.open(services, folder.makeUserFile("table.bin", standardRecords()));
        Window::click(w.List2, QStringLiteral("SPORTING")); // a club: status 1
        // The club starts at 1, the value most rows expect. Going to 0 first means that a 1
        // afterwards has to come from the typed text and cannot be left over.
        Window::type(w.Combo1->lineEdit(), QStringLiteral("Nationals"));
        QCOMPARE(w.recordAt(6).Pole, std::int16_t(0));
        Window::type(w.Combo1->lineEdit(), typed);
        QCOMPARE(w.txt[0]->text(), QString::number(status));
        QCOMPARE(w.recordAt(6).Pole, std::int16_t(status));
    }

    void statusPickedFromTheList()
    {
        FakeServices services;
        TestProgramFolder folder;
        Window w(folder);
        w.open(services, folder.makeUserFile("table.bin", standardRecords()));
        Window::click(w.List2, QStringLiteral("AUSTRIA"));
        // The popup has to be open before visualRect() can give a place to click in its list.
        w.Combo1->showPopup();
        QAbstractItemView *items = w.Combo1->view();
        // Row 1 is Club. The click goes to the viewport, which is the widget that takes a view's
        // mouse events. AUSTRIA's record starts at status 0, so the 1 below is a real change.
        QTest::mouseClick(items->viewport(), Qt::LeftButton, {},
                          items->visualRect(items->model()->index(1, 0)).center());
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("Club"));
        QCOMPARE(w.recordAt(3).Pole, std::int16_t(1));
    }

    // The stored column is read only where writes is true; the 0 in the other rows is a filler.
    void textThatIsNoNumberWritesNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("writes");
        QTest::addColumn<int>("stored");
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("letters") << "abc" << false << 0;
        QTest::newRow("digits then letters") << "12a" << false << 0;
        // The limits are those of a 16-bit signed number: 32767 is stored, while 40000 is turned
        // down and not wrapped round or cut to fit.
        QTest::newRow("above 32767") << "40000" << false << 0;
        QTest::newRow("below -32768") << "-32769" << false << 0;
        QTest::newRow("largest") << "32767" << true << 32767;
        QTest::newRow("negative") << "-5" << true << -5;
        // 2.5 lies midway between 2 and 3, and the even one is taken.
        QTest::newRow("half goes to even") << "2.5" << true << 2;
    }

    void textThatIsNoNumberWritesNothing()
    {
        QFETCH(QString, typed);
        QFETCH(bool, writes);
        QFETCH(int, stored);
        FakeServices services;
        TestProgramFolder folder;
        Window w(folder);
        w.open(services, folder.makeUserFile("table.bin", standardRecords()));
        Window::click(w.List2, QStringLiteral("AUSTRIA"));
        // An edit in the other box first, so the record has already taken on what the window
        // shows. Any difference from the copy below then comes from the text under test.
        Window::type(w.txt[2], QStringLiteral("1601"));
        // A copy, so that it keeps the old values while the table changes.
        const RelinkRecord before = w.recordAt(3);

        // Typed in one go, so that no prefix of it is written on the way.
        w.txt[1]->setText(typed);
        // setText() is not held back by a validator, so texts that could not be typed, such as
        // 12a, still reach the code that stores them.
        if (writes) {
            QCOMPARE(w.recordAt(3).FirstValue, std::int16_t(stored));
            QCOMPARE(w.recordAt(3).ThreeValue, std::int16_t(stored));
        } else {
            QCOMPARE(w.recordAt(3), before);
        }
        // The mirror box follows the text even when nothing is stored: after 12a both boxes read
        // 12a, and the record keeps its old number.
        QCOMPARE(w.txt[3]->text(), typed);
    }

    // Keystrokes as the user types them: the box takes only what can become
    // a 16-bit number, and the record holds what the box shows.
    void typedTextIsWhatIsStored_data()
    {
        // Keys arrive one by one, and a refused key leaves the text as it was while the later ones
        // still count. That is why 1-2 ends as 12 and 2.5 as 25.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        QTest::newRow("a number") << "1234" << "1234" << 1234;
        // The first four keys give 4000. A fifth would make 40000, above 32767, so it is dropped.
        QTest::newRow("past the range") << "40000" << "4000" << 4000;
        QTest::newRow("letters after digits") << "12ab" << "12" << 12;
        QTest::newRow("negative") << "-32768" << "-32768" << -32768;
        // -3276 is in range, but a 9 after it would give -32769, one below the lowest value, so
        // that key is dropped.
        QTest::newRow("below the range") << "-32769" << "-3276" << -3276;
        QTest::newRow("a point") << "2.5" << "25" << 25;
        QTest::newRow("a plus sign") << "+7" << "7" << 7;
        QTest::newRow("a minus inside") << "1-2" << "12" << 12;
    }

    void typedTextIsWhatIsStored()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        FakeServices services;
        TestProgramFolder folder;
        Window w(folder);
        w.open(services, folder.makeUserFile("table.bin", standardRecords()));
        Window::click(w.List2, QStringLiteral("AUSTRIA"));
        Window::type(w.txt[1], keys);
        QCOMPARE(w.txt[1]->text(), shown);
        QCOMPARE(w.recordAt(3).FirstValue, std::int16_t(stored));

        // Pasted text that is no number is refused whole.
        w.txt[1]->selectAll();
        // The 99 in front is a valid number, so this also shows that the paste is not cut down to
        // its good part. The clipboard belongs to the whole desktop, and the test overwrites it.
        QApplication::clipboard()->setText(QStringLiteral("99x"));
        w.txt[1]->paste();
        QCOMPARE(w.txt[1]->text(), shown);
    }

    // A box left without a number is marked, and Save names it and writes
    // nothing until it holds one.
    void saveRefusesWhileABoxHoldsNoNumber_data()
    {
        // box is an index into txt, and frame is the caption that the message of Save has to quote
        // for that box.
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("frame");
        QTest::newRow("empty first sound") << 1 << "" << "Relink Value For The first Sound Of Team:";
        QTest::newRow("lone minus") << 2 << "-" << "Relink Value For Second Team Name :";
    }

    void saveRefusesWhileABoxHoldsNoNumber()
    {
        QFETCH(int, box);
        QFETCH(QString, keys);
        QFETCH(QString, frame);
        FakeServices services;
        TestProgramFolder folder;
        Window w(folder);
        const QString file = folder.makeUserFile("table.bin", standardRecords());
        // The bytes on disk are kept, so that a refused save can be told from one that wrote the
        // same records again.
        const QByteArray before = readAll(file);
        w.open(services, file);
        Window::click(w.List2, QStringLiteral("AUSTRIA"));
        // Taken before the box is spoilt. The test compares with this colour and so does not
        // depend on which colour marks the box.
        const QColor normal = w.txt[box]->palette().color(QPalette::Base);
        Window::type(w.txt[box], keys);
        QVERIFY(w.txt[box]->palette().color(QPalette::Base) != normal);
        // Emptying the box stores nothing, not even a 0: the table still equals the one that was
        // opened.
        QCOMPARE(w.window.table().Records(), standardRecords());

        w.trigger("MnuSaveFile");
        // The message puts the caption in quotes without the spaces around it, hence trimmed().
        QVERIFY2(services.messages.lastText().contains(QLatin1Char('"') + frame.trimmed() + QLatin1Char('"')),
                 qPrintable(services.messages.lastText()));
        QCOMPARE(readAll(file), before);

        // One valid number is enough to take the mark away and let Save through.
        Window::type(w.txt[box], QStringLiteral("77"));
        QCOMPARE(w.txt[box]->palette().color(QPalette::Base), normal);
        w.trigger("MnuSaveFile");
        QCOMPARE(services.messages.lastText(), QStringLiteral("Save..."));
    }

    // A team whose ID has no record shows nothing, so that no edit can
    // reach the record that was on show before.
    void aTeamWithoutARecordShowsNothing_data()
    {
        // newIdBefore and newIdAfter are the texts of the new-ID box before and after the team is
        // picked. The team's ID goes in only when the box is empty: an empty box gets 101, a 9
        // stays. UNLISTED TEAM has no ID to offer, so the box stays empty.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("team");
        QTest::addColumn<QString>("newIdBefore");
        QTest::addColumn<QString>("newIdAfter");
        QTest::newRow("clicked") << "click" << "ARSENAL FC" << "" << "101";
        QTest::newRow("searched") << "search" << "ARSENAL FC" << "" << "101";
        QTest::newRow("typed ID kept") << "click" << "ARSENAL FC" << "9" << "9";
        QTest::newRow("name the table lacks") << "click" << "UNLISTED TEAM" << "" << "";
    }

    void aTeamWithoutARecordShowsNothing()
    {
        QFETCH(QString, how);
        QFETCH(QString, team);
        QFETCH(QString, newIdBefore);
        QFETCH(QString, newIdAfter);
        FakeServices services;
        TestProgramFolder folder;
        Window w(folder);
        w.open(services, folder.makeUserFile("table.bin", standardRecords()));
        w.ID_txt->setText(newIdBefore);
        // A record is put on show first, so that there is something to clear and a place where a
        // stray edit could land.
        Window::click(w.List2, QStringLiteral("ENGLAND"));
        QCOMPARE(w.txt[1]->text(), QStringLiteral("1400"));

        // The search way types only the first three letters in small ones, ars for ARSENAL FC, and
        // must reach the same state as the click.
        if (how == QLatin1String("click"))
            Window::click(w.List2, team);
        else
            Window::type(w.txtSearch, team.left(3).toLower());
        QCOMPARE(selectedText(w.List2), team);
        QCOMPARE(selectedEntries(w.List1).size(), qsizetype(0));
        for (int i = 0; i < 4; ++i)
            QVERIFY2(w.txt[i]->text().isEmpty(), qPrintable(QString::number(i)));
        QVERIFY(!w.txt[1]->isEnabled() && !w.txt[2]->isEnabled() && !w.Combo1->isEnabled());
        QCOMPARE(w.ID_txt->text(), newIdAfter);
        // Disabling a box stops the user, not setText(). This sends a text through the box's
        // change handling and shows that no record takes it.
        w.txt[1]->setText(QStringLiteral("9999"));
        QCOMPARE(w.window.table().Records(), standardRecords());

        // A team with a record shows and enables as before.
        Window::click(w.List2, QStringLiteral("ENGLAND"));
        QCOMPARE(w.txt[1]->text(), QStringLiteral("1400"));
        QVERIFY(w.txt[1]->isEnabled());
    }

    // Clicks and keys that arrive while Open runs were aimed at what was on
    // show before it: they reach no list and no box.
    void inputDuringACommandIsDropped()
    {
        FakeServices services;
        TestProgramFolder folder;
        Window w(folder);
        // The window is shown so that the list is laid out and its entries have places on screen.
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        const QString file = folder.makeUserFile("table.bin", standardRecords());
        w.open(services, file);
        Window::click(w.List2, QStringLiteral("ENGLAND"));
        // Worked out while the list is filled, because the next Open empties it. Row 0 is AUSTRIA.
        const QPoint austria = w.List2->visualItemRect(w.List2->item(0)).center();
        // Queued while the team list is read, the last step of Open, which
        // waits for no event: only the command's end can deliver them.
        bool posted = false;
        const QMetaObject::Connection reading = connect(
            w.List2->model(), &QAbstractItemModel::rowsInserted, &w.window, [&] {
                // exchange() sets the flag and returns its old value, so the first row inserted
                // posts the events and the later rows return here.
                if (std::exchange(posted, true))
                    return;
                QWidget *viewport = w.List2->viewport();
                // Posted, not sent: the events wait in the queue until something processes it.
                // postEvent() takes ownership, so the events made with new are not deleted here.
                for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                    QCoreApplication::postEvent(
                        viewport, new QMouseEvent(type, austria, viewport->mapToGlobal(austria),
                                                  Qt::LeftButton, Qt::LeftButton, {}));
                for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                    QCoreApplication::postEvent(w.txt[1], new QKeyEvent(type, Qt::Key_9, {},
                                                                        QStringLiteral("9")));
            });
        w.open(services, file);
        // The lambda holds references to locals of this slot, so it is cut off as soon as it has
        // done its work.
        disconnect(reading);
        // Without this check the test would pass if the list gained no row and no input had been
        // queued at all.
        QVERIFY(posted);
        // Gives any event still waiting its chance to arrive, so that the checks below do not pass
        // merely because it is late.
        QCoreApplication::processEvents();
        QCOMPARE(w.List2->selectedItems().size(), qsizetype(0));
        QVERIFY(w.txt[1]->text().isEmpty());
        // The command's end has to make the window usable again; the click on AUSTRIA then proves
        // that new input gets through.
        QVERIFY(w.window.centralWidget()->isEnabled());
        Window::click(w.List2, QStringLiteral("AUSTRIA"));
        QCOMPARE(w.txt[1]->text(), QStringLiteral("1500"));
    }

    // Without a usable team list, records are picked in the ID list, and
    // the user is told why once.
    void withoutATeamListTheIdListEdits_data()
    {
        // A null array stands for no file and an empty one for a file of no bytes. toldEachOpen is
        // false where the message comes once for the window, and true where a second Open repeats
        // it.
        QTest::addColumn<QByteArray>("teams");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("toldEachOpen");
        QTest::newRow("missing") << QByteArray() << text(MainTexts::TeamListMissing) << false;
        QTest::newRow("empty") << QByteArray("") << text(MainTexts::TeamListMissing) << false;
        QTest::newRow("a line too long") << QByteArray(2000, 'A')
                                         << text(MainTexts::TeamListLineTooLong) << true;
        // Nine bytes a line, 120,000 times, make 1,080,000 bytes. The single lines are short, so
        // it is the size of the file that is refused.
        QTest::newRow("too large") << QByteArray("AUSTRIA\r\n").repeated(120'000)
                                   << text(MainTexts::TeamListTooLarge) << true;
    }

    void withoutATeamListTheIdListEdits()
    {
        QFETCH(QByteArray, teams);
        QFETCH(QString, message);
        QFETCH(bool, toldEachOpen);
        FakeServices services;
        TestProgramFolder folder(teams);
        // The folder is created with a team list in any case, so the row for no file takes it away
        // again. isNull() tells that row from the empty one, for which isEmpty() would be true as
        // well.
        if (teams.isNull())
            QFile::remove(folder.appDir() + QStringLiteral("cfg/Teams.cfg"));
        Window w(folder);
        const QString file = folder.makeUserFile("table.bin", standardRecords());
        w.open(services, file);
        QCOMPARE(services.messages.shown.size(), std::size_t(1));
        QVERIFY(services.messages.lastText().startsWith(message));
        QVERIFY(services.messages.lastText().contains(QStringLiteral("Teams.cfg")));
        QCOMPARE(w.List2->count(), 0);

        // With no team to pick, the ID list alone has to show the record and unlock its boxes.
        Window::click(w.List1, QStringLiteral("21"));
        QVERIFY(w.txt[1]->isEnabled());
        Window::type(w.txt[1], QStringLiteral("42"));
        QCOMPARE(w.recordAt(3).FirstValue, std::int16_t(42));

        // The edit above left unsaved changes, so Open asks what to do with them. Without this
        // answer queued the second Open could not go through.
        services.messages.answers = {Answer::Discard};
        w.open(services, file);
        // Counts both Opens together: 2 where the message is repeated, 1 where it is not.
        QCOMPARE(services.messages.shown.size(), std::size_t(toldEachOpen ? 2 : 1));
    }

    void openEmptiesAndLocksTheValueBoxes()
    {
        FakeServices services;
        TestProgramFolder folder;
        // Shorter than the first file, with ID 21 in row 0 instead of row 3. A row number kept
        // from the first file would point past the end or at the wrong record.
        const std::vector<RelinkRecord> second = {record(21, 0, 5, 6, 5), record(8, 0, 7, 8, 7)};
        Window w(folder);
        w.open(services, folder.makeUserFile("first.bin", standardRecords()));
        Window::click(w.List2, QStringLiteral("SPORTING")); // row 6 of the first file
        w.open(services, folder.makeUserFile("second.bin", second));

        for (int i = 0; i < 4; ++i)
            QVERIFY(w.txt[i]->text().isEmpty());
        QVERIFY(w.Combo1->currentText().isEmpty());
        QVERIFY(!w.txt[1]->isEnabled() && !w.Combo1->isEnabled());
        // Whatever reaches the boxes now goes nowhere.
        w.txt[1]->setText(QStringLiteral("999"));
        w.txt[0]->setText(QStringLiteral("1"));
        QCOMPARE(w.window.table().Records(), second);

        // Picking a team finds its record in the new table: 5 is the first value of row 0 here,
        // where the first file had 1500.
        Window::click(w.List2, QStringLiteral("AUSTRIA"));
        QCOMPARE(w.txt[1]->text(), QStringLiteral("5"));
        QVERIFY(w.txt[1]->isEnabled());
    }

    void addingARecord()
    {
        FakeServices services;
        TestProgramFolder folder;
        Window w(folder);
        Window::type(w.ID_txt, QStringLiteral("21"));
        // The button depends on the text of the ID box only. That no table is open is found out on
        // the click and answered with a message.
        QVERIFY(w.cmd_Add->isEnabled());
        QTest::mouseClick(w.cmd_Add, Qt::LeftButton);
        QCOMPARE(services.messages.shown.size(), std::size_t(1)); // nothing open yet
        QCOMPARE(services.messages.shown[0].text, QStringLiteral("Add Function Error"));
        QCOMPARE(services.messages.shown[0].title, QStringLiteral("ID"));
        QCOMPARE(services.messages.shown[0].icon, MessageIcon::Critical);

        const QString userFile = folder.makeUserFile("table.bin", standardRecords());
        w.open(services, userFile);
        Window::click(w.List2, QStringLiteral("AUSTRIA"));
        // The table has a record of ID 21 already: a second one is asked about.
        services.messages.answers.push_back(Answer::Yes);
        // The question goes to asked and not to shown, so shown still holds just the one error
        // from before the file was opened.
        QTest::mouseClick(w.cmd_Add, Qt::LeftButton);
        QCOMPARE(services.messages.asked.size(), std::size_t(1));
        QCOMPARE(services.messages.shown.size(), std::size_t(1));
        // The eight records of the file and the new one, which goes to the end as row 8.
        QCOMPARE(entryCount(w.List1), 9);
        QCOMPARE(entries(w.List1).at(8), QStringLiteral("21New ID"));
        QCOMPARE(selectedText(w.List1), QStringLiteral("21New ID"));
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("Nationals"));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(w.txt[i]->text(), QStringLiteral("0"));
        QCOMPARE(w.ID_txt->text(), QStringLiteral("21")); // kept for another add

        // Two records now have ID 21, in rows 3 and 8. The edit has to follow the row on show and
        // not look the ID up again.
        Window::type(w.txt[1], QStringLiteral("2222"));
        QCOMPARE(w.recordAt(8).ID, std::int16_t(21));
        QCOMPARE(w.recordAt(8).FirstValue, std::int16_t(2222));
        // The team's name still leads to the first record with its ID.
        Window::click(w.List2, QStringLiteral("ENGLAND"));
        Window::click(w.List2, QStringLiteral("AUSTRIA"));
        QCOMPARE(w.List1->currentIndex().row(), 3);
        QCOMPARE(w.txt[1]->text(), QStringLiteral("1500"));

        // 0 is a number but no ID to add: the button takes the click, the error comes up, and the
        // count stays at 9.
        Window::type(w.ID_txt, QStringLiteral("0"));
        QTest::mouseClick(w.cmd_Add, Qt::LeftButton);
        QCOMPARE(services.messages.lastText(), QStringLiteral("Add Function Error"));
        QCOMPARE(entryCount(w.List1), 9);
        // An empty box has no number at all, and there the button itself is switched off.
        Window::type(w.ID_txt, QString());
        QVERIFY(!w.cmd_Add->isEnabled());

        w.trigger("MnuSaveFile");
        QCOMPARE(services.messages.lastText(), QStringLiteral("Save..."));
        // Read back from the file on disk, so this checks what Save wrote and not what the table
        // in memory holds.
        const std::vector<RelinkRecord> saved = decodeTable(folder.expand(userFile));
        QCOMPARE(saved.size(), std::size_t(9));
        QCOMPARE(saved[8].ID, std::int16_t(21));
        QCOMPARE(saved[8].FirstValue, std::int16_t(2222));
    }

    // Each change is one step; undo and redo show the record they change.
    void undoAndRedoShowWhatTheyChange()
    {
        FakeServices services;
        TestProgramFolder folder;
        Window w(folder);
        w.window.show();
        w.window.activateWindow();
        // Shortcuts and focus changes need an active window. Ctrl+Z and the end of a typing run
        // both depend on it.
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.open(services, folder.makeUserFile("table.bin", standardRecords()));
        Window::click(w.List2, QStringLiteral("AUSTRIA")); // row 3: 21, status 0, 1500
        // Four keystrokes make one undo step. With the second box and the status change that
        // follow, the history holds three steps.
        Window::type(w.txt[1], QStringLiteral("1234"));     // one typing run
        w.txt[2]->setFocus();                               // the run ends
        Window::type(w.txt[2], QStringLiteral("99"));
        // Changes the text in one go, where typing the word would pass through its prefixes.
        w.Combo1->setEditText(QStringLiteral("Club"));       // a status change
        QCOMPARE(w.recordAt(3).Pole, std::int16_t(1));

        // Leaves the edited record, so that undo has to bring it back on show and cannot merely
        // change it out of sight.
        Window::click(w.List1, QStringLiteral("7"));         // another record on show
        w.trigger("MnuUndo");
        QCOMPARE(selectedText(w.List1), QStringLiteral("21"));
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("Nationals"));
        QCOMPARE(w.recordAt(3).Pole, std::int16_t(0));
        // The second step back takes the 99 away and restores 1600.
        w.trigger("MnuUndo");
        QCOMPARE(w.txt[2]->text(), QStringLiteral("1600"));
        // Ctrl+Z in a value box is the window's undo, not the box's own.
        w.txt[1]->setFocus();
        // The third and last step back. It takes the whole run 1234 away at once, and the mirror
        // box returns to 1500 with the first sound.
        QTest::keyClick(w.txt[1], Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.txt[1]->text(), QStringLiteral("1500"));
        QCOMPARE(w.txt[3]->text(), QStringLiteral("1500"));
        QCOMPARE(w.window.table().Records(), standardRecords());
        // With all the steps taken back the table is as it was opened, and the window no longer
        // counts as modified.
        QVERIFY(!w.window.isWindowModified());
        // Redo brings back the first step only, and with it the mirrored ThreeValue.
        QTest::keyClick(w.txt[1], Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w.recordAt(3).FirstValue, std::int16_t(1234));
        QCOMPARE(w.recordAt(3).ThreeValue, std::int16_t(1234));
        QCOMPARE(w.txt[1]->text(), QStringLiteral("1234"));

        // An add, undone and redone, with its entry.
        w.ID_txt->setText(QStringLiteral("2400"));
        QTest::mouseClick(w.cmd_Add, Qt::LeftButton);
        QCOMPARE(entryCount(w.List1), 9);
        w.trigger("MnuUndo");
        // Undoing the add removes both the record and its list entry. The record on show is gone,
        // so the boxes are emptied.
        QCOMPARE(entryCount(w.List1), 8);
        QCOMPARE(w.window.table().Count(), 8);
        QVERIFY(w.txt[1]->text().isEmpty());
        w.trigger("MnuRedo");
        QCOMPARE(entries(w.List1).last(), QStringLiteral("2400New ID"));
        QCOMPARE(selectedText(w.List1), QStringLiteral("2400New ID"));
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("Nationals"));

        // Open starts a new history.
        services.messages.answers = {Answer::Discard};
        w.open(services, folder.makeUserFile("other.bin", standardRecords()));
        // The steps refer to records of the table that was closed, so none of them may be left to
        // undo.
        QVERIFY(!w.window.document().undoStack().canUndo());
    }
};

QTEST_MAIN(frmMainEditingTest)
#include "frmMainEditingTest.moc"
