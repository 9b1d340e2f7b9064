// The main window: start-up and layout, Open and Save with the real
// compression tool (what each failing step shows is OpenSaveFaultTest's),
// editing and adding, the work folder, and the guide and About menus.
#include "MainWindowTestSupport.h"

#include "AboutSettings.h"
#include "Button_XP.h"
#include "MainButtons.h"
#include "MainTexts.h"
#include "ProgramLook.h"
#include "ProgramFolder.h"
#include "Twips.h"
#include "WindowFonts.h"
#include "frmMain.h"
#include "frmMainWork.h"

#include <QAction>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QKeyEvent>
#include <QTimer>
#include <QUndoStack>

#include <utility>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

// Makes QString values of the program's text constants for comparing. This helper and the ones
// after it have namesakes in frmMainScene.h; including that header here would make the unqualified
// calls in the test class ambiguous because of the using directives above.
QString text(std::string_view s)
{
    return toQString(s);
}

// The records of the file most tests open: IDs in no order, two of the
// team list's names without a record (UNLISTED TEAM, and ARSENAL FC's 101).
std::vector<RelinkRecord> standardRecords()
{
    // The fields are ID, status, first, second and third value. The tests rely on the rows:
    // AUSTRIA's 21 is row 3, ENGLAND's 5 is row 4 and SPORTING's 193 is row 6. Record 5 is the
    // only one with status 2 and with a third value unlike its first, so it shows what an edit
    // normalises.
    return {record(7, 0, 1100, 1200, 1100), record(1, 1, 1101, 1201, 1101),
            record(300, 1, 1102, 1202, 1102), record(21, 0, 1500, 1600, 1500),
            record(5, 2, 1400, 1450, 1999), record(50, 0, 1700, 1750, 1700),
            record(193, 1, 1800, 1850, 1800), record(363, 1, 1900, 1950, 1900)};
}

// Searches all top-level windows, because the guide has no parent through which it could be found
// from the main window.
frmMainWork *shownGuide()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        // The cast gives null for every other kind of window. Visibility is tested too, since a
        // closed guide can live on until the event loop deletes it.
        if (auto *guide = qobject_cast<frmMainWork *>(top); guide && guide->isVisible())
            return guide;
    }
    return nullptr;
}

// The IDs of standardRecords() in the same order. The two have to be changed together.
const QStringList StandardIds{"7", "1", "300", "21", "5", "50", "193", "363"};

// The window and the controls the tests use, found by their names.
struct Window
{
    // The main window is built in the initialiser list, so its controls exist when the body looks
    // them up. They belong to the main window and go with it; nothing here deletes them.
    explicit Window(const TestProgramFolder &folder) : window(folder.appDir())
    {
        // findChild gives null when no child has this name and type. Nothing is checked here, so a
        // renamed control shows up at its first use in a test.
        List1 = window.findChild<QListView *>("List1");
        List2 = window.findChild<QListWidget *>("List2");
        txtSearch = window.findChild<QLineEdit *>("txtSearch");
        Combo1 = window.findChild<QComboBox *>("Combo1");
        // The object names contain the parentheses: "txt(0)" to "txt(3)".
        for (int i = 0; i < 4; ++i)
            txt[i] = window.findChild<QLineEdit *>(QStringLiteral("txt(%1)").arg(i));
        ID_txt = window.findChild<QLineEdit *>("ID_txt");
        cmd_Add = window.findChild<Button_XP *>("cmd_Add");
        cmd_QSave = window.findChild<Button_XP *>("cmd_QSave");
    }

    // Fires the entry as a menu choice would, without opening the menu. The name has to exist, as
    // the result of findChild is used unchecked.
    void trigger(const char *action) { window.findChild<QAction *>(action)->trigger(); }

    // Opens a file the way a user does, with the path as the dialog's answer.
    void open(FakeServices &services, const QString &path)
    {
        // The answer has to be queued first: the dialog is asked for while trigger() is still
        // running.
        services.chooser.answers.push_back(path);
        trigger("MnuFileOpen");
    }

    // A user's click on an entry.
    static void click(QListView *list, const QString &entry) { clickEntry(list, entry); }

    // The user selects the box's text and types over it.
    static void type(QLineEdit *box, const QString &typed)
    {
        // The box gets the focus because some behaviour hangs on it: a typing run, for one, ends
        // when the focus moves on (see undoAndRedoShowWhatTheyChange).
        box->setFocus();
        box->selectAll();
        // An empty text has no keys to send and would leave the old content standing, so Backspace
        // deletes the selection instead.
        if (typed.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, typed);
    }

    // Gives a reference into the live table, so take a copy to keep an earlier state. at() throws
    // for a row outside the table, and for a negative one too, since the cast makes it huge.
    const RelinkRecord &recordAt(int row) const
    {
        return window.table().Records().at(std::size_t(row));
    }

    // Held by value: leaving the scope of a Window destroys the main window, which some tests use
    // to look at the folder afterwards.
    frmMain window;
    QListView *List1 = nullptr;
    QListWidget *List2 = nullptr;
    QLineEdit *txtSearch = nullptr;
    QComboBox *Combo1 = nullptr;
    // Box 0 is the hidden status, 1 and 2 are the first and second value, and 3 mirrors box 1.
    std::array<QLineEdit *, 4> txt{};
    QLineEdit *ID_txt = nullptr;
    Button_XP *cmd_Add = nullptr;
    Button_XP *cmd_QSave = nullptr;
};

// Controls whose place is checked, in twips as the layout gives them.
struct Place
{
    // The object names of the control and of the parent it must sit in. "client" is the object
    // name of the outermost container.
    const char *name;
    const char *container;
    // Relative to the container and not to the window, as QWidget::geometry() is. A control moved
    // into another frame therefore needs new numbers as well as a new container.
    int left, top, width, height;
};

// The nesting goes up to three deep: txt(1) sits in Frame5, that in Frame3, and that in the client
// area. A control's place in the window is the sum of all these corners.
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

// What layoutAsDesigned expects of a menu entry. An empty shortcut means the entry must have none,
// as an empty QKeySequence equals an unset one.
struct MenuEntry
{
    const char *name;
    const char *caption;
    const char *shortcut;
};

// The ampersand marks the letter that is underlined in the menu and is part of the compared
// caption. Redo can also be reached with Ctrl+Y, which undoAndRedoShowWhatTheyChange presses and
// this table does not list.
constexpr MenuEntry MenuEntries[] = {
    {"MnuFileOpen", "&Open", "Ctrl+O"}, {"MnuSaveFile", "&Save", "Ctrl+S"},
    {"MnuUndo", "&Undo", "Ctrl+Z"},      {"MnuRedo", "&Redo", "Ctrl+Shift+Z"},
    {"mnuQuit", "&Quit", "Ctrl+Q"},     {"work", "&Work File", ""},
    {"Copyright", "&Copyright", "Ctrl+C"},
};

} // namespace

// Tests the main window as a user meets it: its look at the start, opening and saving through the
// real compression tool, editing, adding, undo, the guide and the About menu. Most tests build the
// fake services, a program folder and a Window in that order, so the window is destroyed first.
// Commands go in through Window::open, trigger, click and type, and run to their end inside the
// call; the results are then read from the controls, the record table, the recorded messages and
// questions, and the files. Functions ending in _data supply the rows for their namesakes, and no
// test depends on another.
class frmMainTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests. The look has to be in place before the first window is built,
    // since the tests measure fonts and places.
    void initTestCase()
    {
        QApplication::setApplicationName(QStringLiteral("Quillmoor"));
        ProgramLook::apply();
    }

    // Everything a user finds before the first command: an empty table, locked boxes, and a window
    // that cannot be resized.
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
        // Equal minimum and maximum sizes are what keeps the window from being resized; its real
        // size depends on the menu bar, so the size itself is checked on the central widget.
        QCOMPARE(w.window.minimumSize(), w.window.maximumSize());
        QVERIFY(!(w.window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w.window.windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(w.window.appDirPath(), folder.appDir());
        // The window makes the program folder the current one. Canonical paths resolve links, so a
        // temporary folder reached through a link still compares equal.
        QCOMPARE(QDir::current().canonicalPath(), QDir(folder.appDir()).canonicalPath());

        QCOMPARE(w.Combo1->count(), 2);
        QCOMPARE(w.Combo1->itemText(0), QStringLiteral("Nationals"));
        QCOMPARE(w.Combo1->itemText(1), QStringLiteral("Club"));
        // The two status words are in the list, but neither is chosen. Choosing one at the start
        // would put a status into the hidden box.
        QCOMPARE(w.Combo1->currentIndex(), -1);
        QVERIFY(w.Combo1->currentText().isEmpty());
        QVERIFY(!w.Combo1->isEnabled());
        QCOMPARE(entryCount(w.List1), 0);
        QCOMPARE(w.List2->count(), 0);
        // The status box is hidden yet enabled. isHidden() tells that it was hidden itself, which
        // isVisible() could not tell from a hidden parent.
        QVERIFY(w.txt[0]->isHidden() && w.txt[0]->isEnabled());
        QVERIFY(w.txt[0]->text().isEmpty()); // adding the status words set no status
        // Starts at 1 because box 0, the status, is the one that stays enabled.
        for (int i = 1; i < 4; ++i)
            QVERIFY(!w.txt[i]->isEnabled());
        // The window's font is narrowed exactly when MS Sans Serif is stood
        // in for, as a lookup of the font tells.
        const QString resolved = QFontInfo(QFont(QStringLiteral("MS Sans Serif"))).family();
        QCOMPARE(WindowFonts::defaultFont().stretch() != int(QFont::Unstretched),
                 resolved != QStringLiteral("MS Sans Serif")
                     && resolved != QStringLiteral("Microsoft Sans Serif"));
        // Only the window's stand-in for MS Sans Serif is narrowed; the Arial
        // fonts of the frames and of the Save button keep their width.
        for (const QWidget *widget : {static_cast<QWidget *>(w.cmd_QSave),
                                      w.window.findChild<QWidget *>("Frame3"),
                                      static_cast<QWidget *>(w.txt[1])}) {
            QCOMPARE(widget->font().stretch(), int(QFont::Unstretched));
            // The stretch value alone could miss a font narrowed in some other way, so the width
            // of a drawn word is compared as well.
            QCOMPARE(QFontMetrics(widget->font()).horizontalAdvance(QStringLiteral("Save")),
                     QFontMetrics(WindowFonts::arialBold()).horizontalAdvance(QStringLiteral("Save")));
        }
        // Add waits for an ID, while Save can be pressed from the start and then reports that it
        // has nothing to save.
        QVERIFY(!w.cmd_Add->isEnabled());
        QVERIFY(w.cmd_QSave->isEnabled());
        QCOMPARE(w.txtSearch->text(), QStringLiteral("Search.."));
        QCOMPARE(QApplication::focusWidget(), w.List2);
    }

    // Compares the window with the tables above, then checks what the tables cannot hold: captions
    // and labels that fit, the focus order and the menus.
    void layoutAsDesigned()
    {
        FakeServices services;
        TestProgramFolder folder;
        Window w(folder);
        for (const Place &place : Places) {
            auto *control = w.window.findChild<QWidget *>(place.name);
            QVERIFY2(control, place.name);
            // The parent comes first because the geometry compared next is relative to it: right
            // numbers in a wrong frame would mean another place.
            QCOMPARE(control->parentWidget()->objectName(), QString::fromLatin1(place.container));
            QCOMPARE(control->geometry(),
                     twipsRect(place.left, place.top, place.width, place.height));
        }
        for (const Place &place : LabelPlaces) {
            auto *label = w.window.findChild<QLabel *>(place.name);
            QVERIFY2(label, place.name);
            QCOMPARE(label->parentWidget()->objectName(), QString::fromLatin1(place.container));
            // Only the corner is taken from the rectangle; the zeros for width and height in the
            // label table are never compared.
            QCOMPARE(label->pos(), twipsRect(place.left, place.top, 0, 0).topLeft());
            // Sized to its text: nothing of it is cut off.
            QVERIFY(label->width() >= label->sizeHint().width());
        }
        // Every caption fits inside its frame.
        for (QGroupBox *frame : w.window.findChildren<QGroupBox *>()) {
            // The 16 pixels leave room for the frame's line on both sides of the caption. A frame
            // of 4215 twips is 281 pixels wide, so its caption may take up to 265.
            const int captionWidth = QFontMetrics(frame->font()).horizontalAdvance(frame->title());
            QVERIFY2(captionWidth + 16 <= frame->width(), qPrintable(frame->title()));
        }
        // QRect::right() is the last pixel inside the rectangle, so "less than the parent's width"
        // means the label ends within its frame. The picture is left out because it holds no text.
        for (QLabel *label : w.window.findChildren<QLabel *>()) {
            if (label->objectName() != QStringLiteral("Image1"))
                QVERIFY2(label->geometry().right() < label->parentWidget()->width(),
                         qPrintable(label->text()));
        }
        // The picture fills its place exactly: 3975 by 2760 twips at 15 twips to a pixel are 265
        // by 184 pixels.
        QCOMPARE(w.window.findChild<QLabel *>("Image1")->pixmap().size(), QSize(265, 184));
        QCOMPARE(w.cmd_Add->Caption(), QStringLiteral("ADD NEW ID"));
        QCOMPARE(w.cmd_QSave->Caption(), QStringLiteral("Save"));

        // Focus order: the reading order, left to right and down each frame.
        const QStringList order{"List2",  "txtSearch", "List1",  "txt(0)", "Combo1",   "txt(1)",
                                "txt(2)", "txt(3)",    "ID_txt", "cmd_Add", "cmd_QSave"};
        QStringList seen;
        QWidget *next = w.List2;
        // The focus chain is a ring, so the walk ends when it is back at List2. The test stands at
        // the end of the loop because the walk also begins there.
        do {
            // The chain holds frames and inner widgets too. Only names from the expected order are
            // kept, each at its first appearance.
            if (order.contains(next->objectName()) && !seen.contains(next->objectName()))
                seen.append(next->objectName());
            next = next->nextInFocusChain();
        } while (next != w.List2);
        // A control missing from the chain makes the lists differ just as a wrong order does.
        QCOMPARE(seen, order);

        // Menus: captions, shortcuts, and their order in the bar.
        for (const MenuEntry &entry : MenuEntries) {
            auto *action = w.window.findChild<QAction *>(entry.name);
            QVERIFY2(action, entry.name);
            QCOMPARE(action->text(), QString::fromLatin1(entry.caption));
            // shortcut() returns only the first of an entry's shortcuts, so further ones would not
            // be noticed here.
            QCOMPARE(action->shortcut(), QKeySequence(QString::fromLatin1(entry.shortcut)));
        }
        for (const AboutSettings::VisitEntry &entry : AboutSettings::VisitEntries) {
            auto *action = w.window.findChild<QAction *>(text(entry.objectName));
            QVERIFY(action);
            QCOMPARE(action->shortcut(), QKeySequence(entry.shortcut));
            // The host is compared after parsing, so a link that merely contains the expected name
            // somewhere does not pass.
            QVERIFY(QUrl(text(entry.url)).host() == QStringLiteral("example.org"));
        }
        QStringList bar;
        for (QAction *top : w.window.menuBar()->actions())
            bar.append(top->text());
        // Compared as a whole list, so an extra or a moved menu fails as well.
        QCOMPARE(bar, (QStringList{"&Menu", "&Work File", "&Sounds", "&About"}));
    }

    // Open, pick a team by name, edit, save: the user's file then expands to
    // the edited table.
    void typicalUseEndToEnd()
    {
        FakeServices services;
        TestProgramFolder folder;
        QVERIFY(folder.isValid());
        const std::vector<RelinkRecord> records = standardRecords();
        const QString userFile = folder.makeUserFile(QStringLiteral("Unnamed_1856"), records);
        QVERIFY(!userFile.isEmpty());
        Window w(folder);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));

        // Answers the dialog with the user's file and returns once the lists are filled.
        w.open(services, userFile);
        // On failure the window's own last message is printed, which tells the step at which Open
        // gave up.
        QVERIFY2(services.messages.shown.empty(), qPrintable(services.messages.lastText()));
        QCOMPARE(services.chooser.requests.size(), std::size_t(1));
        QCOMPARE(services.chooser.requests[0].title, QStringLiteral("Otwórz plik buttów"));
        QCOMPARE(entries(w.List1), StandardIds);
        // ARSENAL FC and UNLISTED TEAM are shown although neither leads to a record: the list
        // holds the team names, whether or not the file knows them.
        QCOMPARE(entries(w.List2), (QStringList{"AUSTRIA", "ENGLAND", "ARGENTINA", "ARSENAL FC",
                                                "SPORTING GIJON", "SPORTING", "UNLISTED TEAM"}));
        QVERIFY(selectedEntries(w.List1).isEmpty());

        // The name leads to ID 21 and that to row 3, whose values fill the boxes: 1500, 1600, and
        // status 0 as "Nationals".
        Window::click(w.List2, QStringLiteral("AUSTRIA"));
        QCOMPARE(selectedText(w.List1), QStringLiteral("21"));
        QCOMPARE(w.txt[1]->text(), QStringLiteral("1500"));
        QCOMPARE(w.txt[2]->text(), QStringLiteral("1600"));
        QCOMPARE(w.txt[3]->text(), QStringLiteral("1500"));
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("Nationals"));
        QVERIFY(w.txt[1]->isEnabled() && w.Combo1->isEnabled());
        QCOMPARE(w.window.table().Records(), records); // showing wrote nothing

        // Typed key by key, so the box passes through 1, 15 and 151 before it holds 1510. Only the
        // final value counts for the file.
        Window::type(w.txt[1], QStringLiteral("1510"));
        Window::type(w.txt[2], QStringLiteral("1620"));
        Window::type(w.Combo1->lineEdit(), QStringLiteral("Club"));
        QCOMPARE(w.txt[3]->text(), QStringLiteral("1510"));

        // Shows another record before saving, so the save has to take AUSTRIA's edits from the
        // table and not from the boxes.
        Window::click(w.List2, QStringLiteral("ENGLAND"));
        QCOMPARE(selectedText(w.List1), QStringLiteral("5"));
        QCOMPARE(w.txt[1]->text(), QStringLiteral("1400"));

        QTest::mouseClick(w.cmd_QSave, Qt::LeftButton);
        QCOMPARE(services.messages.shown.size(), std::size_t(1));
        QCOMPARE(services.messages.lastText(), QStringLiteral("Save..."));
        QVERIFY(services.messages.shown.back().title.isEmpty());
        QCOMPARE(folder.workFiles(), QStringList());

        // Starts from the records as written and changes only what was edited, so that the
        // comparison also guards the other seven records.
        std::vector<RelinkRecord> expected = records;
        expected[3].Pole = 1;
        expected[3].FirstValue = 1510;
        expected[3].TwoValue = 1620;
        expected[3].ThreeValue = 1510;
        QCOMPARE(folder.expand(userFile), relinkTable(expected));

        // The table and lists stay: a second save after another edit works too.
        Window::type(w.txt[2], QStringLiteral("1451"));
        w.trigger("MnuSaveFile");
        QCOMPARE(services.messages.lastText(), QStringLiteral("Save..."));
        expected[4].Pole = 1; // shown as "Club", so the edit stores status 1
        expected[4].TwoValue = 1451;
        expected[4].ThreeValue = 1400;
        // Both edits are in the expected table: the second save must not go back on the first.
        QCOMPARE(folder.expand(userFile), relinkTable(expected));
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
        // Compares the window's pixels as they stand on the screen with a new drawing of the whole
        // window. Returns a bool so that each QVERIFY below names the step that left something
        // stale.
        const auto onScreenIsFresh = [&w] {
            // No blinking text cursor in either picture.
            w.List1->setFocus();
            // Repaints are queued and not done at once. Both calls empty the queue, so the screen
            // shows the last edit before it is photographed.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            // grabWindow() copies what is already on the screen, while grab() on the next line
            // makes the window paint itself anew. Swapping either for the other would compare a
            // picture with itself.
            const QImage shown = w.window.screen()->grabWindow(w.window.winId()).toImage();
            const QImage fresh = w.window.grab().toImage();
            // The two sources may differ in pixel format and alpha channel, and QImage compares
            // unequal formats less directly, so both are brought to one format without alpha.
            return shown.convertToFormat(QImage::Format_RGB32)
                   == fresh.convertToFormat(QImage::Format_RGB32);
        };
        // Checked before any change: if the two pictures already differed here, the later
        // comparisons would say nothing about edits.
        QVERIFY(onScreenIsFresh());
        w.open(services, userFile);
        QVERIFY(onScreenIsFresh());
        Window::click(w.List2, QStringLiteral("AUSTRIA"));
        QVERIFY(onScreenIsFresh());
        Window::type(w.txt[1], QStringLiteral("-12"));
        Window::type(w.Combo1->lineEdit(), QStringLiteral("Club"));
        QVERIFY(onScreenIsFresh());
        // Emptying the box changes its background too, as a box without a number is marked, so
        // more than the text has to be repainted.
        Window::type(w.txt[2], QString());
        QVERIFY(onScreenIsFresh());
        // A name without an ID clears and locks all boxes at once, which is the widest repaint of
        // the test.
        Window::click(w.List2, QStringLiteral("UNLISTED TEAM"));
        QVERIFY(onScreenIsFresh());
    }

    // Each Open has to start the lists afresh. The third one repeats the second file, so entries
    // left standing would show as a second 9.
    void openingAgainReplacesTheLists()
    {
        FakeServices services;
        TestProgramFolder folder;
        const QString first = folder.makeUserFile("first.bin", standardRecords());
        const QString second = folder.makeUserFile("second.bin", {record(9, 0, 1, 2, 1)});
        Window w(folder);
        w.open(services, first);
        w.open(services, second);
        w.open(services, second);
        QVERIFY(services.messages.shown.empty());
        QCOMPARE(entries(w.List1), QStringList{"9"});
        // Still seven names: they belong to the program folder's team list and do not shrink with
        // a file of one record.
        QCOMPARE(w.List2->count(), 7);
    }

    // The work copy of a read-only file can be cleared away all the same.
    void readOnlyFileLeavesNoWorkCopy()
    {
        FakeServices services;
        TestProgramFolder folder;
        const QString userFile = folder.makeUserFile("table.bin", standardRecords());
        // Leaves only the right to read. Files without the right to write are passed over when the
        // work folder is emptied, so a copy that kept this state would stay behind.
        QVERIFY(QFile::setPermissions(userFile, QFileDevice::ReadOwner));
        {
            Window w(folder);
            w.open(services, userFile);
            QCOMPARE(entries(w.List1), StandardIds);
            // close() returns true only if the window accepted, so a close put off or refused
            // fails here and not as a puzzling leftover file.
            QVERIFY(w.window.close());
        }
        QVERIFY(services.messages.shown.empty());
        QCOMPARE(folder.workFiles(), QStringList());
    }

    // A device or a folder named to Open is told as what it is, its path
    // written the system's way: Windows' reserved names wherever they stand.
    void aDeviceOrAFolderIsToldAsSuch()
    {
        FakeServices services;
        TestProgramFolder folder;
        const QString userFile = folder.makeUserFile("table.bin", standardRecords());
        Window w(folder);
        w.open(services, userFile);
        // Lies in the test's own folder and is really created, so that Open meets an existing
        // folder and not a missing path.
        const QString aFolder = folder.userFile("a folder");
        QVERIFY(QDir().mkpath(aFolder));
        const QString device = text(MainTexts::NotAFileReasons[2]);
        // Reason 0 belongs to the folder and reason 2 to the devices; the order of the reasons in
        // MainTexts has to stay in step with these indexes.
        std::vector<std::pair<QString, QString>> cases{{aFolder, text(MainTexts::NotAFileReasons[0])}};
#ifdef Q_OS_WIN
        for (const QString &name : {QStringLiteral("NUL"), QStringLiteral("con"), folder.userFile("Aux.csv")})
            cases.emplace_back(name, device);
#else
        cases.emplace_back(QStringLiteral("/dev/null"), device);
#endif
        // All paths go through the same window. After the first refusal no file is open any more,
        // so the later ones also cover a refusal from that state.
        for (const auto &[path, reason] : cases) {
            w.open(services, path);
            QCOMPARE(services.messages.lastText(),
                     text(MainTexts::CopyFailed) + "\n" + QDir::toNativeSeparators(path) + "\n" + reason);
        }
        QCOMPARE(entries(w.List1), QStringList());
    }

    // Two Opens that come to nothing, one without a path and one with a path where no file lies.
    // After each the ID list must be the one from before.
    void cancelledOrMissingFileChangesNothing()
    {
        FakeServices services;
        TestProgramFolder folder;
        const QString userFile = folder.makeUserFile("table.bin", standardRecords());
        Window w(folder);
        w.open(services, userFile);

        // The empty string plays a cancelled dialog; no other answer is queued, so the command has
        // nothing to fall back on.
        services.chooser.answers.push_back(QString());
        w.trigger("MnuFileOpen");
        QCOMPARE(services.messages.shown.size(), std::size_t(1));
        QCOMPARE(services.messages.shown[0].text, QStringLiteral("A file wasn't chosen  !!"));
        QCOMPARE(services.messages.shown[0].title, QStringLiteral("Mistake of loading the file "));
        QCOMPARE(services.messages.shown[0].icon, MessageIcon::Information);
        QCOMPARE(entries(w.List1), StandardIds);

        // The path is well formed but nothing was ever created there.
        w.open(services, folder.userFile("no such file"));
        QCOMPARE(services.messages.shown.back().text, QStringLiteral("A Mistake Appeared "));
        QVERIFY(services.messages.shown.back().title.isEmpty());
        // The two failures are told differently: a cancel with a title and the information icon, a
        // missing file with neither.
        QCOMPARE(services.messages.shown.back().icon, MessageIcon::None);
        QCOMPARE(entries(w.List1), StandardIds);

        // The earlier file is still open and can be saved.
        w.trigger("MnuSaveFile");
        QCOMPARE(services.messages.lastText(), QStringLiteral("Save..."));
    }

    void saveWithNothingOpenSaysErrorSave()
    {
        FakeServices services;
        TestProgramFolder folder;
        // Put there before the window starts. It must outlive both the start and the refused Save,
        // and a plain file would be deleted by a clearing-up.
        QVERIFY(writeAll(folder.workFolder() + "kept", "x"));
        Window w(folder);
        // The button and not the menu entry is used: it is enabled even though no file is open.
        QTest::mouseClick(w.cmd_QSave, Qt::LeftButton);
        QCOMPARE(services.messages.shown.size(), std::size_t(1));
        QCOMPARE(services.messages.shown[0].text, QStringLiteral("Error Save"));
        QVERIFY(services.messages.shown[0].title.isEmpty());
        QCOMPARE(folder.workFiles(), QStringList{"kept"});
    }

    // No to the changed-on-disk question: the window says the file was not
    // saved rather than nothing, and the other program's bytes stay.
    void decliningToOverwriteAChangedFileIsTold()
    {
        FakeServices services;
        TestProgramFolder folder;
        const QString userFile = folder.makeUserFile(QStringLiteral("table.bin"), standardRecords());
        QVERIFY(!userFile.isEmpty());
        Window w(folder);
        w.open(services, userFile);
        // A real edit is needed here, or there would be no unsaved state for the last check to
        // find intact.
        Window::click(w.List2, QStringLiteral("AUSTRIA"));
        Window::type(w.txt[1], QStringLiteral("1510"));
        const QByteArray changed("written by another program");
        QVERIFY(writeAll(userFile, changed));

        // Assigning replaces the whole queue, so exactly one answer is waiting for the one
        // expected question.
        services.messages.answers = {Answer::No};
        w.trigger("MnuSaveFile");
        QCOMPARE(services.messages.asked.size(), std::size_t(1));
        QCOMPARE(services.messages.lastText(), QStringLiteral("table.bin was not saved."));
        // Byte for byte the other program's content: the question has to come before anything is
        // written, not after.
        QCOMPARE(readAll(userFile), changed);
        QVERIFY(w.window.isWindowModified());
    }

    // The lists name the stored settings of each button. "enabled" is stored for Add alone, which
    // fits the start-up state: Add begins disabled and Save does not.
    void buttonsComeFromTheirStoredSettings()
    {
        QCOMPARE(MainButtons::addSettings().Keys(), (QStringList{"buttonstyle", "caption", "enabled", "font",
                                             "mousepointer", "originalpicsizeh",
                                             "originalpicsizew"}));
        QCOMPARE(MainButtons::saveSettings().Keys(),
                 (QStringList{"buttonstyle", "caption", "font", "mousepointer",
                              "originalpicsizeh", "originalpicsizew"}));

        FakeServices services;
        TestProgramFolder folder;
        Window w(folder);
        // These values come from the settings through the buttons' properties, so the loop shows
        // that reading them worked for both.
        for (Button_XP *button : {w.cmd_Add, w.cmd_QSave}) {
            QCOMPARE(button->ButtonStyle(), 3);
            QCOMPARE(button->MousePointer(), std::int16_t(99));
        }
        QCOMPARE(w.cmd_QSave->font().bold(), true);
        QCOMPARE(w.cmd_Add->font().bold(), false);
    }

    // A press that slides off the button before the release must not count as a click, so a user
    // can still change their mind.
    void draggingOffSaveRunsNoSave()
    {
        FakeServices services;
        TestProgramFolder folder;
        Window w(folder);
        const QPoint inside = w.cmd_QSave->rect().center();
        // Twenty pixels past the right edge, at the same height, so only the horizontal move takes
        // the pointer off.
        const QPoint outside(w.cmd_QSave->width() + 20, inside.y());
        // The three events all go to the button itself, as a pressed button keeps receiving the
        // mouse after the pointer has left it. The positions are relative to it.
        QTest::mousePress(w.cmd_QSave, Qt::LeftButton, {}, inside);
        QTest::mouseMove(w.cmd_QSave, outside);
        QTest::mouseRelease(w.cmd_QSave, Qt::LeftButton, {}, outside);
        QVERIFY(services.messages.shown.empty());

        // The counter-check: a full click does give a message, so the silence above means that no
        // save ran.
        QTest::mouseClick(w.cmd_QSave, Qt::LeftButton, {}, inside);
        QCOMPARE(services.messages.lastText(), QStringLiteral("Error Save"));
    }

    // Showing fills the very boxes whose changes are written to the table, so a record could be
    // altered merely by being looked at. Record 5 would show it, since its stored status 2 and
    // third value 1999 differ from what an edit would store.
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
            // Record 300 has status 1 and record 7 status 0, so the box reads "Club" before the
            // first round and "Nationals" before the second. Record 5 must show the same in both.
            Window::click(w.List1, before);
            Window::click(w.List1, QStringLiteral("5"));
            QCOMPARE(w.Combo1->currentText(), QStringLiteral("Club"));
            // The hidden box says 1 although the record still holds 2: it follows the word on
            // show, not the stored number.
            QCOMPARE(w.txt[0]->text(), QStringLiteral("1"));
            QCOMPARE(w.txt[3]->text(), QStringLiteral("1999")); // the stored ThreeValue
        }
        // A record on show can be edited, however it was picked.
        QVERIFY(w.txt[1]->isEnabled());
        // Picks first by name and then by ID, so the record on show no longer belongs to the
        // chosen team. The boxes must stay open for editing all the same.
        Window::click(w.List2, QStringLiteral("AUSTRIA"));
        Window::click(w.List1, QStringLiteral("5"));
        QCOMPARE(selectedText(w.List1), QStringLiteral("5"));
        QVERIFY(w.txt[1]->isEnabled());
        // After all this browsing the table must equal the records as they were written, status 2
        // and 1999 included.
        QCOMPARE(w.window.table().Records(), records);

        // The first edit stores what is shown: status 1, ThreeValue mirrored.
        Window::type(w.txt[2], QStringLiteral("1451"));
        const RelinkRecord &edited = w.recordAt(4);
        // The edit was to the second value only, but the status went from 2 to 1, because the
        // shown word "Club" is stored as 1.
        QCOMPARE(edited.Pole, std::int16_t(1));
        QCOMPARE(edited.TwoValue, std::int16_t(1451));
        QCOMPARE(edited.ThreeValue, std::int16_t(1400));
        QCOMPARE(w.txt[3]->text(), QStringLiteral("1400"));
        // Takes the original record and copies in just the three fields that may change. If the
        // two are then equal, no other field of the record was touched.
        RelinkRecord untouched = records[4];
        untouched.Pole = edited.Pole;
        untouched.TwoValue = edited.TwoValue;
        untouched.ThreeValue = edited.ThreeValue;
        QCOMPARE(edited, untouched);

        // Typing into the mirror box gives way to the first sound's number.
        Window::type(w.txt[3], QStringLiteral("777"));
        // The third box cannot be set on its own: after typing 777 it shows the first value, 1400,
        // again, and so does the record.
        QCOMPARE(w.txt[3]->text(), QStringLiteral("1400"));
        QCOMPARE(w.recordAt(4).ThreeValue, std::int16_t(1400));
    }

    // Only the exact word "Nationals" gives 0. Any other spelling, a part of the word, a strange
    // word and an empty box all give 1.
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
        // An editable QComboBox completes typed text from its list by default, ignoring case. If
        // it did so here, "Nat" would become "Nationals" and store 0.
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
        // Sets the status to 0 first. Without this step the record would start at 1, and most rows
        // would pass even if typing stored nothing.
        Window::type(w.Combo1->lineEdit(), QStringLiteral("Nationals"));
        QCOMPARE(w.recordAt(6).Pole, std::int16_t(0));
        Window::type(w.Combo1->lineEdit(), typed);
        // The hidden box and the record are checked separately, as the number passes through the
        // box on its way to the table.
        QCOMPARE(w.txt[0]->text(), QString::number(status));
        QCOMPARE(w.recordAt(6).Pole, std::int16_t(status));
    }

    // The status can also be picked with the mouse, which goes through the list and not through
    // the text field.
    void statusPickedFromTheList()
    {
        FakeServices services;
        TestProgramFolder folder;
        Window w(folder);
        w.open(services, folder.makeUserFile("table.bin", standardRecords()));
        Window::click(w.List2, QStringLiteral("AUSTRIA"));
        w.Combo1->showPopup();
        QAbstractItemView *items = w.Combo1->view();
        // Item views take their mouse events on the viewport, and visualRect() is relative to it.
        // Row 1 is "Club"; AUSTRIA starts as "Nationals", so the pick is a real change.
        QTest::mouseClick(items->viewport(), Qt::LeftButton, {},
                          items->visualRect(items->model()->index(1, 0)).center());
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("Club"));
        QCOMPARE(w.recordAt(3).Pole, std::int16_t(1));
    }

    // The stored column counts only where something is written; the other rows carry a 0 as
    // filler. The limits are those of a signed 16-bit number, tried on both sides.
    void textThatIsNoNumberWritesNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("writes");
        QTest::addColumn<int>("stored");
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("letters") << "abc" << false << 0;
        QTest::newRow("digits then letters") << "12a" << false << 0;
        QTest::newRow("above 32767") << "40000" << false << 0;
        QTest::newRow("below -32768") << "-32769" << false << 0;
        QTest::newRow("largest") << "32767" << true << 32767;
        QTest::newRow("negative") << "-5" << true << -5;
        // 2.5 lies exactly between 2 and 3 and goes to the even one, 2.
        QTest::newRow("half goes to even") << "2.5" << true << 2;
    }
    // Puts the text in with setText(), which does not ask the box's validator. So texts such as
    // "12a", which the keyboard would not get in, still reach the code that writes the record.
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
        // Gives the record an edit to lose. A refused text has to leave this 1601 in place as
        // well, not fall back to the record from the file.
        Window::type(w.txt[2], QStringLiteral("1601"));
        const RelinkRecord before = w.recordAt(3);

        // Typed in one go, so that no prefix of it is written on the way.
        w.txt[1]->setText(typed);
        if (writes) {
            QCOMPARE(w.recordAt(3).FirstValue, std::int16_t(stored));
            // The third value moves together with the first, so a write is complete only with
            // both.
            QCOMPARE(w.recordAt(3).ThreeValue, std::int16_t(stored));
        } else {
            QCOMPARE(w.recordAt(3), before);
        }
        // The mirror box repeats the text of the first one even if it is no number and the record
        // was left alone.
        QCOMPARE(w.txt[3]->text(), typed);
    }

    // Keystrokes as the user types them: the box takes only what can become
    // a 16-bit number, and the record holds what the box shows.
    void typedTextIsWhatIsStored_data()
    {
        // In contrast to the test above, the keys arrive one by one, and each is taken or dropped
        // by itself. What is shown is therefore the sum of the keys that were accepted.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        QTest::newRow("a number") << "1234" << "1234" << 1234;
        // 4, 40, 400 and 4000 all fit, but the last key would make 40000, above 32767, and is
        // dropped.
        QTest::newRow("past the range") << "40000" << "4000" << 4000;
        QTest::newRow("letters after digits") << "12ab" << "12" << 12;
        QTest::newRow("negative") << "-32768" << "-32768" << -32768;
        // -3276 still fits; with the 9 it would be -32769, one below the smallest 16-bit number,
        // so the box stays at -3276.
        QTest::newRow("below the range") << "-32769" << "-3276" << -3276;
        QTest::newRow("a point") << "2.5" << "25" << 25;
        QTest::newRow("a plus sign") << "+7" << "7" << 7;
        // A minus is taken only in front, so it is dropped here and the 2 follows the 1.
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
        // The record agrees with the shown text after every mix of keys, so no dropped key has
        // reached the table.
        QCOMPARE(w.recordAt(3).FirstValue, std::int16_t(stored));

        // Pasted text that is no number is refused whole.
        w.txt[1]->selectAll();
        // With everything selected the paste would replace the whole text. It is not cut down to
        // "99", as single keys would be, but refused in full, and the old text stays.
        QApplication::clipboard()->setText(QStringLiteral("99x"));
        w.txt[1]->paste();
        QCOMPARE(w.txt[1]->text(), shown);
    }

    // A box left without a number is marked, and Save names it and writes
    // nothing until it holds one.
    void saveRefusesWhileABoxHoldsNoNumber_data()
    {
        // The frame column holds the title of the frame around the box, since that is how the
        // message points the user to it.
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("frame");
        QTest::newRow("empty first sound") << 1 << "" << "Relink Value For The first Sound Of Team:";
        // A lone minus has to be allowed while typing, as -5 starts with it, but it is not yet a
        // number when Save comes.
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
        const QByteArray before = readAll(file);
        w.open(services, file);
        Window::click(w.List2, QStringLiteral("AUSTRIA"));
        // Read before the typing, so the test needs no knowledge of the actual colours and only
        // asks whether they change and come back.
        const QColor normal = w.txt[box]->palette().color(QPalette::Base);
        Window::type(w.txt[box], keys);
        QVERIFY(w.txt[box]->palette().color(QPalette::Base) != normal);
        // The emptied or unfinished box has written nothing, so the table still equals the file.
        // The refusal of Save therefore comes from the box and not from a bad record.
        QCOMPARE(w.window.table().Records(), standardRecords());

        w.trigger("MnuSaveFile");
        // The title is quoted without the blanks at its ends, hence trimmed() on the expected side
        // too.
        QVERIFY2(services.messages.lastText().contains(QLatin1Char('"') + frame.trimmed() + QLatin1Char('"')),
                 qPrintable(services.messages.lastText()));
        QCOMPARE(readAll(file), before);

        Window::type(w.txt[box], QStringLiteral("77"));
        // A number takes the mark away at once, before any save.
        QCOMPARE(w.txt[box]->palette().color(QPalette::Base), normal);
        w.trigger("MnuSaveFile");
        QCOMPARE(services.messages.lastText(), QStringLiteral("Save..."));
    }

    // A team whose ID has no record shows nothing, so that no edit can
    // reach the record that was on show before.
    void aTeamWithoutARecordShowsNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("team");
        QTest::addColumn<QString>("newIdBefore");
        QTest::addColumn<QString>("newIdAfter");
        // ARSENAL FC's ID is 101. Having no record, it is offered in the box for new IDs, ready
        // for Add.
        QTest::newRow("clicked") << "click" << "ARSENAL FC" << "" << "101";
        QTest::newRow("searched") << "search" << "ARSENAL FC" << "" << "101";
        // An ID the user has already typed is not overwritten by the offer.
        QTest::newRow("typed ID kept") << "click" << "ARSENAL FC" << "9" << "9";
        // This name has no ID at all, so there is nothing to offer and the box stays empty.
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
        // Puts a record on show first. It is the one that a later edit would hit if the boxes were
        // not cut off from it.
        Window::click(w.List2, QStringLiteral("ENGLAND"));
        QCOMPARE(w.txt[1]->text(), QStringLiteral("1400"));

        // The search gets the first three letters in lower case: "ars" fits ARSENAL FC but not
        // ARGENTINA, which stands before it and shares only "ar". It also shows that case does not
        // matter.
        if (how == QLatin1String("click"))
            Window::click(w.List2, team);
        else
            Window::type(w.txtSearch, team.left(3).toLower());
        QCOMPARE(selectedText(w.List2), team);
        QCOMPARE(selectedEntries(w.List1).size(), qsizetype(0));
        // All four boxes have to be empty, the hidden status and the mirror included.
        for (int i = 0; i < 4; ++i)
            QVERIFY2(w.txt[i]->text().isEmpty(), qPrintable(QString::number(i)));
        QVERIFY(!w.txt[1]->isEnabled() && !w.txt[2]->isEnabled() && !w.Combo1->isEnabled());
        QCOMPARE(w.ID_txt->text(), newIdAfter);
        // setText() gets through to a disabled box, so this tests that the table is out of reach
        // and not only that the box is locked.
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
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        const QString file = folder.makeUserFile("table.bin", standardRecords());
        w.open(services, file);
        Window::click(w.List2, QStringLiteral("ENGLAND"));
        // Measured while the list is filled. The same names come back after the second Open, so
        // the point will again lie on AUSTRIA.
        const QPoint austria = w.List2->visualItemRect(w.List2->item(0)).center();
        // Queued while the team list is read, the last step of Open, which
        // waits for no event: only the command's end can deliver them.
        bool posted = false;
        // The connection is kept so that it can be cut after the Open it is meant for.
        const QMetaObject::Connection reading = connect(
            w.List2->model(), &QAbstractItemModel::rowsInserted, &w.window, [&] {
                // Rows may be inserted in several goes, and the signal then comes each time.
                // std::exchange sets the flag and returns its old value, so only the first signal
                // posts events.
                if (std::exchange(posted, true))
                    return;
                QWidget *viewport = w.List2->viewport();
                // postEvent() queues and takes ownership of each event, so they have to be created
                // with new. Press and release together make one click.
                for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                    QCoreApplication::postEvent(
                        viewport, new QMouseEvent(type, austria, viewport->mapToGlobal(austria),
                                                  Qt::LeftButton, Qt::LeftButton, {}));
                // The key goes straight to the first value box; if it arrived, the box would show
                // "9".
                for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                    QCoreApplication::postEvent(w.txt[1], new QKeyEvent(type, Qt::Key_9, {},
                                                                        QStringLiteral("9")));
            });
        w.open(services, file);
        disconnect(reading);
        // Guards against an empty success: without posted events the checks below would hold
        // anyway.
        QVERIFY(posted);
        // Gives any event still waiting its chance to be delivered, so that it would show in the
        // checks that follow.
        QCoreApplication::processEvents();
        QCOMPARE(w.List2->selectedItems().size(), qsizetype(0));
        QVERIFY(w.txt[1]->text().isEmpty());
        QVERIFY(w.window.centralWidget()->isEnabled());
        // Dropping the input must end with the command. A click made now works as usual.
        Window::click(w.List2, QStringLiteral("AUSTRIA"));
        QCOMPARE(w.txt[1]->text(), QStringLiteral("1500"));
    }

    // Without a usable team list, records are picked in the ID list, and
    // the user is told why once.
    void withoutATeamListTheIdListEdits_data()
    {
        QTest::addColumn<QByteArray>("teams");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("toldEachOpen");
        // A null array stands for "no file at all" and is told apart from the empty one in the
        // next row by isNull(). The missing and the empty list give the same message.
        QTest::newRow("missing") << QByteArray() << text(MainTexts::TeamListMissing) << false;
        QTest::newRow("empty") << QByteArray("") << text(MainTexts::TeamListMissing) << false;
        // One line of 2000 letters without a line end. This fault and the next are told at every
        // Open, the two above only at the first.
        QTest::newRow("a line too long") << QByteArray(2000, 'A')
                                         << text(MainTexts::TeamListLineTooLong) << true;
        // 120,000 lines of 9 bytes make 1,080,000 bytes. Each line is short, so only the size of
        // the file can be the reason.
        QTest::newRow("too large") << QByteArray("AUSTRIA\r\n").repeated(120'000)
                                   << text(MainTexts::TeamListTooLarge) << true;
    }
    void withoutATeamListTheIdListEdits()
    {
        QFETCH(QByteArray, teams);
        QFETCH(QString, message);
        QFETCH(bool, toldEachOpen);
        FakeServices services;
        // The team list is given to the program folder here and taken away again below for the
        // missing case, both before the window starts.
        TestProgramFolder folder(teams);
        if (teams.isNull())
            QFile::remove(folder.appDir() + QStringLiteral("cfg/Teams.cfg"));
        Window w(folder);
        const QString file = folder.makeUserFile("table.bin", standardRecords());
        w.open(services, file);
        // A single message, about the team list: the file itself was opened, as the edits below
        // prove.
        QCOMPARE(services.messages.shown.size(), std::size_t(1));
        QVERIFY(services.messages.lastText().startsWith(message));
        QVERIFY(services.messages.lastText().contains(QStringLiteral("Teams.cfg")));
        QCOMPARE(w.List2->count(), 0);

        // With no names to click, the ID list alone has to put the record on show and open its
        // boxes.
        Window::click(w.List1, QStringLiteral("21"));
        QVERIFY(w.txt[1]->isEnabled());
        Window::type(w.txt[1], QStringLiteral("42"));
        QCOMPARE(w.recordAt(3).FirstValue, std::int16_t(42));

        // The edit to 42 is unsaved, so the next Open asks first and needs an answer.
        services.messages.answers = {Answer::Discard};
        w.open(services, file);
        // Questions are not counted among the shown messages, so the number tells only how often
        // the team list was complained about.
        QCOMPARE(services.messages.shown.size(), std::size_t(toldEachOpen ? 2 : 1));
    }

    // A second Open must not leave the first file's row behind: an edit would otherwise land in a
    // table it was never meant for.
    void openEmptiesAndLocksTheValueBoxes()
    {
        FakeServices services;
        TestProgramFolder folder;
        // ID 21 is row 0 here but row 3 in the first file, so a remembered row would lead to the
        // wrong record.
        const std::vector<RelinkRecord> second = {record(21, 0, 5, 6, 5), record(8, 0, 7, 8, 7)};
        Window w(folder);
        w.open(services, folder.makeUserFile("first.bin", standardRecords()));
        // The second file has only two records, so row 6 does not exist in it.
        Window::click(w.List2, QStringLiteral("SPORTING")); // row 6 of the first file
        w.open(services, folder.makeUserFile("second.bin", second));

        for (int i = 0; i < 4; ++i)
            QVERIFY(w.txt[i]->text().isEmpty());
        QVERIFY(w.Combo1->currentText().isEmpty());
        QVERIFY(!w.txt[1]->isEnabled() && !w.Combo1->isEnabled());
        // Whatever reaches the boxes now goes nowhere.
        w.txt[1]->setText(QStringLiteral("999"));
        // The hidden status box takes the same way to the table as the visible ones, so it is
        // tried as well.
        w.txt[0]->setText(QStringLiteral("1"));
        QCOMPARE(w.window.table().Records(), second);

        // The name is looked up in the new table and leads to row 0 with the first value 5.
        Window::click(w.List2, QStringLiteral("AUSTRIA"));
        QCOMPARE(w.txt[1]->text(), QStringLiteral("5"));
        QVERIFY(w.txt[1]->isEnabled());
    }

    // Follows an added record all the way: refused without a file, asked about as a duplicate,
    // edited, and saved.
    void addingARecord()
    {
        FakeServices services;
        TestProgramFolder folder;
        Window w(folder);
        // Add is enabled by the ID box alone, whether or not a file is open. So it can be pressed
        // too early, and has to answer that with an error.
        Window::type(w.ID_txt, QStringLiteral("21"));
        QVERIFY(w.cmd_Add->isEnabled());
        QTest::mouseClick(w.cmd_Add, Qt::LeftButton);
        QCOMPARE(services.messages.shown.size(), std::size_t(1)); // nothing open yet
        QCOMPARE(services.messages.shown[0].text, QStringLiteral("Add Function Error"));
        QCOMPARE(services.messages.shown[0].title, QStringLiteral("ID"));
        QCOMPARE(services.messages.shown[0].icon, MessageIcon::Critical);

        const QString userFile = folder.makeUserFile("table.bin", standardRecords());
        w.open(services, userFile);
        // The ID box still holds the 21 typed above, because choosing a team leaves a typed ID
        // alone.
        Window::click(w.List2, QStringLiteral("AUSTRIA"));
        // The table has a record of ID 21 already: a second one is asked about.
        services.messages.answers.push_back(Answer::Yes);
        QTest::mouseClick(w.cmd_Add, Qt::LeftButton);
        QCOMPARE(services.messages.asked.size(), std::size_t(1));
        // The count is still 1, from the error before the file was opened: a successful add is not
        // announced.
        QCOMPARE(services.messages.shown.size(), std::size_t(1));
        QCOMPARE(entryCount(w.List1), 9);
        // The new entry stands last and carries the ID followed directly by "New ID", which tells
        // it from the older 21 in row 3.
        QCOMPARE(entries(w.List1).at(8), QStringLiteral("21New ID"));
        QCOMPARE(selectedText(w.List1), QStringLiteral("21New ID"));
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("Nationals"));
        // A new record starts with zeros everywhere, and status 0 is the one that reads
        // "Nationals" above.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(w.txt[i]->text(), QStringLiteral("0"));
        QCOMPARE(w.ID_txt->text(), QStringLiteral("21")); // kept for another add

        // The new record is on show right after the add, so typing goes to row 8 and not to the
        // record of AUSTRIA chosen before.
        Window::type(w.txt[1], QStringLiteral("2222"));
        QCOMPARE(w.recordAt(8).ID, std::int16_t(21));
        QCOMPARE(w.recordAt(8).FirstValue, std::int16_t(2222));
        // The team's name still leads to the first record with its ID.
        Window::click(w.List2, QStringLiteral("ENGLAND"));
        Window::click(w.List2, QStringLiteral("AUSTRIA"));
        // Two records now have ID 21, in rows 3 and 8. The name takes the first; row 8 can be
        // reached only through the ID list.
        QCOMPARE(w.List1->currentIndex().row(), 3);
        QCOMPARE(w.txt[1]->text(), QStringLiteral("1500"));

        // 0 is a number but not accepted as an ID. The table stays at nine records.
        Window::type(w.ID_txt, QStringLiteral("0"));
        QTest::mouseClick(w.cmd_Add, Qt::LeftButton);
        QCOMPARE(services.messages.lastText(), QStringLiteral("Add Function Error"));
        QCOMPARE(entryCount(w.List1), 9);
        Window::type(w.ID_txt, QString());
        QVERIFY(!w.cmd_Add->isEnabled());

        w.trigger("MnuSaveFile");
        QCOMPARE(services.messages.lastText(), QStringLiteral("Save..."));
        // Reads the saved file back: the ninth record has to be in it with the edited value, not
        // just in the window.
        const std::vector<RelinkRecord> saved = decodeTable(folder.expand(userFile));
        QCOMPARE(saved.size(), std::size_t(9));
        QCOMPARE(saved[8].ID, std::int16_t(21));
        QCOMPARE(saved[8].FirstValue, std::int16_t(2222));
    }

    // Emptying the work folder deletes its plain files and the compression
    // tool's own temporary files, which are hidden: not read-only files,
    // sub-folders or other hidden files. A start deletes the tool's
    // temporary files too, as a run that died leaves them.
    void closingEmptiesTheWorkFolder()
    {
        FakeServices services;
        TestProgramFolder folder;
        const QString work = folder.workFolder();
        // A name of the tool has exactly 16 hexadecimal digits between the dash and ".tmp"; the
        // one below it is a digit short and counts as a stranger's file.
        const QString toolTemporary = ".zlibtool-0123456789abcdef.tmp";
        const QString oneDigitShort = ".zlibtool-0123456789abcde.tmp";
        QVERIFY(writeAll(work + toolTemporary, "x"));
        QVERIFY(writeAll(work + oneDigitShort, "x"));
        QVERIFY(writeAll(work + ".hidden", "x"));
        {
            Window w(folder);
            // No command has run yet, so the missing 16-digit file was deleted by the window's
            // start.
            QCOMPARE(folder.workFiles(), (QStringList{".hidden", oneDigitShort}));

            w.open(services, folder.makeUserFile("table.bin", standardRecords()));
            QCOMPARE(entries(w.List1), StandardIds);
            // Where a tool that was stopped leaves it: beside its output.
            QVERIFY(writeAll(folder.workArea() + ".zlibtool-00000000deadbeef.tmp", "x"));
            // The same name is planted again because the start has deleted the first one. This
            // time the close has to do it.
            QVERIFY(writeAll(work + toolTemporary, "x"));
            QVERIFY(writeAll(work + "plain", "x"));
            QVERIFY(writeAll(work + "read-only", "x"));
            // Being write-protected is what saves this file; "plain", with the same content, is
            // deleted.
            QVERIFY(QFile::setPermissions(work + "read-only", QFileDevice::ReadOwner));
            QVERIFY(QDir().mkpath(work + "folder"));
            QVERIFY(writeAll(work + "folder/inside", "x"));
            w.window.show();
            QVERIFY(w.window.close());
        }
        QCOMPARE(folder.workFiles(), (QStringList{".hidden", oneDigitShort, "read-only"}));
        // The area made for the open file is gone as well, together with the tool's leftover
        // inside it.
        QCOMPARE(folder.workAreas(), QStringList());
        QVERIFY(QFile::exists(work + "folder/inside"));

        // A missing work folder is passed over in silence.
        QVERIFY(QDir(work).removeRecursively());
        // The first window is already destroyed, so this one starts and closes with no work folder
        // at all.
        Window w(folder);
        w.window.show();
        QVERIFY(w.window.close());
        QVERIFY(services.messages.shown.empty());
    }

    // One row for each form in which a folder can be given. All of them have to come out with
    // forward slashes and a single one at the end.
    void appDirEndsInOneSeparator_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("appDir");
        QTest::newRow("folder") << "/opt/quillmoor" << "/opt/quillmoor/";
        QTest::newRow("folder with separator") << "/opt/quillmoor/" << "/opt/quillmoor/";
        // For the root, the folder and its ending separator are the same character, which must not
        // be doubled.
        QTest::newRow("root") << "/" << "/";
#ifdef Q_OS_WIN
        QTest::newRow("drive root") << "C:\\" << "C:/";
        QTest::newRow("backslashes") << "C:\\Programs\\Quillmoor" << "C:/Programs/Quillmoor/";
#endif
    }
    // Also checks the two paths built on AppDir, since they are simply joined to it and rely on
    // its last separator.
    void appDirEndsInOneSeparator()
    {
        QFETCH(QString, folder);
        QFETCH(QString, appDir);
        const quillmoor::ProgramFolder program(folder);
        QCOMPARE(program.AppDir(), appDir);
        QCOMPARE(program.workFolder(), appDir + "zlib/temp/");
        // The suffix is a string literal, so the compiler joins it to the tool's name before the +
        // is applied.
        QCOMPARE(program.tool(), appDir + "zlib/zlibtool" QUILLMOOR_EXE_SUFFIX);
        // Empty: the folder of the running program.
        QCOMPARE(quillmoor::ProgramFolder().AppDir(), QCoreApplication::applicationDirPath() + '/');
    }

    void quitEmptiesTheWorkFolder()
    {
        FakeServices services;
        TestProgramFolder folder;
        // No file is opened in this test, so the two files are strangers to the window. Quit still
        // deletes them, being plain files in the work folder.
        QVERIFY(writeAll(folder.workFolder() + "table.bin", "x"));
        QVERIFY(writeAll(folder.workFolder() + "table.bin.unzlib", "x"));
        Window w(folder);
        w.window.show();
        // Quit goes through the menu entry and has to end with the window closed and the folder
        // emptied, as the close box does.
        w.trigger("mnuQuit");
        QVERIFY(!w.window.isVisible());
        QCOMPARE(folder.workFiles(), QStringList());
    }

    // A command waiting for the tool refuses a second one, keeps the window
    // working, and puts off a close until the tool is done.
    void commandsWhileTheToolRuns()
    {
        FakeServices services;
        TestProgramFolder folder;
        const QString userFile = folder.makeUserFile("table.bin", standardRecords());
#ifdef Q_OS_WIN
        // The script waits 1000 milliseconds and then runs the real tool. The command thus
        // succeeds in the end and leaves time to try others meanwhile.
        QVERIFY(folder.replaceTool("real " QUILLMOOR_ZLIBTOOL "\nsleep 1000\nrun-real\n"));
#else
        QVERIFY(folder.replaceTool("sleep 1\nexec '" QUILLMOOR_ZLIBTOOL "' \"$@\"\n"));
#endif
        Window w(folder);
        w.window.show();

        // The starting values are the opposite of what is expected later, so a lambda that never
        // ran cannot pass for a success.
        bool ranDuringWait = false;
        bool closedDuringWait = true;
        bool commandsShownDisabled = false;
        bool pointerBusy = false;
        QStringList workFilesDuringWait;
        // Fires as soon as events are handled, which happens first in the wait inside the Open
        // below. Having the window as context, it is dropped should the window be gone.
        QTimer::singleShot(0, &w.window, [&] {
            ranDuringWait = w.window.isBusy();
            commandsShownDisabled = !w.window.findChild<QAction *>("MnuFileOpen")->isEnabled()
                                    && !w.window.findChild<QAction *>("MnuSaveFile")->isEnabled()
                                    && !w.window.findChild<QAction *>("MnuUndo")->isEnabled();
            pointerBusy = QApplication::overrideCursor()
                          && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            w.open(services, userFile);
            w.trigger("MnuSaveFile");
            // The close is refused for now but remembered; the last checks find the window closed
            // without another request.
            closedDuringWait = w.window.close();
            workFilesDuringWait = folder.workFiles();
        });
        // Returns only when the delayed tool is done. Everything in the lambda has happened by
        // then, so its results can be read without waiting.
        w.open(services, userFile);

        QVERIFY(ranDuringWait);
        QVERIFY(commandsShownDisabled);
        QVERIFY(pointerBusy);
        // The waiting pointer has been taken back; left on, it would cover the whole application.
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(services.chooser.requests.size(), std::size_t(1));
        QVERIFY(!closedDuringWait);
        QCOMPARE(workFilesDuringWait, QStringList{"table.bin"});
        // The refused commands stay silent, and no message comes from the Open that was followed
        // by the close.
        QVERIFY(services.messages.shown.empty());
        // The close happened once the command was over.
        QVERIFY(!w.window.isVisible());
        QCOMPARE(folder.workFiles(), QStringList());
    }

    // With unsaved changes, Open, the close box and Quit first ask; each
    // answer does what it says, and a failed Save under the question keeps
    // everything.
    void unsavedChangesAreAskedAbout_data()
    {
        // The saveFails column is set in one row for each command, where the answer is Save but
        // the tool is made to fail.
        QTest::addColumn<QString>("command");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("saveFails");
        for (const char *command : {"open", "close", "quit"}) {
            // addRow() builds the row's name in printf style, for example "open, save", so that a
            // failure names both the command and the answer.
            QTest::addRow("%s, save", command) << QString(command) << Answer::Save << false;
            QTest::addRow("%s, discard", command) << QString(command) << Answer::Discard << false;
            QTest::addRow("%s, cancel", command) << QString(command) << Answer::Cancel << false;
            QTest::addRow("%s, save fails", command) << QString(command) << Answer::Save << true;
        }
    }
    void unsavedChangesAreAskedAbout()
    {
        QFETCH(QString, command);
        QFETCH(Answer, answer);
        QFETCH(bool, saveFails);
        FakeServices services;
        TestProgramFolder folder;
        const QString file = folder.makeUserFile("table.bin", standardRecords());
        const QByteArray before = readAll(file);
        Window w(folder);
        w.window.show();
        w.open(services, file);
        Window::click(w.List2, QStringLiteral("AUSTRIA"));
        // Changes the first value of row 3 from 1500 to 4242, the number by which the checks tell
        // whether the edit was saved, kept or dropped.
        Window::type(w.txt[1], QStringLiteral("4242"));
        // Only after Open, which has to expand the file with a tool that works.
        if (saveFails)
            QVERIFY(folder.replaceTool("exit 1\n"));

        services.messages.answers = {answer};
        if (command == QLatin1String("open"))
            w.open(services, file);
        else if (command == QLatin1String("close"))
            w.window.close();
        else
            w.trigger("mnuQuit");

        QCOMPARE(services.messages.asked.size(), std::size_t(1));
        const Question &asked = services.messages.asked[0];
        QCOMPARE(asked.text, QStringLiteral("Save changes to table.bin?"));
        QCOMPARE(asked.buttons, (std::vector<Answer>{Answer::Save, Answer::Discard, Answer::Cancel}));
        // Enter saves and Escape cancels, so neither key can throw the edit away by accident.
        QCOMPARE(asked.defaultButton, Answer::Save);
        QCOMPARE(asked.escapeButton, Answer::Cancel);

        // For example, Save with a failing tool gives false for both values: the command stops and
        // the file keeps its old bytes.
        const bool goesOn = answer == Answer::Discard || (answer == Answer::Save && !saveFails);
        const bool saved = answer == Answer::Save && !saveFails;
        if (saved)
            QCOMPARE(decodeTable(folder.expand(file)).at(3).FirstValue, std::int16_t(4242));
        else
            QCOMPARE(readAll(file), before);
        if (saveFails)
            QVERIFY(services.messages.lastText().startsWith(text(MainTexts::CompressFailed)));
        if (command == QLatin1String("open")) {
            // Open asks the file dialog only after the question is settled, so a stopped command
            // leaves the count at the one request from before.
            QCOMPARE(services.chooser.requests.size(), std::size_t(goesOn ? 2 : 1));
        } else {
            // Close and Quit share this check: the window stays visible exactly when the command
            // was stopped.
            QCOMPARE(w.window.isVisible(), !goesOn);
        }
        if (!goesOn) {
            // Nothing lost: the edit is still there and still unsaved.
            QCOMPARE(w.recordAt(3).FirstValue, std::int16_t(4242));
            // A failed or cancelled save must not clear the mark, or the next close would lose the
            // edit without asking.
            QVERIFY(w.window.isWindowModified());
        }
    }

    // No unsaved change, no question: also after an edit put back, and
    // after undo back to the saved point.
    void noQuestionWithoutUnsavedChanges()
    {
        FakeServices services;
        TestProgramFolder folder;
        const QString file = folder.makeUserFile("table.bin", standardRecords());
        Window w(folder);
        w.window.show();
        w.open(services, file);
        Window::click(w.List2, QStringLiteral("AUSTRIA"));
        Window::click(w.List1, QStringLiteral("5")); // showing writes nothing
        QVERIFY(!w.window.isWindowModified());
        Window::click(w.List2, QStringLiteral("AUSTRIA"));
        Window::type(w.txt[1], QStringLiteral("1501"));
        QVERIFY(w.window.isWindowModified());
        // Back to 1500, and the third value follows it back to 1500, so the record equals the
        // saved one again. What counts is the content, not the number of edits.
        Window::type(w.txt[1], QStringLiteral("1500"));
        QVERIFY(!w.window.isWindowModified());
        Window::type(w.txt[2], QStringLiteral("9"));
        QVERIFY(w.window.isWindowModified());
        // The undo takes back the 9 and restores 1600, which is the second way back to the saved
        // state.
        w.trigger("MnuUndo");
        QVERIFY(!w.window.isWindowModified());
        w.open(services, file);
        w.window.close();
        // Covers both the Open and the close above. The visible result below shows that the close
        // really went through.
        QVERIFY(services.messages.asked.empty());
        QVERIFY(!w.window.isVisible());
    }

    void titleNamesTheFile()
    {
        FakeServices services;
        TestProgramFolder folder;
        Window w(folder);
        QCOMPARE(w.window.windowTitle(), QStringLiteral("Quillmoor"));
        w.open(services, folder.makeUserFile("Unnamed_1856", standardRecords()));
        // windowTitle() returns Qt's "[*]" placeholder unchanged; the system's title bar shows it
        // as a mark only while the window is modified.
        QCOMPARE(w.window.windowTitle(), QStringLiteral("Unnamed_1856[*] - Quillmoor"));
        QVERIFY(!w.window.isWindowModified());
        Window::click(w.List2, QStringLiteral("AUSTRIA"));
        Window::type(w.txt[1], QStringLiteral("7"));
        QVERIFY(w.window.isWindowModified());
        w.trigger("MnuSaveFile");
        QCOMPARE(services.messages.lastText(), QStringLiteral("Save..."));
        // Saving clears the mark but keeps the file open, unlike the failed Open that follows.
        QVERIFY(!w.window.isWindowModified());
        // A failed Open leaves no file open.
        services.messages.answers = {Answer::Discard};
        // The file expands without trouble, and only then turns out not to hold a table. By that
        // time the earlier table has been given up.
        w.open(services, folder.makeCompressed("broken.bin", "not a table"));
        QCOMPARE(w.window.windowTitle(), QStringLiteral("Quillmoor"));
    }

    // Each change is one step; undo and redo show the record they change.
    void undoAndRedoShowWhatTheyChange()
    {
        FakeServices services;
        TestProgramFolder folder;
        Window w(folder);
        w.window.show();
        w.window.activateWindow();
        // Qt matches shortcuts only in the active window, so Ctrl+Z and Ctrl+Y below would do
        // nothing without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.open(services, folder.makeUserFile("table.bin", standardRecords()));
        Window::click(w.List2, QStringLiteral("AUSTRIA")); // row 3: 21, status 0, 1500
        // Four keys but one undo step. Moving the focus on the next line ends the run, so the
        // following edit starts a step of its own.
        Window::type(w.txt[1], QStringLiteral("1234"));     // one typing run
        w.txt[2]->setFocus();                               // the run ends
        Window::type(w.txt[2], QStringLiteral("99"));
        w.Combo1->setEditText(QStringLiteral("Club"));       // a status change
        QCOMPARE(w.recordAt(3).Pole, std::int16_t(1));

        Window::click(w.List1, QStringLiteral("7"));         // another record on show
        // Takes back the last of three steps, the status. Record 7 was on show, so the window has
        // to go back to 21 for the user to see the change.
        w.trigger("MnuUndo");
        QCOMPARE(selectedText(w.List1), QStringLiteral("21"));
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("Nationals"));
        QCOMPARE(w.recordAt(3).Pole, std::int16_t(0));
        w.trigger("MnuUndo");
        QCOMPARE(w.txt[2]->text(), QStringLiteral("1600"));
        // Ctrl+Z in a value box is the window's undo, not the box's own.
        w.txt[1]->setFocus();
        // A QLineEdit has an undo of its own, which would only change its text. Here the record
        // has to change too, and the table comparison below checks that.
        QTest::keyClick(w.txt[1], Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.txt[1]->text(), QStringLiteral("1500"));
        QCOMPARE(w.txt[3]->text(), QStringLiteral("1500"));
        // Three undos for three steps: the table is back to the file's records and the window is
        // no longer marked.
        QCOMPARE(w.window.table().Records(), standardRecords());
        QVERIFY(!w.window.isWindowModified());
        QTest::keyClick(w.txt[1], Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w.recordAt(3).FirstValue, std::int16_t(1234));
        // The mirrored third value belongs to the same step as the first, so one redo restores
        // both.
        QCOMPARE(w.recordAt(3).ThreeValue, std::int16_t(1234));
        QCOMPARE(w.txt[1]->text(), QStringLiteral("1234"));

        // An add, undone and redone, with its entry.
        w.ID_txt->setText(QStringLiteral("2400"));
        // The table has no record of ID 2400, so the add goes through without a question.
        QTest::mouseClick(w.cmd_Add, Qt::LeftButton);
        QCOMPARE(entryCount(w.List1), 9);
        w.trigger("MnuUndo");
        QCOMPARE(entryCount(w.List1), 8);
        QCOMPARE(w.window.table().Count(), 8);
        // The record on show no longer exists after the undo, so the boxes have to be emptied
        // along with the entry.
        QVERIFY(w.txt[1]->text().isEmpty());
        w.trigger("MnuRedo");
        // Redo brings the entry back in the same place, with the same text, and shows it.
        QCOMPARE(entries(w.List1).last(), QStringLiteral("2400New ID"));
        QCOMPARE(selectedText(w.List1), QStringLiteral("2400New ID"));
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("Nationals"));

        // Open starts a new history.
        services.messages.answers = {Answer::Discard};
        w.open(services, folder.makeUserFile("other.bin", standardRecords()));
        // An undo from the old history would be applied to rows of the new table.
        QVERIFY(!w.window.document().undoStack().canUndo());
    }

    // Ctrl+C copies in every text field, the status box's included; the
    // guide closes with Escape.
    void copyInTextFieldsAndEscapeClosesTheGuide()
    {
        FakeServices services;
        TestProgramFolder folder;
        Window w(folder);
        w.window.show();
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.open(services, folder.makeUserFile("table.bin", standardRecords()));
        Window::click(w.List2, QStringLiteral("AUSTRIA"));
        w.Combo1->setFocus();
        w.Combo1->lineEdit()->selectAll();
        // Emptied first, so that a "Nationals" left over from earlier could not pass for a copy.
        QApplication::clipboard()->clear();
        // The key goes to the combo box, as it would for a user, and has to find its way to the
        // text field inside.
        QTest::keyClick(w.Combo1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Nationals"));
        QVERIFY(services.messages.shown.empty());
        // Elsewhere Ctrl+C is the Copyright entry's.
        w.List1->setFocus();
        QTest::keyClick(w.List1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(services.messages.lastText(), text(AboutSettings::CopyrightNotice));

        // The call returns while the guide is still open, so the test can go on and press keys in
        // it.
        w.trigger("work");
        frmMainWork *guide = shownGuide();
        QVERIFY(guide);
        QTest::keyClick(guide, Qt::Key_Escape);
        QVERIFY(!shownGuide());
        // Escape has to end the guide like a normal close, which includes giving the main window
        // back.
        QVERIFY(w.window.isEnabled());
    }

    // The guide behaves like a modal dialog without being a child of the main window: it disables
    // that window while it is open and enables it again on closing.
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
        QVERIFY(guide->parentWidget() == nullptr);
        QVERIFY(!w.window.isEnabled());
        QCOMPARE(guide->windowTitle(), QStringLiteral("Map:"));
        QCOMPARE(guide->size(), QSize(431, 285));

        // Neither shortcuts nor clicks reach the main window now.
        QTest::keyClick(&w.window, Qt::Key_O, Qt::ControlModifier);
        QTest::keyClick(w.List2, Qt::Key_O, Qt::ControlModifier);
        // With nothing open, a Save that got through would show "Error Save", so the empty message
        // list proves that the click was stopped.
        QTest::mouseClick(w.cmd_QSave, Qt::LeftButton);
        QVERIFY(services.chooser.requests.empty());
        QVERIFY(services.messages.shown.empty());
        // Nor can it be closed under the guide (some desktops offer its close box).
        QVERIFY(!w.window.close());
        QVERIFY(w.window.isVisible());

        // A QPointer turns null by itself when its object is deleted, so it can be read safely
        // after the close, unlike the plain pointer.
        QPointer<QWidget> closed = guide;
        QVERIFY(guide->close());
        QVERIFY(w.window.isEnabled());
        // The closed guide is deleted later, from the event loop. QTRY_VERIFY keeps that loop
        // running and tests again until it has happened or time runs out.
        QTRY_VERIFY(closed.isNull());

        // And the main window's shortcuts work again.
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QTest::keyClick(&w.window, Qt::Key_O, Qt::ControlModifier);
        // One request in total: this last Ctrl+O got through, while the two sent under the guide
        // did not and were not kept for later either.
        QCOMPARE(services.chooser.requests.size(), std::size_t(1));
    }

    void guideTexts()
    {
        // Built on its own with no main window, as only its texts and sizes are looked at. It
        // lives on the stack and is never closed.
        frmMainWork guide(nullptr);
        const QString separator = QStringLiteral("\r\n\r\n");
        // Compared letter for letter, the unusual spellings and the blank at the end of the last
        // line included. A change to the guide's wording has to be made here too.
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
        // Ten entries, as on the left, so with the same separator the lines of both labels stand
        // side by side.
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
            // The last pixel has to lie inside the frame in both directions; otherwise the end of
            // a line or the last lines would be cut off.
            QVERIFY2(label->geometry().right() < label->parentWidget()->width(), name);
            QVERIFY2(label->geometry().bottom() < label->parentWidget()->height(), name);
        }
    }

    void aboutMenu()
    {
        FakeServices services;
        TestProgramFolder folder;
        Window w(folder);
        // The name is passed on as a C string. A string_view does not promise a closing zero, so
        // the names in AboutSettings have to stay string literals.
        for (const AboutSettings::VisitEntry &entry : AboutSettings::VisitEntries)
            w.trigger(entry.objectName.data());
        QCOMPARE(services.shell.opened.size(), qsizetype(AboutSettings::VisitEntries.size()));
        // The links must have been opened in the order of the table, each by its own entry; two
        // entries with swapped links would fail.
        for (std::size_t i = 0; i < AboutSettings::VisitEntries.size(); ++i)
            QCOMPARE(services.shell.opened[qsizetype(i)],
                     QUrl(text(AboutSettings::VisitEntries[i].url)));
        QVERIFY(services.messages.shown.empty()); // no browser: no word about it

        w.trigger("Copyright");
        // The first message of the whole test, so none of the visits before it said anything.
        QCOMPARE(services.messages.shown.size(), std::size_t(1));
        QCOMPARE(services.messages.shown[0].text, text(AboutSettings::CopyrightNotice));
        QVERIFY(services.messages.shown[0].title.isEmpty());
        QCOMPARE(services.messages.shown[0].icon, MessageIcon::Information);
    }
};

// Supplies main() with the application object the widgets need. The include after it brings in the
// meta-object code for the class above, without which its slots could not be found and run.
QTEST_MAIN(frmMainTest)
#include "frmMainTest.moc"
