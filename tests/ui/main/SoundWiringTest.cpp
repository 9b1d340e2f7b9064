// The windows' commentary sounds: the Commentary folder… entry, the folder
// remembered for each file across windows, playing the values on show from
// the boxes' context menus and from F5 and F6, the table window's rows, its
// status line and its numbers, and failures told.
#include "MainWindowTestSupport.h"

#include "CommentaryControls.h"
#include "CommentaryFolder.h"
#include "CommentaryPlayer.h"
#include "CommentarySounds.h"
#include "FolderChooser.h"
#include "ProgramLook.h"
#include "SoundBackend.h"
#include "SoundNumbers.h"
#include "SoundNumbersView.h"
#include "TableWindow.h"
#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTreeWidget>
#include <QUndoStack>

#include <deque>
#include <memory>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

// Stands where the sound plugin would: says what it was asked to play, and
// reports the file missing for the number given.
class FakeBackend final : public SoundBackend
{
public:
    // Effects leave no trace, so asked holds commentary requests alone.
    void playEffect(const QString &) override {}
    // The request is recorded before the outcome is chosen, so a number reported as having no file
    // still counts as asked. The listener is called before this returns, which lets the tests read
    // the outcome straight after a trigger. With missing at 4242, a request for 4242 ends as
    // Failed with a text naming unnamed_4242.adx, and one for 512 as Playing with no text.
    void playCommentary(const QString &folder, int number, CommentaryListener listener) override
    {
        asked.emplace_back(folder, number);
        if (number == missing)
            listener(CommentaryStatus::Failed,
                     QStringLiteral("There is no sound file unnamed_%1.adx in the commentary folder.").arg(number));
        else
            listener(CommentaryStatus::Playing, {});
    }
    void stopCommentary() override {}

    std::vector<std::pair<QString, int>> asked;
    // No test plays -1, so requests succeed until a test sets a number here.
    int missing = -1;
};

class ScriptedFolderChooser final : public FolderChooser
{
public:
    // Answers come back in the order they were queued, whatever title or folder is passed in. An
    // empty queue gives nullopt, so a test has to queue its folder before it triggers the command.
    std::optional<QString> chooseFolder(QWidget *, const QString &, const QString &) override
    {
        if (answers.empty())
            return std::nullopt;
        // Copied before pop_front() destroys the entry.
        const QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<QString> answers;
};

// AUSTRIA is team 21, ENGLAND team 5.
const std::vector<RelinkRecord> Records{record(21, 1421, 77), record(5, 4242, 512)};

struct SoundWindow
{
    explicit SoundWindow(const TestProgramFolder &folder) : window(folder.appDir())
    {
        // The lambda captures this and hands out the address of backend, so a SoundWindow must
        // stay where it was built.
        window.sounds().player().setBackendSource([this](QString &) -> SoundBackend * { return &backend; });
        first = window.findChild<QLineEdit *>(QStringLiteral("txt(1)"));
        second = window.findChild<QLineEdit *>(QStringLiteral("txt(2)"));
        window.show();
    }

    QAction *action(const char *name) const { return window.findChild<QAction *>(QLatin1String(name)); }

    // The path is queued first because Open takes it from the chooser while trigger() runs.
    void open(FakeServices &services, const QString &path)
    {
        services.chooser.answers.push_back(path);
        action("MnuFileOpen")->trigger();
    }

    // Makes the entry current from code, without a mouse click. The name has to match in full and
    // in case, and the first entry found is taken.
    void pick(const QString &team)
    {
        auto *teams = window.findChild<QListWidget *>(QStringLiteral("List2"));
        const QList<QListWidgetItem *> found = teams->findItems(team, Qt::MatchExactly);
        // A failure here leaves only this helper. The calling slot is marked failed but runs on.
        QVERIFY(!found.isEmpty());
        teams->setCurrentItem(found.constFirst());
    }

    // Declared before window, so it is destroyed after it: the window's player may hold a pointer
    // to it until then.
    FakeBackend backend;
    frmMain window;
    QLineEdit *first = nullptr;
    QLineEdit *second = nullptr;
};

} // namespace

class SoundWiringTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once before the other slots, so the name and the look are set before any window is
        // built.
        QApplication::setApplicationName(QStringLiteral("Quillmoor"));
        ProgramLook::apply();
    }

    void theEntryComesAfterTheMenusOwnAndWaitsForAFile()
    {
        FakeServices services;
        TestProgramFolder folder;
        QVERIFY(folder.isValid());
        SoundWindow w(folder);
        auto *menu = w.window.findChild<QMenu *>(QStringLiteral("Menu"));
        QVERIFY(menu);
        QStringList entries;
        // Separators are skipped so that last() means the last command. Object names are compared
        // because the visible texts carry mnemonic marks.
        for (QAction *entry : menu->actions()) {
            if (!entry->isSeparator())
                entries.append(entry->objectName());
        }
        QCOMPARE(entries.last(), QStringLiteral("MnuCommentaryFolder"));
        QVERIFY(entries.indexOf(QStringLiteral("mnuQuit")) < entries.size() - 1);
        QAction *entry = w.action("MnuCommentaryFolder");
        QCOMPARE(entry->text(), QStringLiteral("Co&mmentary folder\u2026"));
        // With no file open, neither choosing a folder nor playing is on offer.
        QVERIFY(!entry->isEnabled());
        QVERIFY(!w.action("playFirstSound")->isEnabled());
    }

    void eachFileKeepsItsFolderAndPlaysFromTheBoxes()
    {
        FakeServices services;
        ScriptedFolderChooser chooser;
        // The guard is given the chooser's address, so the chooser is declared first and outlives
        // it.
        const FolderChooserSeam::Guard guard(&chooser);
        TestProgramFolder folder;
        QVERIFY(folder.isValid());
        const QString english = folder.makeUserFile(QStringLiteral("Unnamed_1855"), Records);
        const QString german = folder.makeUserFile(QStringLiteral("Unnamed_1856"), Records);
        // Joined without a separator, so this relies on appDir() ending in one.
        const QString sounds = folder.appDir() + QStringLiteral("scratch");
        {
            // The block destroys this window before the next is built, so what the later one finds
            // was kept outside it.
            SoundWindow w(folder);
            w.open(services, english);
            w.pick(QStringLiteral("AUSTRIA"));
            QCOMPARE(w.first->text(), QStringLiteral("1421"));
            QVERIFY2(!w.window.sounds().controls().contextMenuFor(w.first), "no folder yet");

            chooser.answers.push_back(sounds);
            w.action("MnuCommentaryFolder")->trigger();
            QCOMPARE(w.window.sounds().folder().path(), sounds);

            // The caller owns the returned menu, hence the unique_ptr. Before a folder was chosen
            // the same call gave null.
            const std::unique_ptr<QMenu> menu(w.window.sounds().controls().contextMenuFor(w.first));
            QVERIFY(menu);
            QAction *play = menu->findChild<QAction *>(QStringLiteral("playValue"));
            QCOMPARE(play->text(), QStringLiteral("P&lay unnamed_1421.adx"));
            play->trigger();
            // The focus stays in the first box for both keys. F6 still plays 77, the second value,
            // so the key decides which value is played and not the box that has the focus.
            w.first->setFocus();
            QTest::keyClick(w.first, Qt::Key_F6);
            QTest::keyClick(w.first, Qt::Key_F5);
            // The count comes first: on a failure QCOMPARE returns, and the indexing below is not
            // reached.
            QCOMPARE(w.backend.asked.size(), std::size_t(3));
            QCOMPARE(w.backend.asked[0], std::make_pair(sounds, 1421));
            QCOMPARE(w.backend.asked[1].second, 77);
            QCOMPARE(w.backend.asked[2].second, 1421);
            QVERIFY2(!w.window.document().isModified(), "playing never edits");
            QCOMPARE(w.window.document().undoStack().count(), 0);

            // The same window opens a second file with the same records, so only the change of
            // file can take the folder away.
            w.open(services, german);
            QVERIFY2(!w.window.sounds().folder().isChosen(), "the other file has none");
            QVERIFY(!w.action("playFirstSound")->isEnabled());
        }
        // A later window finds the first file's folder again.
        SoundWindow w(folder);
        w.open(services, english);
        QCOMPARE(w.window.sounds().folder().path(), sounds);
        QVERIFY(w.action("playFirstSound")->isEnabled());
        QVERIFY2(services.messages.shown.empty(), qPrintable(services.messages.lastText()));
    }

    void aMissingFileIsTold()
    {
        FakeServices services;
        ScriptedFolderChooser chooser;
        const FolderChooserSeam::Guard guard(&chooser);
        TestProgramFolder folder;
        QVERIFY(folder.isValid());
        const QString english = folder.makeUserFile(QStringLiteral("Unnamed_1857"), Records);
        SoundWindow w(folder);
        // 4242 is ENGLAND's first value, so playing it takes the Failed branch of the fake.
        w.backend.missing = 4242;
        w.open(services, english);
        chooser.answers.push_back(folder.appDir() + QStringLiteral("scratch"));
        w.action("MnuCommentaryFolder")->trigger();
        w.pick(QStringLiteral("ENGLAND"));
        QCOMPARE(w.first->text(), QStringLiteral("4242"));

        // In the main window the failure text arrives as a message; the table window puts it in
        // its status bar.
        w.action("playFirstSound")->trigger();
        QCOMPARE(services.messages.lastText(),
                 QStringLiteral("There is no sound file unnamed_4242.adx in the commentary folder."));
    }

    void theTableWindowShowsTheFolderPlaysRowsAndListsTheNumbers()
    {
        FakeServices services;
        ScriptedFolderChooser chooser;
        const FolderChooserSeam::Guard guard(&chooser);
        TestProgramFolder folder;
        QVERIFY(folder.isValid());
        const QString english = folder.makeUserFile(QStringLiteral("Unnamed_1858"), Records);
        const QString sounds = folder.appDir() + QStringLiteral("scratch");
        // The name is in capitals on purpose. 1421 must be found all the same, or it would be a
        // fourth number without a file below.
        QVERIFY(writeAll(sounds + QStringLiteral("/UNNAMED_1421.ADX"), "x"));
        // No record holds 9, which makes this the one unused file and the next free number.
        QVERIFY(writeAll(sounds + QStringLiteral("/unnamed_9.adx"), "x"));
        SoundWindow w(folder);
        w.backend.missing = 4242;
        w.open(services, english);
        w.action("MnuTable")->trigger();
        TableWindow *table = w.window.tableWindow();
        QVERIFY(table);
        auto *dock = table->findChild<QDockWidget *>(QStringLiteral("soundNumbersDock"));
        QVERIFY(dock);
        // isHidden() tells whether the widget itself was hidden, whether or not its parent window
        // is on screen.
        QVERIFY2(table->statusBar()->isHidden() && dock->isHidden(), "no folder: the window is as it was");

        chooser.answers.push_back(sounds);
        w.action("MnuCommentaryFolder")->trigger();
        QVERIFY(!table->statusBar()->isHidden() && !dock->isHidden());
        // The label shows the path with the platform's separators, so the expected text is
        // converted too.
        QCOMPARE(table->folderLabel()->text(), QStringLiteral("Commentary folder: ") + QDir::toNativeSeparators(sounds));

        // Record 2 is ENGLAND's: 4242 has no file.
        QTableView *view = table->view();
        view->setCurrentIndex(view->model()->index(1, 0));
        // Searched from the table window, because the main window has an action of the same name.
        table->findChild<QAction *>(QStringLiteral("playFirstSound"))->trigger();
        QCOMPARE(w.backend.asked.back().second, 4242);
        QCOMPARE(table->statusBar()->currentMessage(),
                 QStringLiteral("There is no sound file unnamed_4242.adx in the commentary folder."));
        // The folder has no file for 512, but the fake does not look at the disk: it fails 4242
        // only.
        table->findChild<QAction *>(QStringLiteral("playSecondNameSound"))->trigger();
        QCOMPARE(w.backend.asked.back().second, 512);

        SoundNumbers &numbers = w.window.sounds().numbers();
        QSignalSpy changed(&numbers, &SoundNumbers::changed);
        // The state is tested before waiting, so a listing that is already done costs no wait.
        // Each wait ends at the next change or after ten seconds; a timeout ends the loop and
        // leaves the checks below to fail.
        while (numbers.state() != SoundNumbers::State::Listed && changed.wait(10'000)) {}
        QCoreApplication::processEvents(); // the edit's count, after the listing
        SoundNumbersView *shown = table->soundNumbersView();
        QVERIFY(shown);
        QCOMPARE(shown->group(SoundNumbersView::Unused)->childCount(), 1);
        QCOMPARE(shown->group(SoundNumbersView::Unused)->child(0)->text(0), QStringLiteral("unnamed_9.adx"));
        // The records use 1421, 77, 4242 and 512. Only 1421 has a file, which leaves three, listed
        // in rising order.
        QCOMPARE(shown->group(SoundNumbersView::Missing)->childCount(), 3); // 77, 512, 4242
        QCOMPARE(shown->nextFreeText(),
                 QStringLiteral("Next free number: 9 (unnamed_9.adx is in the folder, no record uses it)"));

        // The number with no file leads to its record.
        view->setCurrentIndex(view->model()->index(0, 0));
        // Third in rising order, after 77 and 512. The view was put back on row 0 first, since it
        // stood on row 1 already and the jump would not show.
        QTreeWidgetItem *missing4242 = shown->group(SoundNumbersView::Missing)->child(2);
        QCOMPARE(missing4242->text(0), QStringLiteral("unnamed_4242.adx"));
        // Emitted directly, as whether a click or a double-click activates an item depends on the
        // platform.
        emit shown->findChild<QTreeWidget *>()->itemActivated(missing4242, 0);
        QCOMPARE(view->currentIndex().row(), 1);
    }
};

QTEST_MAIN(SoundWiringTest)
#include "SoundWiringTest.moc"
