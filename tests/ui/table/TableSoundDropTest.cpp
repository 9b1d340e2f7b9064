// A sound file dropped onto the table window: onto a sound cell it becomes
// that value, onto the Sound Numbers dock it is only added; anything else
// dragged, or dropped elsewhere, is not taken.
#include "AddSoundSupport.h"
#include "TableTestSupport.h"

#include "CommentaryFolder.h"
#include "CommentarySounds.h"
#include "RecordFilterModel.h"
#include "SoundAdder.h"
#include "SoundNumbers.h"
#include "SoundNumbersView.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTableView>
#include <QTest>
#include <QUndoStack>
#include <QUrl>

#include <gtest/gtest.h>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

// Waits until the numbers have caught up with the folder. The short first wait is for a change
// that has not yet started a listing; the loop then waits for the listing itself, each wait
// bounded by ResultWait.
void settle(SoundNumbers &numbers)
{
    QSignalSpy changed(&numbers, &SoundNumbers::changed);
    changed.wait(50);
    while (numbers.isListing() && changed.wait(ResultWait)) {}
}

// Drags `file` over `widget` to `at` and drops it there when it is taken;
// whether it was.
bool dropOnto(QWidget *widget, const QPoint &at, const QString &file)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    // The events are sent straight to the widget, with no real drag behind them. A real drag drops
    // only where the widget has agreed, so that rule is applied by hand below: both the enter and
    // the move must be accepted.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
    if (!enter.isAccepted() || !move.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &drop);
    // The dialog comes once the drop has ended.
    QCoreApplication::processEvents();
    return drop.isAccepted();
}

// A table window wired to a real scratch commentary folder, with the add dialog answered by code.
// Tests drop files on it and look at the records, the folder and the number of dialog runs.
class TableSoundDrop : public ::testing::Test
{
protected:
    TableSoundDrop()
    {
        // The files are copied before the folder is chosen, so the first listing already contains
        // them.
        copyTestSounds(commentary.path());
        sounds.folder().setRelinkFile(QStringLiteral("/tables/relink.bin"));
        sounds.folder().choose(text(commentary.path()));
        settle(sounds.numbers());
        fixture.window.setSounds(sounds);
        // Stands in for running the dialog: it accepts at once with whatever the dialog starts
        // with, so no test waits for a user. In these tests that gives number 0, hence
        // unnamed_0.adx.
        sounds.adder().setDialogRunner([this](AddSoundDialog &dialog) {
            ++runs;
            dialog.accept();
            return dialog.result();
        });
        fixture.window.resize(900, 500);
        // The window has to be shown and laid out before cell() can give usable positions.
        fixture.window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&fixture.window));
    }

    // The centre of a cell in the viewport's coordinates, so drops at it must go to the viewport
    // and not to the view.
    QPoint cell(int row, int column) const
    {
        QTableView *view = fixture.window.view();
        return view->visualRect(view->model()->index(row, column)).center();
    }

    const TempDir commentary;
    const TempDir inputs;
    const SettingsFile settingsFile;
    const std::unique_ptr<QSettings> store = settingsFile.open();
    EncodingBackend backend;
    TableFixture fixture{tableRecords()};
    // Built last of the parts it uses: it takes the document and window of fixture, the store and
    // the backend.
    CommentarySounds sounds{fixture.document, &fixture.window,
                            {store.get(), [this](QString &) -> SoundBackend * { return &backend; }}};
    // How often the dialog ran; 0 shows that a refused drop never opened it.
    int runs = 0;
};

TEST_F(TableSoundDrop, OntoASoundCellItBecomesThatValueInOneUndoStep)
{
    const QString file = voiceFile(inputs.path());
    QWidget *viewport = fixture.window.view()->viewport();
    // The rows are in table order: ENGLAND's second-name sound.
    ASSERT_TRUE(dropOnto(viewport, cell(1, RelinkTableModel::SecondNameSound), file));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(fixture.messages.shown.empty()) << fixture.messages.lastText().toStdString();
    // The test sounds leave 0 free, so the new file gets that number.
    EXPECT_TRUE(std::filesystem::exists(commentary / "unnamed_0.adx"));
    // Only the field dropped on changes: the second-name sound goes from 40 to 0 and the first
    // sound stays 30.
    EXPECT_EQ(fixture.records()[1].TwoValue, 0);
    EXPECT_EQ(fixture.records()[1].FirstValue, 30);
    EXPECT_EQ(fixture.document.undoStack().count(), 1);

    fixture.document.undoStack().undo();
    // Undo gives the record its 40 back but leaves the new file in the folder, since only the
    // table is undone.
    EXPECT_EQ(fixture.records()[1].TwoValue, 40);
    EXPECT_TRUE(std::filesystem::exists(commentary / "unnamed_0.adx"));
}

TEST_F(TableSoundDrop, OntoTheDockItIsAddedWithNoField)
{
    const std::vector<RelinkRecord> before = fixture.records();
    SoundNumbersView *dock = fixture.window.soundNumbersView();
    ASSERT_TRUE(dropOnto(dock, dock->rect().center(), voiceFile(inputs.path())));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(std::filesystem::exists(commentary / "unnamed_0.adx"));
    EXPECT_EQ(fixture.records(), before);
    // The new file is known only after the folder has been listed again. No record names 0, so it
    // then counts as unused.
    settle(sounds.numbers());
    EXPECT_NE(std::find(sounds.numbers().usage().unused.begin(), sounds.numbers().usage().unused.end(), 0),
              sounds.numbers().usage().unused.end());
}

TEST_F(TableSoundDrop, ElsewhereOrAnythingElseIsNotTaken)
{
    const QString sound = voiceFile(inputs.path());
    writeFile(inputs / "notes.txt", "words");
    QWidget *viewport = fixture.window.view()->viewport();
    // A good sound file is refused over columns that hold no sound; the next drops turn this
    // round, with a good target and a text file.
    EXPECT_FALSE(dropOnto(viewport, cell(1, RelinkTableModel::Team), sound));
    EXPECT_FALSE(dropOnto(viewport, cell(1, RelinkTableModel::Id), sound));
    EXPECT_FALSE(dropOnto(viewport, cell(1, RelinkTableModel::FirstSound), text(inputs / "notes.txt")));
    EXPECT_FALSE(dropOnto(fixture.window.soundNumbersView(), QPoint(5, 5), text(inputs / "notes.txt")));
    // With no folder there is nowhere to add it.
    sounds.folder().choose(QString());
    EXPECT_FALSE(dropOnto(viewport, cell(1, RelinkTableModel::FirstSound), sound));
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(std::filesystem::exists(commentary / "unnamed_0.adx"));
}

} // namespace
