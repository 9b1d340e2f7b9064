// What the companion writes shows as it is in a console window: team names,
// file names and messages in any script. Windows' console is written in
// UTF-16 whatever its code page; a pipe or a file gets the UTF-8 bytes.
#include "CliExit.h"
#include "CliProcess.h"
#include "TableFixtures.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmoor::cli::test {

namespace {

using zlibtool::test::TempDir;
using zlibtool::test::writeFile;

TEST(CliConsole, ShowsNamesAndMessagesAsTheyAreOnATerminalAndInAFile)
{
    TempDir dir;
    writeFile(dir.path() / "a.bin",
              containerWithFlags(tableBytes({{127, 0, 1550, 2700, 1550, 1}}), KeptFlags));
    const std::string team = "BAYERN M\xC3\x9CNCHEN";
    const std::string missing = "\xC5\xBB\xC3\xB3\xC5\x82\xC4\x87.bin"; // Żółć.bin

    const auto shown = CliProcess::runOnTerminal({"show", "a.bin"}, dir.path());
    EXPECT_EQ(shown.exitCode, 0) << shown.out;
    EXPECT_NE(shown.out.find(team), std::string::npos) << shown.out;
    const auto refused = CliProcess::runOnTerminal({"show", missing}, dir.path());
    EXPECT_EQ(refused.exitCode, ExitFailure);
    EXPECT_NE(refused.out.find("quillmoor-cli: " + missing + ": cannot read the input file: "), std::string::npos)
        << refused.out;

    const auto redirected = CliProcess::run({"show", "a.bin"}, dir.path());
    EXPECT_NE(redirected.out.find(team), std::string::npos) << redirected.out;
}

} // namespace

} // namespace quillmoor::cli::test
