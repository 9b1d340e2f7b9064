// The replacement rules checked in this process, where a test can hold a
// file open itself and make what Windows' calls make (another name, hidden
// and system attributes): what the process tests cannot do from outside.
#include "ReplaceCheck.h"
#include "TempDir.h"

#include "AtomicFileOutput.h"

#include <gtest/gtest.h>

#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace quillmoor::cli {

namespace {

namespace fs = std::filesystem;
using quillmoor::test::TempDir;
using quillmoor::test::writeFile;

// Calls the checks behind a replacement directly: identifyFile tells whether two paths lead to one
// file, checkReplaceable gives a reason for refusing or nothing, and writeFileAtomically does the
// replacing. The tests create the state on disk first and then compare the answer or the file.
// This one expects a path through "." to match the plain name, the size to be the 5 bytes of
// "table", and a missing file or a folder to be turned down.
TEST(ReplaceRules, EveryNameOfAFileIsThatFile)
{
    TempDir dir;
    writeFile(dir / "Team.bin", "table");
    writeFile(dir / "other.bin", "other");
    FileFacts team;
    FileFacts again;
    FileFacts other;
    ASSERT_TRUE(identifyFile(dir / "Team.bin", team));
    ASSERT_TRUE(identifyFile(dir.path() / "." / "Team.bin", again));
    ASSERT_TRUE(identifyFile(dir / "other.bin", other));
    EXPECT_TRUE(team.sameFileAs(again));
    EXPECT_FALSE(team.sameFileAs(other));
    EXPECT_EQ(team.size, 5u);
#ifdef _WIN32
    // Windows ignores case in names by default, so this spelling must lead to the same file.
    ASSERT_TRUE(identifyFile(dir / "TEAM.BIN", again));
    EXPECT_TRUE(team.sameFileAs(again));
#endif
    EXPECT_FALSE(identifyFile(dir / "missing.bin", again));
    EXPECT_FALSE(identifyFile(dir.path(), again));
}

#ifdef _WIN32

// Keeps a file open for as long as the object lives, allowing others just the sharing given. It
// cannot be copied, because two owners would close one handle twice.
class HeldFile
{
public:
    HeldFile(const fs::path &path, DWORD sharing)
        : m_handle(CreateFileW(path.c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING, 0, nullptr))
    {
    }
    ~HeldFile() { CloseHandle(m_handle); }
    HeldFile(const HeldFile &) = delete;
    HeldFile &operator=(const HeldFile &) = delete;
    bool held() const { return m_handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_handle;
};

// A program that keeps others from writing or removing the file would stop
// the rename: that is foreseen, and said to be that program's doing.
TEST(ReplaceRules, AFileHeldWithoutTheSharingTheRenameNeedsIsRefused)
{
    TempDir dir;
    writeFile(dir / "a.bin", "table");
    // The rename needs all three kinds of sharing; leaving out FILE_SHARE_DELETE alone is enough
    // for a refusal.
    const std::pair<DWORD, bool> holds[] = {
        {0, true},
        {FILE_SHARE_READ, true},
        {FILE_SHARE_READ | FILE_SHARE_WRITE, true},
        {FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, false},
    };
    for (const auto &[sharing, refused] : holds) {
        SCOPED_TRACE(sharing);
        // Closed at the end of each round, so one sharing mode does not get in the way of the
        // next.
        const HeldFile held(dir / "a.bin", sharing);
        ASSERT_TRUE(held.held());
        fs::path target;
        FileFacts facts;
        const auto reason = checkReplaceable(dir / "a.bin", false, target, facts);
        EXPECT_EQ(reason.value_or(""), refused ? "another program has the file open" : "");
    }
}

TEST(ReplaceRules, AFileWithAnotherNameIsToldByItsOwnCount)
{
    TempDir dir;
    writeFile(dir / "a.bin", "table");
    // Gives the file two names, of which the message counts the one other than a.bin.
    ASSERT_TRUE(CreateHardLinkW((dir / "b.bin").c_str(), (dir / "a.bin").c_str(), nullptr));
    fs::path target;
    FileFacts facts;
    EXPECT_EQ(checkReplaceable(dir / "a.bin", false, target, facts).value_or(""),
              "the file has 1 other name (hard links), which would keep the old table; --break-hard-links "
              "replaces this name only");
    // The third argument accepts breaking the link, so no reason is returned.
    EXPECT_FALSE(checkReplaceable(dir / "a.bin", true, target, facts));
    SetFileAttributesW((dir / "a.bin").c_str(), FILE_ATTRIBUTE_READONLY);
    // Accepting the broken link does not lift the read-only refusal.
    EXPECT_EQ(checkReplaceable(dir / "a.bin", true, target, facts).value_or(""), "the file is read-only");
    // Windows does not delete read-only files, so the attribute is cleared before the folder is
    // removed.
    SetFileAttributesW((dir / "a.bin").c_str(), FILE_ATTRIBUTE_NORMAL);
}

// As the mode and owner are kept on Linux.
TEST(ReplaceRules, AReplacedFileKeepsItsHiddenAndSystemAttributes)
{
    TempDir dir;
    writeFile(dir / "a.bin", "old");
    constexpr DWORD Kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    ASSERT_TRUE(SetFileAttributesW((dir / "a.bin").c_str(), Kept));
    const std::vector<std::uint8_t> bytes{'n', 'e', 'w'};
    ASSERT_FALSE(zlibtool::writeFileAtomically(dir / "a.bin", bytes, {".test-", true, true}).failed());
    EXPECT_EQ(quillmoor::test::readFile(dir / "a.bin"), "new");
    // Masked, because Windows may set other attributes, such as archive, on a written file.
    EXPECT_EQ(GetFileAttributesW((dir / "a.bin").c_str()) & Kept, Kept);
    SetFileAttributesW((dir / "a.bin").c_str(), FILE_ATTRIBUTE_NORMAL);
}

#endif

} // namespace

} // namespace quillmoor::cli
