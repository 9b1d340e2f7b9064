/*
 * Checks that a SoundNumbers lists a folder's sound files in the background and compares them with
 * the numbers that records use. Each test sets a folder or asks for a rescan, lets settle run the
 * event loop until the listing is in, and then reads the state, files and usage. Checks made
 * before settle pin down what holds while a listing is still under way. Folders that change during
 * a test are temporary ones; the committed sounds are only read.
 */
#include "SoundNumbers.h"

#include "TestSounds.h"

#include "../core/TempDir.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

// Milliseconds for one wait on the signal, not for the whole listing.
constexpr int ListingWait = 10'000;

QString text(const std::filesystem::path &path)
{
    return QString::fromStdString(path.string());
}

// Waits for the listing under way to be delivered.
void settle(SoundNumbers &numbers)
{
    QSignalSpy changed(&numbers, &SoundNumbers::changed);
    // A changed signal need not mean the listing is over, hence the loop; a wait that times out
    // ends it, so a stuck listing fails the caller's checks and does not hang.
    while (numbers.isListing() && changed.wait(ListingWait)) {}
}

TEST(SoundNumbers, ListsTheFolderOffTheThreadAndSetsItAgainstTheRecords)
{
    SoundNumbers numbers;
    // Records 0 and 1 share 1421; record 2 names 9999, which has no file.
    numbers.setUses({{1421, 0, 21}, {77, 0, 21}, {1421, 1, 105}, {9999, 2, 7}});
    numbers.setFolder(testSoundFolderText());
    EXPECT_EQ(numbers.state(), SoundNumbers::State::Listing) << "setFolder returns before the folder is read";
    settle(numbers);

    ASSERT_EQ(numbers.state(), SoundNumbers::State::Listed);
    EXPECT_EQ(numbers.files(), (std::vector<int>{77, 512, 1421, 3000}));
    EXPECT_TRUE(numbers.hasFile(3000)) << "UNNAMED_3000.ADX counts, in any letter case";
    const sound::SoundUsage &usage = numbers.usage();
    // Of the files 77, 512, 1421 and 3000, records use 77 and 1421.
    EXPECT_EQ(usage.unused, (std::vector<int>{512, 3000}));
    ASSERT_EQ(usage.missing.size(), 1u);
    EXPECT_EQ(usage.missing[0].number, 9999);
    ASSERT_EQ(usage.shared.size(), 1u);
    EXPECT_EQ(usage.shared[0].teams, (std::vector<std::int16_t>{21, 105}));
    EXPECT_EQ(usage.nextFree, (sound::FreeNumber{512, true}));

    // An edit takes the unused 512: the next free file is 3000.
    numbers.setUses({{1421, 0, 21}, {77, 0, 21}, {512, 1, 105}});
    // No settle is needed: new uses are set against the listing already held.
    EXPECT_EQ(numbers.usage().nextFree, (sound::FreeNumber{3000, true}));
}

TEST(SoundNumbers, SaysWhenTheFolderIsGoneOrIsNoFolder)
{
    const TempDir dir;
    writeFile(dir / "file", "x");
    const struct
    {
        std::filesystem::path folder;
        SoundNumbers::State state;
        const char *start;
    } cases[] = {
        {dir / "gone", SoundNumbers::State::FolderMissing, "The commentary folder is not there any more: "},
        {dir / "file", SoundNumbers::State::FolderUnreadable, "The commentary folder cannot be read: "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.folder.string());
        SoundNumbers numbers;
        numbers.setUses({{5, 0, 1}});
        numbers.setFolder(text(c.folder));
        settle(numbers);
        EXPECT_EQ(numbers.state(), c.state);
        EXPECT_TRUE(numbers.problem().startsWith(QLatin1String(c.start))) << numbers.problem().toStdString();
        EXPECT_TRUE(numbers.problem().contains(text(c.folder))) << numbers.problem().toStdString();
        EXPECT_TRUE(numbers.files().empty());
    }

    // The same folder once it is there is listed.
    std::filesystem::create_directory(dir / "gone");
    writeFile(dir / "gone" / "unnamed_5.adx", "");
    SoundNumbers numbers;
    numbers.setFolder(text(dir / "gone"));
    settle(numbers);
    std::filesystem::remove_all(dir / "gone");
    numbers.rescan();
    settle(numbers);
    ASSERT_EQ(numbers.state(), SoundNumbers::State::FolderMissing);
    std::filesystem::create_directory(dir / "gone");
    writeFile(dir / "gone" / "unnamed_6.adx", "");
    // The path is the one already set, so this passes only if setFolder reads an unchanged path
    // afresh.
    numbers.setFolder(text(dir / "gone"));
    settle(numbers);
    EXPECT_EQ(numbers.files(), std::vector<int>{6});
}

TEST(SoundNumbers, ALaterFolderOrRescanWinsOverAnEarlierListing)
{
    const TempDir dir;
    std::filesystem::create_directory(dir / "other");
    writeFile(dir / "other" / "unnamed_8.adx", "");
    SoundNumbers numbers;
    QSignalSpy changed(&numbers, &SoundNumbers::changed);
    numbers.setFolder(testSoundFolderText());
    numbers.setFolder(text(dir / "other"));
    settle(numbers);
    // Gives a late result of the first listing its chance to arrive; were it accepted, files would
    // hold 77, 512, 1421 and 3000.
    QCoreApplication::processEvents();
    EXPECT_EQ(numbers.files(), std::vector<int>{8}) << "the first folder's listing is dropped";

    writeFile(dir / "other" / "unnamed_9.adx", "");
    numbers.rescan();
    EXPECT_EQ(numbers.state(), SoundNumbers::State::Listed) << "the old listing stays on show meanwhile";
    EXPECT_TRUE(numbers.isListing());
    settle(numbers);
    EXPECT_FALSE(numbers.isListing());
    EXPECT_EQ(numbers.files(), (std::vector<int>{8, 9}));

    // Clearing the folder acts at once, without settle.
    numbers.setFolder({});
    EXPECT_EQ(numbers.state(), SoundNumbers::State::NoFolder);
    EXPECT_TRUE(numbers.files().empty());
}

} // namespace
