// The main window for a keyboard user and in the desktop's theme: every
// control shows that it has the focus, the lists also with no entry
// current, and its text reads on the white the window keeps.
#include "MainWindowTestSupport.h"

#include "Contrast.h"
#include "KeyboardChecks.h"
#include "ListBox.h"
#include "ProgramLook.h"
#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

const std::vector<RelinkRecord> Records{record(7, 0, 1100, 1200, 1100), record(21, 1, 1500, 1600, 1500)};

double contrastOnWhite(const QWidget *widget, QPalette::ColorGroup group)
{
    return ContrastRatio(FromQColor(widget->palette().color(group, widget->foregroundRole())), MaxRgb);
}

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

    void textReadsOnTheWhiteWindowInADarkTheme()
    {
        const QPalette desktop = QApplication::palette();
        QPalette dark = desktop;
        dark.setColor(QPalette::Window, QColor(49, 54, 59));
        dark.setColor(QPalette::WindowText, QColor(239, 240, 241));
        dark.setColor(QPalette::Base, QColor(35, 38, 41));
        dark.setColor(QPalette::Text, QColor(239, 240, 241));
        QApplication::setPalette(dark);
        TestProgramFolder folder;
        QVERIFY(folder.isValid());
        {
            frmMain window(folder.appDir());
            for (QWidget *shown : window.findChildren<QLabel *>())
                for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
                    QVERIFY2(contrastOnWhite(shown, group) >= LegibleContrast, qPrintable(shown->objectName()));
            QCOMPARE(window.palette().color(QPalette::Window), QColor(Qt::white));
            // The lists keep the desktop's own colours.
            QCOMPARE(window.findChild<QListView *>("List1")->palette().color(QPalette::Base), QColor(35, 38, 41));
        }
        QApplication::setPalette(desktop);
        // A theme whose text reads on white keeps its text colour.
        frmMain window(folder.appDir());
        QCOMPARE(window.palette().color(QPalette::WindowText), desktop.color(QPalette::WindowText));
    }
};

QTEST_MAIN(KeyboardFocusTest)
#include "KeyboardFocusTest.moc"
