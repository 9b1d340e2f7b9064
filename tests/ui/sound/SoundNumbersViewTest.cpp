/*
 * Checks the view that groups sound numbers into unused, missing and shared, with a summary and
 * the next free number. Records are turned into uses by soundUsesOf, and SoundNumbers compares
 * these with the files in the folder and tells the view. The folder is listed in the background,
 * so the tests call settle after setFolder. New uses show at once when a listing is already there.
 */
#include "SoundNumbersView.h"

#include "RecordTable.h"
#include "SoundNumbers.h"
#include "RelinkTestFiles.h"
#include "SoundTestSupport.h"
#include "SoundUses.h"

#include <QTemporaryDir>
#include <QTreeWidget>

#include <QDir>

#include <gtest/gtest.h>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

// The file name and the team IDs of each row of a group.
std::vector<std::pair<QString, QString>> rows(const QTreeWidgetItem *group)
{
    std::vector<std::pair<QString, QString>> texts;
    for (int i = 0; i < group->childCount(); ++i)
        texts.emplace_back(group->child(i)->text(0), group->child(i)->text(1));
    return texts;
}

void settle(SoundNumbers &numbers)
{
    QSignalSpy changed(&numbers, &SoundNumbers::changed);
    // There is no short wait first, so this relies on isListing() being true as soon as setFolder
    // returns.
    while (numbers.isListing() && changed.wait(ResultWait)) {}
}

using Rows = std::vector<std::pair<QString, QString>>;

TEST(SoundNumbersView, ShowsUnusedMissingAndSharedNumbersAndTheNextFreeOne)
{
    RecordTable table;
    // The test folder holds 77, 512, 1421 and 3000. The third value is an
    // ID, not a sound: its 3000 leaves the file unused.
    RelinkRecord other = record(9, 5000, 5000);
    other.ThreeValue = 3000;
    // 1421 is named by 21 and 105, and 9999 by 105 and 7, so both are shared. 5000 is named twice
    // but only by record 9, so it is missing and not shared. The -1 names no sound and is in no
    // group.
    table.setRecords({record(21, 1421, 77), record(105, 1421, 9999), record(7, 9999, -1), other});
    SoundNumbers numbers;
    SoundNumbersView view(numbers);
    numbers.setUses(soundUsesOf(table));
    EXPECT_TRUE(rows(view.group(SoundNumbersView::Missing)).empty()) << "nothing looks missing before the listing";
    numbers.setFolder(testSoundFolderText());
    settle(numbers);

    EXPECT_EQ(view.summary(), QDir::toNativeSeparators(testSoundFolderText()) + QStringLiteral(": 4 sound files"));
    EXPECT_EQ(rows(view.group(SoundNumbersView::Unused)),
              (Rows{{QStringLiteral("unnamed_512.adx"), {}}, {QStringLiteral("UNNAMED_3000.ADX"), {}}}));
    // The two groups order their teams differently: 9999 reads "105, 7" here and "7, 105" among
    // the shared ones.
    EXPECT_EQ(rows(view.group(SoundNumbersView::Missing)),
              (Rows{{QStringLiteral("unnamed_5000.adx"), QStringLiteral("9")},
                    {QStringLiteral("unnamed_9999.adx"), QStringLiteral("105, 7")}}));
    EXPECT_EQ(rows(view.group(SoundNumbersView::Shared)),
              (Rows{{QStringLiteral("unnamed_1421.adx"), QStringLiteral("21, 105")},
                    {QStringLiteral("unnamed_9999.adx"), QStringLiteral("7, 105")}}));
    EXPECT_EQ(view.group(SoundNumbersView::Unused)->text(0), QStringLiteral("Files no record uses (2)"));
    // An unused number that already has a file comes before a lower one without: 512 is offered,
    // though 0 is free too.
    EXPECT_EQ(view.nextFreeText(),
              QStringLiteral("Next free number: 512 (unnamed_512.adx is in the folder, no record uses it)"));

    // An edit that takes 512 and 3000 leaves no unused file.
    table.setRecords({record(21, 512, 3000), record(105, 1421, 77)});
    numbers.setUses(soundUsesOf(table));
    EXPECT_TRUE(rows(view.group(SoundNumbersView::Unused)).empty());
    EXPECT_EQ(view.nextFreeText(), QStringLiteral("Next free number: 0 (no record uses it; the folder has no unnamed_0.adx)"));
}

// Files are listed by their names on disk, whatever their letter case.
TEST(SoundNumbersView, NamesAFileAsItIsOnDisk)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char *name : {"UNNAMED_9000.ADX", "Unnamed_77.adx"})
        ASSERT_TRUE(writeAll(folder.filePath(QString::fromLatin1(name)), "x"));
    RecordTable table;
    table.setRecords({record(21, 1421, -1)});
    SoundNumbers numbers;
    SoundNumbersView view(numbers);
    numbers.setUses(soundUsesOf(table));
    numbers.setFolder(folder.path());
    settle(numbers);

    // The rows are ordered by number, 77 before 9000, while each name keeps its own letter case.
    EXPECT_EQ(rows(view.group(SoundNumbersView::Unused)),
              (Rows{{QStringLiteral("Unnamed_77.adx"), {}}, {QStringLiteral("UNNAMED_9000.ADX"), {}}}));
    // 1421 has no file to take a name from, so the name is made up in lower case.
    EXPECT_EQ(rows(view.group(SoundNumbersView::Missing)), (Rows{{QStringLiteral("unnamed_1421.adx"), QStringLiteral("21")}}));
}

// A folder's name is put into the summary as it is, the count after it.
TEST(SoundNumbersView, NamesAFolderWithPlaceholdersInItsNameAsItIs)
{
    QTemporaryDir parent;
    ASSERT_TRUE(parent.isValid());
    // If the name were filled in first and the count by a second arg() call, the count would land
    // in the name's own %1.
    const QString folder = parent.filePath(QStringLiteral("s%1 %2 %L1"));
    ASSERT_TRUE(QDir().mkdir(folder));
    for (const char *name : {"unnamed_1.adx", "unnamed_2.adx"})
        ASSERT_TRUE(writeAll(folder + QLatin1Char('/') + QString::fromLatin1(name), "x"));
    SoundNumbers numbers;
    SoundNumbersView view(numbers);
    numbers.setFolder(folder);
    settle(numbers);

    EXPECT_EQ(view.summary(), QDir::toNativeSeparators(folder) + QStringLiteral(": 2 sound files"));
}

TEST(SoundNumbersView, PlaysANumberThatHasAFileAndShowsTheRecordOfOneThatHasNone)
{
    RecordTable table;
    // 77 is named by all three records and has a file. 4242 is named by rows 1 and 2 and has none,
    // so it is both missing and shared.
    table.setRecords({record(21, 1421, 77), record(30, 4242, 77), record(31, 4242, 77)});
    SoundNumbers numbers;
    SoundNumbersView view(numbers);
    numbers.setUses(soundUsesOf(table));
    numbers.setFolder(testSoundFolderText());
    settle(numbers);
    QSignalSpy play(&view, &SoundNumbersView::playRequested);
    QSignalSpy show(&view, &SoundNumbersView::recordRequested);
    auto *tree = view.findChild<QTreeWidget *>();
    ASSERT_TRUE(tree);

    // The signals are emitted by hand, so the view need not be shown or clicked.
    emit tree->itemActivated(view.group(SoundNumbersView::Missing)->child(0), 0);
    emit tree->itemActivated(view.group(SoundNumbersView::Unused), 0);
    EXPECT_TRUE(play.isEmpty()) << "a number with no file and a group's title";
    ASSERT_EQ(show.size(), 1);
    EXPECT_EQ(show.at(0).at(0).toInt(), 1) << "the first record naming 4242";
    // 77 comes before 4242 in the shared group, so the first child is the one with a file.
    emit tree->itemActivated(view.group(SoundNumbersView::Shared)->child(0), 0);
    ASSERT_EQ(play.size(), 1);
    EXPECT_EQ(play.at(0).at(0).toInt(), 77);
}

TEST(SoundNumbersView, SaysWhenTheFolderIsGone)
{
    const TempDir dir;
    SoundNumbers numbers;
    SoundNumbersView view(numbers);
    EXPECT_EQ(view.summary(), QStringLiteral("No commentary folder is chosen for this file."));
    // One use is set, yet nothing is called missing below: without a listing there is nothing to
    // compare it with, and no free number is offered either.
    numbers.setUses({{5, 0, 1}});
    numbers.setFolder(text(dir / "gone"));
    settle(numbers);
    EXPECT_EQ(view.summary(), QStringLiteral("The commentary folder is not there any more: ") + text(dir / "gone"));
    EXPECT_TRUE(rows(view.group(SoundNumbersView::Missing)).empty());
    EXPECT_TRUE(view.nextFreeText().isEmpty());
}

} // namespace
