// The one reader of users' files: what is no regular file is refused at
// once with what it is; the bound counts the bytes read.
#include "TempDir.h"

#include "UserFile.h"

#include <gtest/gtest.h>

#include "NonRegularInputs.h"

namespace quillmoor::test {

namespace {

TEST(UserFile, ReadsAWholeFileUpToItsBound)
{
    TempDir dir;
    writeFile(dir / "ten", "0123456789");
    // The bound itself is still allowed: ten bytes pass with 10 and are refused with 9. A refused
    // read hands back no partial content and sets no error code, so tooLarge has to be checked
    // separately.
    for (const auto &[bound, tooLarge] : {std::pair{10, false}, std::pair{9, true}}) {
        SCOPED_TRACE(bound);
        const UserFileRead read = readUserFile(dir / "ten", std::size_t(bound));
        EXPECT_EQ(read.tooLarge, tooLarge);
        EXPECT_FALSE(read.error);
        EXPECT_EQ(std::string(read.bytes.begin(), read.bytes.end()), tooLarge ? "" : "0123456789");
    }
    // The comma operator writes the file before its path is passed on.
    const UserFileRead empty = readUserFile((writeFile(dir / "empty", ""), dir / "empty"), 10);
    EXPECT_TRUE(empty.ok());
    EXPECT_TRUE(empty.bytes.empty());
}

TEST(UserFile, AMissingFileGivesTheSystemsReason)
{
    TempDir dir;
    const UserFileRead read = readUserFile(dir / "missing", 10);
    EXPECT_EQ(read.error, std::errc::no_such_file_or_directory);
    EXPECT_FALSE(read.tooLarge);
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

} // namespace

} // namespace quillmoor::test
