/*
 * Fills a temporary folder with the test sounds, three bad sounds and a text file, and expects
 * checkSoundFolder to report just the bad three, each with its reason. A folder that is not there
 * gives an empty list and an error code.
 */
#include "FolderCheck.h"
#include "TestSounds.h"

#include "../core/TempDir.h"

#include <gtest/gtest.h>

using namespace quillmoor::sound;
using namespace quillmoor::test;

namespace {

TEST(FolderCheck, ListsTheFilesThatDoNotDecodeAndWhy)
{
    const TempDir folder;
    for (const auto &sound : TestSounds)
        std::filesystem::copy_file(testSoundFolder() / sound.file, folder / sound.file);
    const std::string whole = readFile(testSoundFolder() / "unnamed_512.adx");
    writeFile(folder / "unnamed_9.adx", "not a sound");
    writeFile(folder / "unnamed_10.adx", whole.substr(0, whole.size() / 2));
    writeFile(folder / "UNNAMED_11.ADX", "");
    writeFile(folder / "notes.txt", "not a sound either, and not named as one");

    std::error_code error;
    const std::vector<SoundFault> faults = checkSoundFolder(folder.path(), error);
    EXPECT_FALSE(error);
    ASSERT_EQ(faults.size(), 3u);
    // The faults come in order of number: 9, 10, 11. Sorted as text, UNNAMED_11.ADX would be
    // first.
    EXPECT_EQ(faults[0].name, "unnamed_9.adx");
    EXPECT_EQ(faults[0].decoded, DecodeOutcome::NotAdx);
    EXPECT_EQ(faults[1].name, "unnamed_10.adx");
    EXPECT_EQ(faults[1].decoded, DecodeOutcome::CutShort);
    EXPECT_EQ(faults[2].name, "UNNAMED_11.ADX");
    // With no bytes to decode, the reason is in read.
    EXPECT_EQ(faults[2].read, ReadOutcome::Empty);

    EXPECT_TRUE(checkSoundFolder(folder / "none", error).empty());
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
}

} // namespace
