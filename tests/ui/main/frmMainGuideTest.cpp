// The main window's Work File guide and About menu.
#include "frmMainScene.h"

#include "AboutSettings.h"
#include "ProgramLook.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>

using namespace quillmoor;
using namespace quillmoor::test;

// Each slot builds the objects it needs afresh, so no slot depends on what another left behind.
// FakeServices takes down what the window asks for (messages, file chooser requests, opened
// addresses), and the checks read those records after each action.
class frmMainGuideTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt Test runs this slot once before the others, so the name and look are in place before
        // the first window is built.
        QApplication::setApplicationName(QStringLiteral("Quillmoor"));
        ProgramLook::apply();
    }

    // Ctrl+C copies in every text field, the status box's included; the
    // guide closes with Escape.
    void copyInTextFieldsAndEscapeClosesTheGuide()
    {
        // Locals are destroyed in reverse order, so the window goes first, while the folder and
        // the services it uses still exist. Keep this order.
        FakeServices services;
        TestProgramFolder folder;
        Window w(folder);
        w.window.show();
        w.window.activateWindow();
        // Keyboard focus and shortcuts depend on the active window, so the keys below mean nothing
        // until this wait succeeds.
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.open(services, folder.makeUserFile("table.bin", standardRecords()));
        // The combo starts disabled and without a choice; picking a team gives it the "Nationals"
        // that is copied below.
        Window::click(w.List2, QStringLiteral("AUSTRIA"));
        w.Combo1->setFocus();
        w.Combo1->lineEdit()->selectAll();
        // Emptied first, so that text left from before cannot pass for a successful copy.
        QApplication::clipboard()->clear();
        QTest::keyClick(w.Combo1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Nationals"));
        // The same keys are a menu shortcut that shows a message. An empty record proves the text
        // field took them.
        QVERIFY(services.messages.shown.empty());
        // Elsewhere Ctrl+C is the Copyright entry's.
        w.List1->setFocus();
        QTest::keyClick(w.List1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(services.messages.lastText(), text(AboutSettings::CopyrightNotice));

        w.trigger("work");
        // shownGuide() gives null when no guide is up, so it serves for both the opening and the
        // closing check.
        frmMainWork *guide = shownGuide();
        QVERIFY(guide);
        QTest::keyClick(guide, Qt::Key_Escape);
        QVERIFY(!shownGuide());
        QVERIFY(w.window.isEnabled());
    }

    // Follows one guide from opening to closing: the main window is disabled while it is up and
    // usable as soon as it closes.
    void guideWindowDisablesTheMainWindow()
    {
        FakeServices services;
        TestProgramFolder folder;
        Window w(folder);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));

        w.trigger("work");
        frmMainWork *guide = shownGuide();
        QVERIFY(guide);
        // Without a parent, no other widget deletes the guide, so its own deletion is checked
        // further down.
        QVERIFY(guide->parentWidget() == nullptr);
        QVERIFY(!w.window.isEnabled());
        QCOMPARE(guide->windowTitle(), QStringLiteral("Map:"));
        QCOMPARE(guide->size(), QSize(431, 285));

        // Neither shortcuts nor clicks reach the main window now.
        QTest::keyClick(&w.window, Qt::Key_O, Qt::ControlModifier);
        // Sent to a child as well as to the window itself. A key that got through would leave a
        // chooser request, and a click on Save would leave a message, since no file is open.
        QTest::keyClick(w.List2, Qt::Key_O, Qt::ControlModifier);
        QTest::mouseClick(w.cmd_QSave, Qt::LeftButton);
        QVERIFY(services.chooser.requests.empty());
        QVERIFY(services.messages.shown.empty());
        // Nor can it be closed under the guide (some desktops offer its close box).
        QVERIFY(!w.window.close());
        QVERIFY(w.window.isVisible());

        // A QPointer turns null when its object is deleted, while the plain pointer would be left
        // dangling.
        QPointer<QWidget> closed = guide;
        QVERIFY(guide->close());
        QVERIFY(w.window.isEnabled());
        // The deletion may come only once the event loop runs, so this keeps trying, whereas the
        // enabled state must be right as soon as close() returns.
        QTRY_VERIFY(closed.isNull());

        // And the main window's shortcuts work again.
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QTest::keyClick(&w.window, Qt::Key_O, Qt::ControlModifier);
        // The two earlier presses left no request, so a count of one belongs to this press alone.
        QCOMPARE(services.chooser.requests.size(), std::size_t(1));
    }

    void guideTexts()
    {
        frmMainWork guide(nullptr);
        // Joined between entries only: ten entries give nine separators and none after the last.
        const QString separator = QStringLiteral("\r\n\r\n");
        // Compared letter for letter, spellings and the last entry's trailing space included.
        const QStringList left{"Unnamed_1855 dt0f.img Portugal Brazilian Virson",
                               "Unnamed_1856 dt0f.img English Virson",
                               "Unnamed_1857 dt0f.img French Virson",
                               "Unnamed_1858 dt0f.img Germany Virson",
                               "Unnamed_1859 dt0f.img Greec Virson",
                               "Unnamed_1860 dt0f.img Italian Virson",
                               "Unnamed_1861 dt0f.img Japanese Virson",
                               "Unnamed_1862 dt0f.img Spainsh Latin Virson",
                               "Unnamed_1863 dt0f.img Portugal Virson",
                               "Unnamed_1864 dt0f.img Spainsh Virson "};
        const QStringList right{"dt00_b Portugal Brazilian Virson", "dt00_e English Virson",
                                "dt00_f French Virson", "dt00_g Germany Virson",
                                "dt00_h Greec Virson", "dt00_i Italian Virson",
                                "dt00_j Japanese Virson", "dt00_m Spainsh Latin Virson",
                                "dt00_q Portugal Virson", "dt00_s Spainsh Virson"};
        QCOMPARE(guide.findChild<QLabel *>("Label1")->text(), left.join(separator));
        QCOMPARE(guide.findChild<QLabel *>("Label2")->text(), right.join(separator));
        QCOMPARE(guide.findChild<QGroupBox *>("Frame1")->title(), QStringLiteral("Working Files "));
        QCOMPARE(guide.findChild<QGroupBox *>("Frame2")->title(),
                 QStringLiteral("Files of the Commentary "));
        for (const char *name : {"Label1", "Label2"}) {
            auto *label = guide.findChild<QLabel *>(name);
            // right() is left plus width minus one, so "less than the parent's width" lets the
            // label's last pixel column touch the parent's edge but not pass it. The same goes for
            // bottom().
            QVERIFY2(label->geometry().right() < label->parentWidget()->width(), name);
            QVERIFY2(label->geometry().bottom() < label->parentWidget()->height(), name);
        }
    }

    void aboutMenu()
    {
        FakeServices services;
        TestProgramFolder folder;
        Window w(folder);
        for (const AboutSettings::VisitEntry &entry : AboutSettings::VisitEntries)
            w.trigger(entry.objectName.data());
        // The count comes first because a failed QCOMPARE leaves the slot, so the loop below
        // cannot index past the end.
        QCOMPARE(services.shell.opened.size(), qsizetype(AboutSettings::VisitEntries.size()));
        for (std::size_t i = 0; i < AboutSettings::VisitEntries.size(); ++i)
            QCOMPARE(services.shell.opened[qsizetype(i)],
                     QUrl(text(AboutSettings::VisitEntries[i].url)));
        QVERIFY(services.messages.shown.empty()); // no browser: no word about it

        w.trigger("Copyright");
        QCOMPARE(services.messages.shown.size(), std::size_t(1));
        QCOMPARE(services.messages.shown[0].text, text(AboutSettings::CopyrightNotice));
        QVERIFY(services.messages.shown[0].title.isEmpty());
        QCOMPARE(services.messages.shown[0].icon, MessageIcon::Information);
    }
};

// The class is declared in a .cpp file, so its meta-object code has to be included below.
QTEST_MAIN(frmMainGuideTest)
#include "frmMainGuideTest.moc"
