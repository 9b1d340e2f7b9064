/*
 * Checks that a record's two sounds can be played from a table view, by key and by context menu.
 * The view's sounds read the number from the current row or the row pointed at and pass it through
 * the controls and the player to a recording backend. The tests read that backend's list to see
 * what was asked for, and in which order.
 */
#include "RecordViewSounds.h"

#include "CommentaryFolder.h"
#include "CommentaryFolderSettings.h"
#include "CommentaryPlayer.h"
#include "SoundTestSupport.h"

#include <QAction>
#include <QMenu>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

// A view of records as ID, first sound, second-name sound.
class RecordViewSoundsTest : public ::testing::Test
{
protected:
    // The members are built before this body runs, so RecordViewSounds is given a view that has no
    // model yet.
    RecordViewSoundsTest()
    {
        for (const auto &[id, first, second] : {std::tuple{21, 1421, 77}, std::tuple{105, 512, -1}}) {
            QList<QStandardItem *> row;
            for (int value : {id, first, second})
                row.append(new QStandardItem(QString::number(value)));
            model.appendRow(row);
        }
        view.setModel(&model);
        // A shortcut works only through a widget its action was added to, so F5 and F6 need these
        // two calls.
        view.addAction(sounds.playAction(ValueSound::First));
        view.addAction(sounds.playAction(ValueSound::SecondName));
        // The folder is remembered per relink file, so the file has to be set before the choice.
        folder.setRelinkFile(QStringLiteral("/tables/english.bin"));
        folder.choose(testSoundFolderText());
    }

    QPoint rowAt(int row) const { return view.visualRect(model.index(row, 0)).center(); }

    SettingsFile settingsFile;
    // From here on members are built from those above them: store, settings, folder, then player,
    // controls and sounds. Keep this order.
    std::unique_ptr<QSettings> store = settingsFile.open();
    CommentaryFolderSettings settings{*store};
    CommentaryFolder folder{settings};
    RecordingBackend backend;
    CommentaryPlayer player{[this](QString &) -> SoundBackend * { return &backend; }};
    CommentaryControls controls{folder, player};
    QStandardItemModel model;
    QTableView view;
    // Takes the row from any cell and reads column 1 or 2 of it. It never returns nullopt, so the
    // -1 of row 1 is passed on as a value.
    RecordViewSounds sounds{&view, controls, [](const QModelIndex &index, ValueSound which) -> std::optional<int> {
        return index.sibling(index.row(), which == ValueSound::First ? 1 : 2).data().toInt();
    }};
};

TEST_F(RecordViewSoundsTest, F5AndF6PlayTheCurrentRowsSounds)
{
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.setCurrentIndex(model.index(0, 0));
    // F6 goes first, so the order of the requests shows which key played which sound.
    QTest::keyClick(&view, Qt::Key_F6);
    QTest::keyClick(&view, Qt::Key_F5);
    ASSERT_EQ(backend.asked.size(), 2u);
    EXPECT_EQ(backend.asked[0].second, 77);
    EXPECT_EQ(backend.asked[1].second, 1421);

    QSignalSpy problems(&controls, &CommentaryControls::problem);
    // The second-name sound of row 1 is -1: the key reports a problem and the backend's list stays
    // at two.
    view.setCurrentIndex(model.index(1, 2));
    QTest::keyClick(&view, Qt::Key_F6);
    EXPECT_EQ(backend.asked.size(), 2u);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems.at(0).at(0).toString(), QStringLiteral("The value -1 names no sound file."));
}

TEST_F(RecordViewSoundsTest, TheContextMenuOffersBothSoundsOfTheRowUnderThePointer)
{
    view.show();
    // The caller owns the menu, and gets null where there is no row or no folder.
    const std::unique_ptr<QMenu> menu(sounds.contextMenuAt(rowAt(1)));
    ASSERT_TRUE(menu);
    const QList<QAction *> entries = menu->actions();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->text(), QStringLiteral("Play &First Sound: unnamed_512.adx"));
    EXPECT_EQ(entries[1]->text(), QStringLiteral("Play &Second-Name Sound"));
    EXPECT_FALSE(entries[1]->isEnabled());
    entries[0]->trigger();
    ASSERT_EQ(backend.asked.size(), 1u);
    EXPECT_EQ(backend.asked[0].second, 512);

    EXPECT_FALSE(sounds.contextMenuAt(QPoint(-5, -5))) << "no row there";
    folder.setRelinkFile({});
    EXPECT_FALSE(sounds.contextMenuAt(rowAt(0))) << "no folder";
    EXPECT_FALSE(sounds.playAction(ValueSound::First)->isEnabled());
}

} // namespace
