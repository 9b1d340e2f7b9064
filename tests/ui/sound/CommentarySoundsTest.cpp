/*
 * Checks that the numbers a table uses and the files in its folder stay compared as either
 * changes. Document edits and folder choices go into CommentarySounds, which brings its numbers up
 * to date some time later. Each step therefore calls settle before it reads usage() or files().
 */
#include "CommentarySounds.h"

#include "CommentaryControls.h"
#include "CommentaryFolder.h"
#include "RelinkDocument.h"
#include "SoundNumbers.h"
#include "RelinkTestFiles.h"
#include "SoundTestSupport.h"

#include <QAction>
#include <QUndoStack>
#include <QWidget>

#include <gtest/gtest.h>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

// Waits until the numbers have taken in the latest edit and listing.
void settle(SoundNumbers &numbers)
{
    QSignalSpy changed(&numbers, &SoundNumbers::changed);
    // An edit may not have reached the numbers yet, and isListing() is then still false. This
    // gives it up to 50 ms; running out of time is fine, as there may be nothing to report.
    changed.wait(50);
    // Each wait is bounded, so a result that never comes ends the loop and lets the checks fail
    // instead of hanging.
    while (numbers.isListing() && changed.wait(ResultWait)) {}
}

TEST(CommentarySounds, TheNumbersFollowEveryEditAndUndoWhileAFolderIsChosen)
{
    const TempDir programFolder;
    const SettingsFile settingsFile;
    const auto store = settingsFile.open();
    RecordingBackend backend;
    QWidget window;
    RelinkDocument document(text(programFolder.path()));
    CommentarySounds sounds(document, &window,
                            {store.get(), [&](QString &) -> SoundBackend * { return &backend; }});
    EXPECT_FALSE(sounds.folderAction()->isEnabled()) << "no file open";

    // Between them the two records name every number in the test folder, so no file starts out
    // unused.
    document.openRecords({record(21, 1421, 77), record(105, 512, 3000)}, QStringLiteral("english.bin"));
    sounds.folder().setRelinkFile(QStringLiteral("/tables/english.bin"));
    sounds.folder().choose(testSoundFolderText());
    settle(sounds.numbers());
    EXPECT_TRUE(sounds.numbers().usage().unused.empty());

    // Row 1 goes from 512 to 4242 and keeps 3000. 512 loses its only user, and 4242 has no file.
    ASSERT_TRUE(document.editValues(1, 0, 4242, 3000));
    settle(sounds.numbers());
    EXPECT_EQ(sounds.numbers().usage().unused, std::vector<int>{512});
    ASSERT_EQ(sounds.numbers().usage().missing.size(), 1u);
    EXPECT_EQ(sounds.numbers().usage().missing[0].number, 4242);

    document.undoStack().undo();
    settle(sounds.numbers());
    EXPECT_TRUE(sounds.numbers().usage().unused.empty());
    EXPECT_TRUE(sounds.numbers().usage().missing.empty());

    // A table opened with no file of its own has no folder.
    document.openRecords({record(21, 1, 2)}, QStringLiteral("other.bin"));
    EXPECT_FALSE(sounds.folder().isChosen());
    EXPECT_FALSE(sounds.controls().playAction(ValueSound::First)->isEnabled());
}

} // namespace

namespace {

TEST(CommentarySounds, ChoosingTheFolderAgainReadsItAgain)
{
    const TempDir programFolder;
    const TempDir commentary;
    // An empty file will do, since only the number in its name is read here.
    writeFile(commentary / "unnamed_1.adx", "");
    const SettingsFile settingsFile;
    const auto store = settingsFile.open();
    ScriptedFolderChooser chooser;
    const FolderChooserSeam::Guard guard(&chooser);
    QWidget window;
    RelinkDocument document(text(programFolder.path()));
    CommentarySounds sounds(document, &window, {store.get(), {}});
    sounds.folder().setRelinkFile(QStringLiteral("/tables/english.bin"));

    // The same path twice: the second choice changes nothing in the settings, yet it must list the
    // folder again to find unnamed_2.adx.
    chooser.answers = {text(commentary.path()), text(commentary.path())};
    sounds.folderAction()->trigger();
    settle(sounds.numbers());
    EXPECT_EQ(sounds.numbers().files(), std::vector<int>{1});
    writeFile(commentary / "unnamed_2.adx", "");
    sounds.folderAction()->trigger();
    settle(sounds.numbers());
    EXPECT_EQ(sounds.numbers().files(), (std::vector<int>{1, 2}));
}

} // namespace
