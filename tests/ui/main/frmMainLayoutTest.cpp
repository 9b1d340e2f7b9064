// The main window at start and as laid out: its state before a file is open,
// the controls' places and the menus, repaints that leave nothing stale,
// the buttons' stored settings, and a press dragged off Save.
#include "frmMainScene.h"

#include "AboutSettings.h"
#include "MainButtons.h"
#include "ProgramLook.h"
#include "Twips.h"
#include "WindowFonts.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

// Controls whose place is checked, in twips as the layout gives them.
struct Place
{
    // Object name that findChild looks up, parentheses included for the members of txt.
    const char *name;
    // Object name of the direct parent, not of some frame further out.
    const char *container;
    // Relative to the container. At 15 twips to the pixel, Image1's 3975 by 2760 come to 265 by
    // 184, the picture size checked in layoutAsDesigned().
    int left, top, width, height;
};

// Offsets add up through the frames: txt(1) lies at 1560 in Frame5, which lies at 120 in Frame3,
// which lies at 4920, so its left edge is 6600 twips, or 440 pixels, into the client area. Moving
// a frame therefore changes one row, not those of its contents.
constexpr Place Places[] = {
    {"Frame9", "client", 120, 0, 4695, 4695},
    {"Frame1", "Frame9", 3120, 120, 1455, 4455},
    {"List1", "Frame1", 120, 240, 1215, 4155},
    {"List2", "Frame9", 120, 240, 2895, 4050},
    {"txtSearch", "Frame9", 120, 4320, 2895, 285},
    {"Frame3", "client", 4920, 0, 4455, 4695},
    {"Frame4", "Frame3", 120, 240, 4215, 735},
    {"Combo1", "Frame4", 1080, 240, 2055, 330},
    {"txt(0)", "Frame4", 120, 240, 375, 285},
    {"Frame5", "Frame3", 120, 960, 4215, 735},
    {"txt(1)", "Frame5", 1560, 360, 735, 285},
    {"Frame6", "Frame3", 120, 1680, 4215, 735},
    {"txt(2)", "Frame6", 1560, 360, 735, 285},
    {"Frame7", "Frame3", 120, 2400, 4215, 735},
    {"txt(3)", "Frame7", 1560, 360, 735, 285},
    {"Frame2", "Frame3", 360, 3240, 3615, 615},
    {"ID_txt", "Frame2", 120, 240, 1095, 285},
    {"cmd_Add", "Frame2", 1800, 240, 1695, 255},
    {"cmd_QSave", "Frame3", 1320, 4200, 1575, 375},
    {"Frame8", "client", 9360, 3360, 4455, 1335},
    {"Image1", "client", 9720, 240, 3975, 2760},
};

// Labels size themselves to their text: only their corner is fixed.
constexpr Place LabelPlaces[] = {
    {"Label1", "Frame5", 720, 480, 0, 0},  {"Label4", "Frame5", 2400, 480, 0, 0},
    {"Label2", "Frame6", 720, 480, 0, 0},  {"Label5", "Frame6", 2400, 480, 0, 0},
    {"Label7", "Frame8", 120, 240, 0, 0},  {"Label8", "Frame8", 120, 480, 0, 0},
    {"Label9", "Frame8", 120, 720, 0, 0},  {"Label10", "Frame8", 120, 960, 0, 0},
};

// What one menu action must show; the action is found by its object name, so a renamed action
// fails even if its caption is unchanged.
struct MenuEntry
{
    const char *name;
    // The ampersand marks the access key and is part of the compared text.
    const char *caption;
    // Turned into a QKeySequence before comparing, so the key combination counts and not its
    // spelling.
    const char *shortcut;
};

// Each entry is looked up on its own, so the order here is not checked; the order of the menu bar
// has its own list in layoutAsDesigned().
constexpr MenuEntry MenuEntries[] = {
    {"MnuFileOpen", "&Open", "Ctrl+O"}, {"MnuSaveFile", "&Save", "Ctrl+S"},
    {"MnuUndo", "&Undo", "Ctrl+Z"},      {"MnuRedo", "&Redo", "Ctrl+Shift+Z"},
    {"mnuQuit", "&Quit", "Ctrl+Q"},     {"work", "&Work File", ""},
    {"Copyright", "&Copyright", "Ctrl+C"},
};

} // namespace

// Every test slot builds its own window and reads the live widgets, against the tables above where
// places and menus are concerned. Some slots never show the window, as geometry and settings can
// be read without that; those that check focus or painted pixels show it and wait for it to be
// exposed.
class frmMainLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Has to come before any window is built, since the slots compare fonts and measure text.
        QApplication::setApplicationName(QStringLiteral("Quillmoor"));
        ProgramLook::apply();
    }

    // With no file open the lists are empty and the editing fields locked, yet Save stays enabled:
    // pressing it then answers with an error, as draggingOffSaveRunsNoSave() shows.
    void startUpState()
    {
        FakeServices services;
        TestProgramFolder folder;
        QVERIFY(folder.isValid());
        Window w(folder);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));

        QCOMPARE(w.window.windowTitle(), QStringLiteral("Quillmoor"));
        QCOMPARE(w.window.centralWidget()->size(), QSize(926, 316));
        // Equal minimum and maximum sizes mean the window cannot be resized, which goes with the
        // missing maximize button.
        QCOMPARE(w.window.minimumSize(), w.window.maximumSize());
        QVERIFY(!(w.window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w.window.windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(w.window.appDirPath(), folder.appDir());
        // The current directory belongs to the whole process. Canonical paths resolve symbolic
        // links, so a temporary folder reached by two routes still compares equal.
        QCOMPARE(QDir::current().canonicalPath(), QDir(folder.appDir()).canonicalPath());

        QCOMPARE(w.Combo1->count(), 2);
        QCOMPARE(w.Combo1->itemText(0), QStringLiteral("Nationals"));
        QCOMPARE(w.Combo1->itemText(1), QStringLiteral("Club"));
        // Qt makes the first item added to an empty combo box current by itself, so having no
        // choice here takes a deliberate reset after filling it.
        QCOMPARE(w.Combo1->currentIndex(), -1);
        QVERIFY(w.Combo1->currentText().isEmpty());
        QVERIFY(!w.Combo1->isEnabled());
        QCOMPARE(entryCount(w.List1), 0);
        QCOMPARE(w.List2->count(), 0);
        // isHidden() reports that the field itself was hidden, whether or not its parents are on
        // screen.
        QVERIFY(w.txt[0]->isHidden() && w.txt[0]->isEnabled());
        QVERIFY(w.txt[0]->text().isEmpty()); // adding the status words set no status
        // Starts at 1 because txt[0] is the one field that stays enabled.
        for (int i = 1; i < 4; ++i)
            QVERIFY(!w.txt[i]->isEnabled());
        // The window's font is narrowed exactly when MS Sans Serif is stood
        // in for, as a lookup of the font tells.
        const QString resolved = QFontInfo(QFont(QStringLiteral("MS Sans Serif"))).family();
        // QFontInfo names the font really used, not the one asked for. Where either accepted name
        // is found, both sides are false; where another family steps in, both are true. The check
        // thus holds on machines with and without the font.
        QCOMPARE(WindowFonts::defaultFont().stretch() != int(QFont::Unstretched),
                 resolved != QStringLiteral("MS Sans Serif")
                     && resolved != QStringLiteral("Microsoft Sans Serif"));
        // Only the window's stand-in for MS Sans Serif is narrowed; the Arial
        // fonts of the frames and of the Save button keep their width.
        for (const QWidget *widget : {static_cast<QWidget *>(w.cmd_QSave),
                                      w.window.findChild<QWidget *>("Frame3"),
                                      static_cast<QWidget *>(w.txt[1])}) {
            // The stretch is only what the font asks for, so the width of a sample word is
            // compared too, which would show a narrowing that came in by another way.
            QCOMPARE(widget->font().stretch(), int(QFont::Unstretched));
            QCOMPARE(QFontMetrics(widget->font()).horizontalAdvance(QStringLiteral("Save")),
                     QFontMetrics(WindowFonts::arialBold()).horizontalAdvance(QStringLiteral("Save")));
        }
        QVERIFY(!w.cmd_Add->isEnabled());
        QVERIFY(w.cmd_QSave->isEnabled());
        QCOMPARE(w.txtSearch->text(), QStringLiteral("Search.."));
        QCOMPARE(QApplication::focusWidget(), w.List2);
    }

    // Looks up each control by name and compares it with the tables, then checks that texts fit,
    // the focus order and the menus.
    void layoutAsDesigned()
    {
        FakeServices services;
        TestProgramFolder folder;
        Window w(folder);
        for (const Place &place : Places) {
            auto *control = w.window.findChild<QWidget *>(place.name);
            QVERIFY2(control, place.name);
            // Checked before the geometry, which is relative to the parent: the right numbers in
            // the wrong frame would otherwise pass.
            QCOMPARE(control->parentWidget()->objectName(), QString::fromLatin1(place.container));
            QCOMPARE(control->geometry(),
                     twipsRect(place.left, place.top, place.width, place.height));
        }
        for (const Place &place : LabelPlaces) {
            auto *label = w.window.findChild<QLabel *>(place.name);
            QVERIFY2(label, place.name);
            QCOMPARE(label->parentWidget()->objectName(), QString::fromLatin1(place.container));
            // Only the corner is compared; the zero sizes in LabelPlaces are fillers.
            QCOMPARE(label->pos(), twipsRect(place.left, place.top, 0, 0).topLeft());
            // Sized to its text: nothing of it is cut off.
            QVERIFY(label->width() >= label->sizeHint().width());
        }
        // Every caption fits inside its frame.
        for (QGroupBox *frame : w.window.findChildren<QGroupBox *>()) {
            // A caption 80 pixels wide needs a frame of at least 96.
            const int captionWidth = QFontMetrics(frame->font()).horizontalAdvance(frame->title());
            QVERIFY2(captionWidth + 16 <= frame->width(), qPrintable(frame->title()));
        }
        // Image1 is a label too, but it holds a picture, and its size is already checked through
        // Places.
        for (QLabel *label : w.window.findChildren<QLabel *>()) {
            if (label->objectName() != QStringLiteral("Image1"))
                QVERIFY2(label->geometry().right() < label->parentWidget()->width(),
                         qPrintable(label->text()));
        }
        QCOMPARE(w.window.findChild<QLabel *>("Image1")->pixmap().size(), QSize(265, 184));
        QCOMPARE(w.cmd_Add->Caption(), QStringLiteral("ADD NEW ID"));
        QCOMPARE(w.cmd_QSave->Caption(), QStringLiteral("Save"));

        // Focus order: the reading order, left to right and down each frame.
        const QStringList order{"List2",  "txtSearch", "List1",  "txt(0)", "Combo1",   "txt(1)",
                                "txt(2)", "txt(3)",    "ID_txt", "cmd_Add", "cmd_QSave"};
        QStringList seen;
        QWidget *next = w.List2;
        // The focus chain is a ring, so the walk ends on returning to List2. The test comes at the
        // end because the start is also the stop. Widgets not in the list are passed over, and a
        // control missing from the chain makes the comparison below fail just as a wrong order
        // does.
        do {
            if (order.contains(next->objectName()) && !seen.contains(next->objectName()))
                seen.append(next->objectName());
            next = next->nextInFocusChain();
        } while (next != w.List2);
        QCOMPARE(seen, order);

        // Menus: captions, shortcuts, and their order in the bar.
        for (const MenuEntry &entry : MenuEntries) {
            auto *action = w.window.findChild<QAction *>(entry.name);
            QVERIFY2(action, entry.name);
            QCOMPARE(action->text(), QString::fromLatin1(entry.caption));
            QCOMPARE(action->shortcut(), QKeySequence(QString::fromLatin1(entry.shortcut)));
        }
        for (const AboutSettings::VisitEntry &entry : AboutSettings::VisitEntries) {
            auto *action = w.window.findChild<QAction *>(text(entry.objectName));
            QVERIFY(action);
            QCOMPARE(action->shortcut(), QKeySequence(entry.shortcut));
            QVERIFY(QUrl(text(entry.url)).host() == QStringLiteral("example.org"));
        }
        QStringList bar;
        // actions() keeps the order in the bar, so this comparison catches a moved menu as well as
        // a renamed one.
        for (QAction *top : w.window.menuBar()->actions())
            bar.append(top->text());
        QCOMPARE(bar, (QStringList{"&Menu", "&Work File", "&Sounds", "&About"}));
    }

    // What the window shows after edits, each repainting only what changed,
    // is what a fresh paint of the whole window gives: no control leaves
    // pixels of its own unpainted.
    void repaintsLeaveNothingStale()
    {
        FakeServices services;
        TestProgramFolder folder;
        QVERIFY(folder.isValid());
        const QString userFile = folder.makeUserFile(QStringLiteral("relink.bin"), standardRecords());
        Window w(folder);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        // Compares two pictures of the same moment: the pixels now on screen and a complete
        // repaint into an image. Whatever a partial repaint forgot differs between them.
        const auto onScreenIsFresh = [&w] {
            // No blinking text cursor in either picture.
            w.List1->setFocus();
            // Pending updates must be painted before the screen is read, or a repaint still
            // waiting would look like stale pixels.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            const QImage shown = w.window.screen()->grabWindow(w.window.winId()).toImage();
            const QImage fresh = w.window.grab().toImage();
            // Images of different formats never compare equal, so both are brought to the same
            // one.
            return shown.convertToFormat(QImage::Format_RGB32)
                   == fresh.convertToFormat(QImage::Format_RGB32);
        };
        // Checked before any edit and again after each step, so a failure points at the step just
        // before it.
        QVERIFY(onScreenIsFresh());
        w.open(services, userFile);
        QVERIFY(onScreenIsFresh());
        Window::click(w.List2, QStringLiteral("AUSTRIA"));
        QVERIFY(onScreenIsFresh());
        Window::type(w.txt[1], QStringLiteral("-12"));
        Window::type(w.Combo1->lineEdit(), QStringLiteral("Club"));
        QVERIFY(onScreenIsFresh());
        // Emptying a field is a case of its own: nothing new is drawn over the old text, so it has
        // to be erased.
        Window::type(w.txt[2], QString());
        QVERIFY(onScreenIsFresh());
        Window::click(w.List2, QStringLiteral("UNLISTED TEAM"));
        QVERIFY(onScreenIsFresh());
    }

    void buttonsComeFromTheirStoredSettings()
    {
        // The lists are compared in order, so the keys must come out alphabetically.
        QCOMPARE(MainButtons::addSettings().Keys(), (QStringList{"buttonstyle", "caption", "enabled", "font",
                                             "mousepointer", "originalpicsizeh",
                                             "originalpicsizew"}));
        // The same keys without "enabled", which fits the start state, where Add is disabled and
        // Save is not.
        QCOMPARE(MainButtons::saveSettings().Keys(),
                 (QStringList{"buttonstyle", "caption", "font", "mousepointer",
                              "originalpicsizeh", "originalpicsizew"}));

        FakeServices services;
        TestProgramFolder folder;
        Window w(folder);
        for (Button_XP *button : {w.cmd_Add, w.cmd_QSave}) {
            QCOMPARE(button->ButtonStyle(), 3);
            // The cast gives both sides of the comparison the same type.
            QCOMPARE(button->MousePointer(), std::int16_t(99));
        }
        QCOMPARE(w.cmd_QSave->font().bold(), true);
        QCOMPARE(w.cmd_Add->font().bold(), false);
    }

    void draggingOffSaveRunsNoSave()
    {
        FakeServices services;
        TestProgramFolder folder;
        Window w(folder);
        const QPoint inside = w.cmd_QSave->rect().center();
        // Positions are relative to the button: 1575 twips make it 105 pixels wide, so this point
        // is at x 125, 20 pixels past its width and at the same height.
        const QPoint outside(w.cmd_QSave->width() + 20, inside.y());
        QTest::mousePress(w.cmd_QSave, Qt::LeftButton, {}, inside);
        QTest::mouseMove(w.cmd_QSave, outside);
        // Sent to the button although the point lies outside it, as Qt does for a real drag, where
        // the pressed widget keeps the mouse until release.
        QTest::mouseRelease(w.cmd_QSave, Qt::LeftButton, {}, outside);
        QVERIFY(services.messages.shown.empty());

        // The counter-check: a full click does run the save and, with no file open, reports an
        // error. Without it the empty record above could just mean a dead button.
        QTest::mouseClick(w.cmd_QSave, Qt::LeftButton, {}, inside);
        QCOMPARE(services.messages.lastText(), QStringLiteral("Error Save"));
    }
};

// Supplies main() with a QApplication, which the widgets need before they can be built.
QTEST_MAIN(frmMainLayoutTest)
#include "frmMainLayoutTest.moc"
