// The main window for a keyboard user: every control shows that it has the
// focus, the lists also with no entry current.
#include "MainWindowTestSupport.h"

#include "KeyboardChecks.h"
#include "ListBox.h"
#include "ProgramLook.h"
#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTest>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

const std::vector<RelinkRecord> Records{record(7, 0, 1100, 1200, 1100), record(21, 1, 1500, 1600, 1500)};

} // namespace

class KeyboardFocusTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ProgramLook::apply(); }

    void everyControlShowsTheFocus()
    {
        FakeServices services;
        TestProgramFolder folder;
        QVERIFY(folder.isValid());
        const QString file = folder.makeUserFile(QStringLiteral("relink.bin"), Records);
        frmMain window(folder.appDir());
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Before a table: both lists are empty.
        QCOMPARE(focusNotShown(window), QStringList());

        // A table opened: the lists filled, with no entry current.
        services.chooser.answers.push_back(file);
        window.findChild<QAction *>("MnuFileOpen")->trigger();
        auto *teams = window.findChild<ListBox *>("List2");
        QVERIFY(teams->count() > 0);
        QVERIFY(!teams->currentIndex().isValid());
        QCOMPARE(focusNotShown(window), QStringList());

        // A record on show and an ID typed: the value boxes and both
        // buttons take the focus too.
        teams->setListIndex(0);
        QTest::keyClicks(window.findChild<QLineEdit *>("ID_txt"), QStringLiteral("99"));
        QVERIFY(window.findChild<QLineEdit *>("txt(1)")->isEnabled());
        QCOMPARE(focusNotShown(window), QStringList());
    }
};

QTEST_MAIN(KeyboardFocusTest)
#include "KeyboardFocusTest.moc"
