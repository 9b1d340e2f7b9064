/*
 * Checks how a folder on disk is searched for sounds, against real files made in a temporary
 * folder. The listing functions and findSoundFile must agree on which entry stands for a number,
 * also when several spellings of its name lie side by side. Failure comes back through the error
 * code beside an empty result, so the tests look at both: a number without a file is no error,
 * while a folder that cannot be read is.
 */
#include "SoundFolder.h"

#include "../core/TempDir.h"

#include <gtest/gtest.h>

#include <cwctype>

#ifndef _WIN32
#include <unistd.h>
#endif

using namespace quillmoor::sound;
using quillmoor::test::TempDir;
using quillmoor::test::writeFile;

namespace {

TEST(SoundFolder, ListsEachNumberOnceFromPlainFilesInAnyCase)
{
    const TempDir folder;
    for (const char *name : {"unnamed_5.adx", "UNNAMED_5.ADX", "unnamed_1421.ADX", "Unnamed_0.adx",
                             "unnamed_012.adx", "unnamed_40000.adx", "notes.txt", "unnamed_9.wav"})
        writeFile(folder / name, "x");
    // The name is a proper sound name, so only the entry's type can keep 33 out of the results.
    std::filesystem::create_directory(folder / "unnamed_33.adx");

    std::error_code error;
    // The two spellings of 5 merge into one entry, 012 and 40000 are refused as numbers, and the
    // rest are not sound names. What remains comes in ascending order, whatever order the folder
    // yields its entries in.
    EXPECT_EQ(listSoundNumbers(folder.path(), error), (std::vector<int>{0, 5, 1421}));
    EXPECT_FALSE(error);
    // Each named as findSoundFile finds it: the lower-case name first.
    EXPECT_EQ(listSoundFiles(folder.path(), error),
              (std::vector<SoundFileEntry>{{0, "Unnamed_0.adx"}, {5, "unnamed_5.adx"}, {1421, "unnamed_1421.ADX"}}));
}

TEST(SoundFolder, FindsTheFileANumberNamesInAnyCase)
{
    const TempDir folder;
    for (const char *name : {"unnamed_5.adx", "UNNAMED_5.ADX", "UNNAMED_1421.ADX", "Unnamed_1421.adx"})
        writeFile(folder / name, "x");
    std::filesystem::create_directory(folder / "unnamed_33.adx");

    std::error_code error;
#ifdef _WIN32
    // Names that differ in letter case alone are one file on Windows: it is
    // found under whichever spelling.
    const auto lower = [](const std::filesystem::path &path) {
        std::wstring name = path.wstring();
        for (wchar_t &c : name)
            c = static_cast<wchar_t>(std::towlower(c));
        return name;
    };
    for (const auto &[number, name] : {std::pair{5, "unnamed_5.adx"}, std::pair{1421, "UNNAMED_1421.ADX"}}) {
        const std::optional<std::filesystem::path> file = findSoundFile(folder.path(), number, error);
        ASSERT_TRUE(file.has_value()) << number;
        EXPECT_EQ(lower(*file), lower(folder / name));
    }
#else
    EXPECT_EQ(findSoundFile(folder.path(), 5, error), folder / "unnamed_5.adx") << "the lower-case name first";
    // Neither spelling is all lower case, so order decides: the names first differ at their second
    // letter, and 'N' sorts before 'n'.
    EXPECT_EQ(findSoundFile(folder.path(), 1421, error), folder / "UNNAMED_1421.ADX") << "else the smallest name";
#endif
    EXPECT_EQ(findSoundFile(folder.path(), 33, error), std::nullopt) << "a folder is no sound";
    EXPECT_EQ(findSoundFile(folder.path(), 6, error), std::nullopt);
    EXPECT_EQ(findSoundFile(folder.path(), -6, error), std::nullopt);
    // The misses above leave the error clear, which lets a caller tell "no such sound" from "could
    // not look".
    EXPECT_FALSE(error);
}

TEST(SoundFolder, SaysWhenTheFolderIsGoneOrIsNoFolder)
{
    const TempDir scratch;
    std::error_code error;
    EXPECT_TRUE(listSoundNumbers(scratch / "gone", error).empty());
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    EXPECT_EQ(findSoundFile(scratch / "gone", 5, error), std::nullopt);
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);

    writeFile(scratch / "file", "x");
    EXPECT_EQ(findSoundFile(scratch / "file", 5, error), std::nullopt);
    EXPECT_TRUE(error);
    // A plain file in the folder's place must stay distinct from a missing folder, since both give
    // an empty result.
    EXPECT_NE(error, std::errc::no_such_file_or_directory);
}

TEST(SoundFolder, SaysWhenTheFolderCannotBeRead)
{
#ifdef _WIN32
    GTEST_SKIP() << "unreadable entries are made with POSIX permissions, which Windows does not have";
#else
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not hold for root";
#endif
    const TempDir scratch;
    const auto locked = scratch / "locked";
    std::filesystem::create_directory(locked);
    writeFile(locked / "unnamed_5.adx", "x");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    std::error_code error;
    EXPECT_TRUE(listSoundNumbers(locked, error).empty());
    EXPECT_EQ(error, std::errc::permission_denied);
    // Gives the owner access again, without which the file inside could not be deleted when the
    // folder is cleared away.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}

} // namespace
