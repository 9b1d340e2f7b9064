/*
 * Drives the action that picks the commentary folder, with a scripted chooser in place of the
 * dialog and the settings in a scratch file. One action goes through no open file, a cancel, a
 * choice and a second cancel. The settings are then opened afresh to see that the choice was kept
 * for that relink file.
 */
#include "CommentaryFolderAction.h"

#include "CommentaryFolder.h"
#include "CommentaryFolderSettings.h"
#include "SoundTestSupport.h"

#include <QDir>
#include <QWidget>

#include <gtest/gtest.h>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

// A folder as the program gives it back: absolute, with Qt's separators.
QString spelled(const std::filesystem::path &path)
{
    return QDir::cleanPath(text(path));
}

TEST(CommentaryFolderAction, AsksForTheOpenFilesFolderAndRemembersIt)
{
    const TempDir dir;
    std::filesystem::create_directories(dir / "tables");
    std::filesystem::create_directories(dir / "sounds");
    const QString relink = text(dir / "tables" / "english.bin");
    const SettingsFile settingsFile;
    ScriptedFolderChooser chooser;
    // Declared after the chooser, so the guard that points to it is gone first.
    const FolderChooserSeam::Guard guard(&chooser);
    QWidget window;
    {
        // This scope ends before the store is opened again, and a QSettings writes out its pending
        // changes when it is destroyed.
        const auto store = settingsFile.open();
        CommentaryFolderSettings settings(*store);
        CommentaryFolder folder(settings);
        CommentaryFolderAction action(folder, &window);
        EXPECT_EQ(action.text(), QStringLiteral("Co&mmentary folder\u2026"));
        EXPECT_FALSE(action.isEnabled()) << "no file is open to remember it for";
        EXPECT_FALSE(action.choose());
        EXPECT_TRUE(chooser.requests.empty());

        folder.setRelinkFile(relink);
        ASSERT_TRUE(action.isEnabled());
        // Two triggers use these up in turn. The chooser records cancelled requests too, so
        // requests[0] below belongs to the cancel.
        chooser.answers = {std::nullopt, text(dir / "sounds")};
        action.trigger();
        EXPECT_FALSE(folder.isChosen()) << "cancelled";
        action.trigger();
        EXPECT_EQ(folder.path(), spelled(dir / "sounds"));
        ASSERT_EQ(chooser.requests.size(), 2u);
        EXPECT_EQ(chooser.requests[0].first, QStringLiteral("Commentary folder"));
        EXPECT_EQ(chooser.requests[0].second, spelled(dir / "tables")) << "starts beside the relink file";

        chooser.answers = {std::nullopt};
        action.trigger();
        EXPECT_EQ(chooser.requests.back().second, spelled(dir / "sounds")) << "then at the folder chosen";
        EXPECT_EQ(folder.path(), spelled(dir / "sounds")) << "a cancel keeps the folder";
    }
    // A later run finds it for that file.
    const auto store = settingsFile.open();
    CommentaryFolderSettings settings(*store);
    EXPECT_EQ(settings.folderFor(relink), spelled(dir / "sounds"));
}

} // namespace
