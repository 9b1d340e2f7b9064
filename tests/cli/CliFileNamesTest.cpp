// File names reach the file system as they were given: a name with letters
// of no single code page is that file, never the look-alike beside it that
// a code page would make of it (Windows' ANSI arguments).
#include "CliProcess.h"
#include "TableFixtures.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quillmoor::cli::test {

namespace {

namespace fs = std::filesystem;
using zlibtool::test::readFile;
using zlibtool::test::TempDir;
using zlibtool::test::writeFile;

// `name` in UTF-8 as a path, on every system.
fs::path utf8Path(const std::string &name)
{
    return fs::path(std::u8string(name.begin(), name.end()));
}

TEST(CliFileNames, ANameOfNoSingleCodePageIsThatFileNotItsLookAlike)
{
    TempDir dir;
    const std::string named = "\xC5\xBB\xC3\xB3\xC5\x82\xC4\x87 \xD0\x81\xD0\xB6 \xF0\x9F\x8E\x89.bin"; // Żółć Ёж 🎉
    const std::string lookalike = "Z\xC3\xB3lc.bin";                                                   // Zólc
    const Bytes table = containerWithFlags(tableBytes({{21, 0, 100, 200, 100, 1}}), KeptFlags);
    writeFile(dir.path() / utf8Path(named), table);
    writeFile(dir.path() / utf8Path(lookalike), table);

    const auto set = CliProcess::run({"set", named, "--id", "21", "--first", "7"}, dir.path());
    ASSERT_EQ(set.exitCode, 0) << set.errors;
    EXPECT_NE(readFile(dir.path() / utf8Path(named)), table);
    EXPECT_EQ(readFile(dir.path() / utf8Path(lookalike)), table);

    const auto shown = CliProcess::run({"show", named}, dir.path());
    ASSERT_EQ(shown.exitCode, 0) << shown.errors;
    EXPECT_NE(shown.out.find("21"), std::string::npos) << shown.out;
}

} // namespace

} // namespace quillmoor::cli::test
