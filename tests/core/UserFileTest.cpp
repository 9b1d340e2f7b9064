// The one reader of users' files: what is no regular file is refused at
// once with what it is; the bound counts the bytes read.
#include "TempDir.h"

#include "UserFile.h"

#include <gtest/gtest.h>

#include "NonRegularInputs.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace quillmoor::test {

namespace {

TEST(UserFile, ReadsAWholeFileUpToItsBound)
{
    TempDir dir;
    writeFile(dir / "ten", "0123456789");
    for (const auto &[bound, tooLarge] : {std::pair{10, false}, std::pair{9, true}}) {
        SCOPED_TRACE(bound);
        const UserFileRead read = readUserFile(dir / "ten", std::size_t(bound));
        EXPECT_EQ(read.tooLarge, tooLarge);
        EXPECT_FALSE(read.error);
        EXPECT_EQ(std::string(read.bytes.begin(), read.bytes.end()), tooLarge ? "" : "0123456789");
    }
    const UserFileRead empty = readUserFile((writeFile(dir / "empty", ""), dir / "empty"), 10);
    EXPECT_TRUE(empty.ok());
    EXPECT_TRUE(empty.bytes.empty());
}

#ifdef _WIN32
// Windows' text for `code` in the user's language, as UTF-8, without the
// full stop and line break it ends in.
std::string windowsText(DWORD code)
{
    wchar_t text[512] = {};
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                                        GetUserDefaultUILanguage(), text, 512, nullptr);
    std::wstring wide(text, length);
    while (!wide.empty() && (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L'.'))
        wide.pop_back();
    const std::u8string utf8 = std::filesystem::path(wide).u8string();
    return std::string(utf8.begin(), utf8.end());
}
#endif

// Windows' own words on Windows (not the C library's), for the condition
// code asks about on every system.
TEST(UserFile, AMissingFileGivesTheSystemsReason)
{
    TempDir dir;
    const UserFileRead read = readUserFile(dir / "missing", 10);
    EXPECT_EQ(read.error, std::errc::no_such_file_or_directory);
    EXPECT_FALSE(read.tooLarge);
    const UserFileRead inMissingFolder = readUserFile(dir / "none" / "missing", 10);
    EXPECT_EQ(inMissingFolder.error, std::errc::no_such_file_or_directory);
#ifdef _WIN32
    EXPECT_EQ(read.error.message(), windowsText(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(inMissingFolder.error.message(), windowsText(ERROR_PATH_NOT_FOUND));
    EXPECT_NE(read.error.message(), "No such file or directory");
    EXPECT_EQ(windowsErrorCode(ERROR_ACCESS_DENIED), std::errc::permission_denied);
    EXPECT_EQ(windowsErrorCode(ERROR_DISK_FULL), std::errc::no_space_on_device);
    EXPECT_EQ(reasonSentence(windowsErrorCode(ERROR_ACCESS_DENIED)), windowsText(ERROR_ACCESS_DENIED) + ".");
#else
    EXPECT_EQ(read.error.message(), "No such file or directory");
#endif
}

// A file whose reported size is 0 and that holds more: the bytes read are
// what the bound counts.
TEST(UserFile, TheBoundCountsBytesReadNotTheSizeReported)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no file that reports size 0 and holds more (Linux: /proc)";
#endif
    const UserFileRead read = readUserFile("/proc/self/maps", 16);
    // More than 16 bytes are there to read although the reported size is 0, so a check of the size
    // alone would let them through.
    EXPECT_TRUE(read.tooLarge);
    EXPECT_TRUE(read.bytes.empty());
    EXPECT_FALSE(readUserFile("/proc/self/maps", 1 << 20).bytes.empty());
}

class UserFileRefuses : public ::testing::TestWithParam<NonRegularInput>
{
};

TEST_P(UserFileRefuses, WhatIsNoFileSayingWhatItIs)
{
    TempDir dir;
    const std::filesystem::path path = GetParam().make(dir.path());
    // An empty path means the system cannot make this kind of input. The skip also leaves the test
    // body.
    if (path.empty())
        GTEST_SKIP() << "this system cannot make a " << GetParam().name;
    const UserFileRead read = readUserFile(path, 1 << 20);
    EXPECT_EQ(read.error.category(), notAFileCategory());
    EXPECT_EQ(read.error.message(), GetParam().reason);
    EXPECT_TRUE(read.bytes.empty());
    // Asking for the reason directly must agree with what the read reports, so both can be shown
    // to the user alike.
    EXPECT_EQ(notAFileReason(path), read.error);
}

// gtest accepts only letters, digits and underscores here, so the input names must keep to them
// and differ from each other.
INSTANTIATE_TEST_SUITE_P(Inputs, UserFileRefuses, ::testing::ValuesIn(nonRegularInputs()),
                         [](const auto &info) { return std::string(info.param.name); });

// A NotAFile reason is worked into a sentence of its own, while a system reason is shown as its
// message with a full stop.
TEST(UserFile, AReasonAsASentence)
{
    EXPECT_EQ(reasonSentence(make_error_code(NotAFile::NamedPipe)), "It is a named pipe, not a file.");
    EXPECT_EQ(reasonSentence(std::make_error_code(std::errc::permission_denied)), "Permission denied.");
}

// Windows' reserved names are its devices in any folder, case and
// extension; elsewhere they are names like any other.
TEST(UserFile, ReservedNamesAreDevicesOnWindowsOnly)
{
    const std::pair<const char8_t *, bool> names[] = {
        {u8"NUL", true},         {u8"con", true},          {u8"Aux.csv", true},   {u8"nul.tar.gz", true},
        {u8"CON ", true},        {u8"COM1", true},         {u8"lpt9.bin", true},  {u8"COM\u00B9", true},
        {u8"CONOUT$", true},     {u8"folder/PRN.bin", true}, {u8"NULL", false},   {u8"COM10", false},
        {u8"CONSOLE.bin", false}, {u8"NUL/table.bin", false}, {u8"team.bin", false}, {u8"LPT", false},
    };
    for (const auto &[name, reserved] : names) {
        const std::filesystem::path path(name);
        SCOPED_TRACE(path.string());
#ifdef _WIN32
        EXPECT_EQ(isReservedDeviceName(path), reserved);
#else
        EXPECT_FALSE(isReservedDeviceName(path));
#endif
    }
#ifdef _WIN32
    EXPECT_TRUE(isReservedDeviceName(LR"(\\.\PhysicalDrive0)"));
    // Told without opening them: a serial port or a console is never touched.
    for (const char *name : {"NUL", "con", "nul.csv", "C:\\Windows\\con.bin"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(notAFileReason(name), NotAFile::Device);
        const UserFileRead read = readUserFile(name, 10);
        EXPECT_EQ(read.error, NotAFile::Device);
        EXPECT_EQ(read.error.message(), "it is a device, not a file");
    }
#endif
}

// A file another program holds open without sharing is said to be that,
// not a matter of permissions.
TEST(UserFile, AFileHeldOpenWithoutSharingIsSaidToBeOpenElsewhere)
{
#ifndef _WIN32
    GTEST_SKIP() << "only Windows lets a program keep others from a file";
#else
    TempDir dir;
    writeFile(dir / "held.bin", "0123");
    const HANDLE held = CreateFileW((dir / "held.bin").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const UserFileRead read = readUserFile(dir / "held.bin", 10);
    CloseHandle(held);
    EXPECT_EQ(read.error, FileInUse::ByAnotherProgram);
    EXPECT_EQ(read.error, std::errc::permission_denied);
    EXPECT_EQ(reasonSentence(read.error), "Another program has the file open.");
    EXPECT_TRUE(readUserFile(dir / "held.bin", 10).ok());
#endif
}

} // namespace

} // namespace quillmoor::test
