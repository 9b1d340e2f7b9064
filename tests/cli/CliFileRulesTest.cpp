// How quillmoor-cli treats the user's files, as the editor does: what is no
// file is refused at once, read-only files and files with other names are
// refused, links are written through, every foreseeable refusal comes before
// the first replacement, and what a killed run left is cleared away.
#include "CliProcess.h"
#include "NonRegularInputs.h"
#include "TableFixtures.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillmoor::cli::test {

namespace {

namespace fs = std::filesystem;
using quillmoor::test::NonRegularInput;
using quillmoor::test::nonRegularInputs;
using zlibtool::test::folderEntries;
using zlibtool::test::missingFileReason;
using zlibtool::test::readFile;
using zlibtool::test::readText;
using zlibtool::test::TempDir;
using zlibtool::test::writeFile;

// The second row has ID 5 and status 0, which is why the dry run further down reports "record 2
// (ID 5): status 0 -> 1".
const std::vector<Row> Rows = {{21, 0, 100, 200, 100, 1}, {5, 0, 300, 400, 300, 2}};
// Chooses the record with ID 21 and no other, so a run on a fresh table reports "1 record changed,
// 0 added".
const std::string SetFirst[] = {"--id", "21", "--first", "7"};

// Gives the same bytes at each call, so the tests need no saved copy: a file equal to table() was
// left alone, one that differs was replaced.
Bytes table()
{
    return containerWithFlags(tableBytes(Rows), KeptFlags);
}

// Tells a file left alone from one replaced by an equal copy, which a comparison of bytes cannot
// do. It follows links, and gives 0 when stat fails.
ino_t inodeOf(const fs::path &path)
{
    struct stat status{};
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// The files come straight after the command's name and `more` comes last: setCommand({"a.bin"},
// {"--break-hard-links"}) is `set a.bin --id 21 --first 7 --break-hard-links`. The test of the
// reserved names relies on this order when it takes the file from command[1].
std::vector<std::string> setCommand(std::vector<std::string> files, std::vector<std::string> more = {})
{
    std::vector<std::string> command{"set"};
    command.insert(command.end(), files.begin(), files.end());
    command.insert(command.end(), std::begin(SetFirst), std::end(SetFirst));
    command.insert(command.end(), more.begin(), more.end());
    return command;
}

std::string reasonFor(const NonRegularInput &input)
{
    // The tool's words for a folder are the system's, as for every read.
    return std::string(input.name) == "Folder" ? "Is a directory" : input.reason;
}

// ---- What is no file -------------------------------------------------------------

class CliInputRefused : public ::testing::TestWithParam<NonRegularInput>
{
};

// Puts the same bad input in each role a file can have: the one file shown or exported, the second
// side of a diff, a table or the patch of apply, the base or a mod of merge. The refusal has to
// read the same in each of them.
TEST_P(CliInputRefused, AtOnceOnEveryCommandSayingWhatItIs)
{
    TempDir dir;
    // An empty path says that this kind of input cannot be made here, so the test is skipped
    // rather than failed.
    const fs::path made = GetParam().make(dir.path());
    if (made.empty())
        GTEST_SKIP() << "this system cannot make a " << GetParam().name;
    writeFile(dir.path() / "good.bin", table());
    writeFile(dir.path() / "p.csv", Bytes{'i', 'd', '\n', '5', '\n'});
    const Bytes good = readFile(dir.path() / "good.bin");
    const std::string name = made.string();
    // The tool repeats a name as it was typed. The commands below pass the full path, so the
    // message holds the full path too.
    const std::string message = "quillmoor-cli: " + name + ": cannot read the input file: " + reasonFor(GetParam()) + "\n";

    // In diff, in one apply and in one merge the good file is named before the bad one, so a tool
    // that wrote as it went along would already have touched it or made out.bin.
    for (const std::vector<std::string> &command :
         {std::vector<std::string>{"show", name}, {"export", name}, {"diff", "good.bin", name},
          {"apply", "p.csv", "good.bin", name}, {"apply", name, "good.bin"},
          {"merge", "--base", name, "good.bin", "-o", "out.bin"}, {"merge", "--base", "good.bin", name, "-o", "out.bin"}}) {
        // The command is put into the trace because the loop runs seven of them for each kind of
        // input, and a failure would otherwise not say which.
        std::string line;
        for (const std::string &argument : command)
            line += argument + " ";
        SCOPED_TRACE(line);
        const auto run = CliProcess::run(command, dir.path());
        EXPECT_EQ(run.exitCode, ExitFailure);
        // Compares the first line alone, since apply and merge add another. Without any newline,
        // find gives npos, npos + 1 wraps to 0 and the empty piece fails the comparison instead of
        // throwing.
        EXPECT_EQ(run.errors.substr(0, run.errors.find('\n') + 1), message);
        // The closing line is asked of the two commands here that could have written a file; show,
        // export to standard output and diff have nothing to reassure the user about.
        if (command.front() == "apply" || command.front() == "merge") {
            EXPECT_TRUE(run.errors.ends_with("quillmoor-cli: no file was changed\n")) << run.errors;
        }
        EXPECT_EQ(readFile(dir.path() / "good.bin"), good);
        EXPECT_FALSE(fs::exists(dir.path() / "out.bin"));
    }
}

// Makes one test for each kind of input. Its name becomes part of the test's name, so googletest
// needs it to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Inputs, CliInputRefused, ::testing::ValuesIn(nonRegularInputs()),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- Read-only files, links, other names -------------------------------------------

class CliFiles : public ::testing::Test
{
protected:
    // For the test's own access to a file. The commands get the bare name instead, because the
    // messages are compared with the name as typed.
    fs::path path(const std::string &name) const { return dir.path() / name; }
    // The program starts inside the test's folder, so relative names in a command resolve there.
    CliProcess run(const std::vector<std::string> &command) const { return CliProcess::run(command, dir.path()); }

    // googletest builds a new fixture object for each test, so no test sees files another one
    // left.
    TempDir dir;
};

// On POSIX, renaming over a file asks leave of its folder, not of the file, so the system alone
// would let a read-only file be replaced. The tool has to look at the file's own permissions, and
// does so for root as well.
TEST_F(CliFiles, AReadOnlyFileIsRefusedAndKeepsItsInode)
{
    writeFile(path("ro.bin"), table());
    fs::permissions(path("ro.bin"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Taken before the run, to be compared after it: the same bytes under another inode would mean
    // that the file was replaced after all.
    const ino_t inode = inodeOf(path("ro.bin"));

    const auto refused = run(setCommand({"ro.bin"}));
    EXPECT_EQ(refused.exitCode, ExitFailure);
    EXPECT_EQ(refused.errors, "quillmoor-cli: ro.bin: the file is read-only\nquillmoor-cli: no file was changed\n");
    EXPECT_EQ(readFile(path("ro.bin")), table());
    EXPECT_EQ(inodeOf(path("ro.bin")), inode);
}

TEST_F(CliFiles, ALinkIsWrittenThroughAndStaysALink)
{
    fs::create_directory(path("real"));
    writeFile(path("real/table.bin"), table());
    // The target is relative to the folder the link stands in, so the tool must resolve it from
    // there to find the table.
    fs::create_symlink("real/table.bin", path("link.bin"));

    const auto replaced = run(setCommand({"link.bin"}));
    EXPECT_EQ(replaced.exitCode, 0) << replaced.errors;
    // The report uses the name the user gave, not the file the link leads to.
    EXPECT_EQ(replaced.out, "link.bin: 1 record changed, 0 added\n");
    EXPECT_TRUE(fs::is_symlink(path("link.bin")));
    // The text of the link is compared as well, since a link made anew with an absolute target
    // would still pass as a link.
    EXPECT_EQ(fs::read_symlink(path("link.bin")), "real/table.bin");
    EXPECT_NE(readFile(path("real/table.bin")), table());
    // The exact listing shows that no temporary file stayed beside the real table; the next line
    // shows the same for the folder of the link.
    EXPECT_EQ(folderEntries(path("real")), (std::set<std::string>{"table.bin"}));
    EXPECT_EQ(folderEntries(dir.path()), (std::set<std::string>{"link.bin", "real"}));
}

TEST_F(CliFiles, AFileWithOtherNamesIsRefusedUnlessTheyAreToBeBroken)
{
    writeFile(path("a.bin"), table());
    // With b.bin and c.bin the file has three names, so the message counts 3 - 1 = 2 others.
    fs::create_hard_link(path("a.bin"), path("b.bin"));
    fs::create_hard_link(path("a.bin"), path("c.bin"));

    const auto refused = run(setCommand({"a.bin"}));
    EXPECT_EQ(refused.exitCode, ExitFailure);
    EXPECT_EQ(refused.errors, "quillmoor-cli: a.bin: the file has 2 other names (hard links), which would keep the "
                              "old table; --break-hard-links replaces this name only\n"
                              "quillmoor-cli: no file was changed\n");
    // The refused run must leave the three names on one file; a replacement would have taken a.bin
    // out of the group.
    EXPECT_EQ(fs::hard_link_count(path("a.bin")), 3u);

    const auto broken = run(setCommand({"a.bin"}, {"--break-hard-links"}));
    EXPECT_EQ(broken.exitCode, 0) << broken.errors;
    // a.bin is now a new file with a single name, while b.bin still leads to the old bytes.
    EXPECT_EQ(fs::hard_link_count(path("a.bin")), 1u);
    EXPECT_NE(readFile(path("a.bin")), table());
    EXPECT_EQ(readFile(path("b.bin")), table());
}

// A folder that cannot be written to, last in the list: found before the
// first file is replaced. As root, whom permissions do not stop, a file
// system mounted read-only does.
TEST_F(CliFiles, AReadOnlyFolderLateInTheListChangesNoFile)
{
    writeFile(path("a.bin"), table());
    fs::create_directory(path("locked"));
    writeFile(path("locked/b.bin"), table());
    // Remembers which of the two ways locked the folder, since both the expected reason and the
    // way to undo it depend on that.
    bool mounted = false;
    if (::geteuid() == 0) {
        // Mounting over the folder hides the b.bin already in it, so a copy is set aside first and
        // put into the new file system afterwards.
        const std::string copy = (dir.path() / "b-copy").string();
        fs::copy_file(path("locked/b.bin"), copy);
        mounted = ::mount("tmpfs", path("locked").c_str(), "tmpfs", 0, "size=64k") == 0;
        if (!mounted)
            GTEST_SKIP() << "no file system can be mounted here";
        fs::copy_file(copy, path("locked/b.bin"));
        fs::remove(copy);
        // Made read-only in a second step because b.bin had to be copied in first. A failure ends
        // the test here, as the run below would otherwise meet a folder that can be written to.
        ASSERT_EQ(::mount(nullptr, path("locked").c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    } else {
        // Without the right to enter the folder, b.bin could not even be read and the run would
        // fail for another reason. Only the right to write, which making a file there needs, is
        // taken away.
        fs::permissions(path("locked"), fs::perms::owner_read | fs::perms::owner_exec);
    }

    const auto refused = run(setCommand({"a.bin", "locked/b.bin"}));
    const std::string reason = mounted ? "Read-only file system" : "Permission denied";
    // The folder is opened again before anything is checked, so that a failed expectation cannot
    // keep the temporary folder from being cleared. `refused` already holds what the checks need.
    if (mounted)
        ::umount2(path("locked").c_str(), MNT_DETACH);
    else
        fs::permissions(path("locked"), fs::perms::owner_all);
    EXPECT_EQ(refused.exitCode, ExitFailure);
    if (CliProcess::windowsProgram()) {
        // In the words of the system's language.
        const std::string told = "quillmoor-cli: locked/b.bin: its folder cannot be written to: ";
        EXPECT_TRUE(refused.errors.starts_with(told) && refused.errors.size() > told.size()) << refused.errors;
        EXPECT_TRUE(refused.errors.ends_with("\nquillmoor-cli: no file was changed\n")) << refused.errors;
    } else {
        EXPECT_EQ(refused.errors, "quillmoor-cli: locked/b.bin: its folder cannot be written to: " + reason
                                      + "\nquillmoor-cli: no file was changed\n");
    }
    // a.bin stands first in the list, so a line about it here would mean that it was replaced
    // before the locked folder was noticed.
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(readFile(path("a.bin")), table());
}

// One file named again, by another spelling or (on Windows) in another
// letter case, is read, replaced and reported once, under its first name.
TEST_F(CliFiles, AFileNamedAgainIsReplacedAndReportedOnce)
{
    writeFile(path("Team.bin"), table());
    writeFile(path("other.bin"), table());
    // Four names for two files: "./Team.bin" differs as text yet leads to the same file, and
    // other.bin is plainly repeated. The six names used on Windows are still two files.
    std::vector<std::string> names{"Team.bin", "./Team.bin", "other.bin", "other.bin"};
    if (CliProcess::windowsProgram())
        names.insert(names.end(), {"TEAM.BIN", "team.bin"});

    // The patch is "id,status" and "5,1", which turns the status of the second record from 0 to 1.
    writeFile(path("a.csv"), Bytes{'i', 'd', ',', 's', 't', 'a', 't', 'u', 's', '\n', '5', ',', '1', '\n'});
    // A dry run must fold the names together too. If both spellings were planned, the two lines
    // would come twice.
    const auto planned = run({"apply", "-n", "a.csv", "Team.bin", "./Team.bin"});
    EXPECT_EQ(planned.out, "Team.bin: record 2 (ID 5): status 0 -> 1\nTeam.bin: 1 record changed, 0 added (dry run)\n");
    const auto replaced = run(setCommand(names));
    EXPECT_EQ(replaced.exitCode, 0) << replaced.errors;
    // One line for each file, in the order of first mention and under the spelling that came
    // first.
    EXPECT_EQ(replaced.out, "Team.bin: 1 record changed, 0 added\nother.bin: 1 record changed, 0 added\n");
    EXPECT_NE(readFile(path("Team.bin")), table());
}

// Windows' reserved names (NUL, CON and the like) are its devices, in any
// letter case and with any extension, whatever reads or writes them;
// elsewhere they are names like any other.
TEST_F(CliFiles, ReservedNamesAreDevicesOnWindowsAndNamesElsewhere)
{
    writeFile(path("a.bin"), table());
    const bool windows = CliProcess::windowsProgram();
    // Three ways to name a device: in capitals, with an extension, and in small letters with a
    // space at the end.
    for (const std::vector<std::string> &command :
         {std::vector<std::string>{"show", "CON"}, {"diff", "a.bin", "Nul.bin"}, setCommand({"con "})}) {
        // In diff the odd name is the second file, after a.bin; in the other two commands it
        // follows the command directly.
        const std::string name = command.front() == "diff" ? command[2] : command[1];
        SCOPED_TRACE(command.front() + " " + name);
        const auto read = run(command);
        EXPECT_EQ(read.exitCode, ExitFailure);
        // Elsewhere no file of that name was made, so the tool gives the plain reason for a
        // missing file.
        const std::string reason = windows ? "it is a device, not a file" : missingFileReason(false);
        // Compares the beginning only, because set goes on to say that no file was changed.
        EXPECT_TRUE(read.errors.starts_with("quillmoor-cli: " + name + ": cannot read the input file: " + reason + "\n"))
            << read.errors;
    }
    // The same names as output: off Windows each of them must become an ordinary file in the
    // test's folder.
    for (const std::string output : {"NUL", "nul.csv", "CON", "AUX.csv"}) {
        SCOPED_TRACE(output);
        const auto written = run({"export", "a.bin", "-o", output});
        if (windows) {
            EXPECT_EQ(written.exitCode, ExitFailure);
            EXPECT_EQ(written.errors, "quillmoor-cli: " + output + ": it is a device, not a file\n"
                                      "quillmoor-cli: no file was changed\n");
        } else {
            EXPECT_EQ(written.exitCode, 0) << written.errors;
            EXPECT_TRUE(fs::is_regular_file(path(output)));
        }
    }
    EXPECT_EQ(readFile(path("a.bin")), table());
}

// A temporary file beside a table whose process is gone is what a killed
// run left; one of a process that runs, and any other file, stays.
TEST_F(CliFiles, WhatAKilledRunLeftIsRemovedByTheNextRun)
{
    // Gets the number of a process that is surely gone: the child ends at once and is waited for.
    // Without the wait it would stay as a zombie and its number would still count as in use. _exit
    // keeps the child from running the test program's own exit handlers.
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string left = ".quillmoor-cli-" + std::to_string(gone) + "-0123456789abcdef.tmp";
    // Carries the number of the test program itself, which is alive throughout the run, so the
    // file may belong to work in progress.
    const std::string running = ".quillmoor-cli-" + std::to_string(::getpid()) + "-0123456789abcdef.tmp";
    writeFile(path("a.bin"), table());
    // The third name has the right start and end, but a lone "x" where the others have sixteen
    // hexadecimal digits, so it is not taken for a temporary file of the tool.
    for (const std::string &name : {left, running, std::string(".quillmoor-cli-12-x.tmp")})
        writeFile(path(name), Bytes{'x'});

    const auto dryRun = run({"apply", "-n", "a.bin", "a.bin"});
    EXPECT_TRUE(fs::exists(path(left))) << "a dry run writes nothing";
    const auto replaced = run(setCommand({"a.bin"}));
    EXPECT_EQ(replaced.exitCode, 0) << replaced.errors;
    // Compares the whole listing, so it also fails when the run leaves a temporary file of its
    // own.
    EXPECT_EQ(folderEntries(dir.path()), (std::set<std::string>{"a.bin", running, ".quillmoor-cli-12-x.tmp"}));
}

// ---- Export's output file --------------------------------------------------------------

// What a folder holds, links and pipes as what they are (never followed nor
// opened), so that a refusal can be shown to have changed nothing.
std::map<std::string, std::string> contentsOf(const fs::path &folder)
{
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        // lstat describes a link itself; stat would describe what it leads to.
        struct stat status{};
        ::lstat(entry.path().c_str(), &status);
        std::string &what = contents[name];
        // The mode holds both the type and the permissions, and the inode gives away a replacement
        // by equal bytes. An ordinary file of mode 0644 that holds "old" becomes "33188", its
        // inode and "old". Times are left out, so being read is no change.
        what = std::to_string(status.st_mode) + " " + std::to_string(status.st_ino) + " ";
        // Links add their target, ordinary files their text and character devices their device
        // number. Folders, pipes and the rest have the mode and inode alone, as opening a pipe
        // could block the test.
        if (S_ISLNK(status.st_mode))
            what += fs::read_symlink(entry.path()).string();
        else if (S_ISREG(status.st_mode))
            what += readText(entry.path());
        else if (S_ISCHR(status.st_mode))
            what += std::to_string(status.st_rdev);
    }
    return contents;
}

// A character device that nothing can lose: as root, a null device of the
// test's own in `folder`; otherwise the system's, which a process that
// cannot write /dev cannot replace. Empty when neither is safe.
fs::path harmlessDevice(const fs::path &folder)
{
    const fs::path own = folder / "null.csv";
    // Making a device needs a privilege that even root may lack, for instance in a container. Root
    // then gets the empty path below, never the system's device.
    if (::geteuid() == 0 && ::mknod(own.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        return own;
    if (::geteuid() != 0 && ::access("/dev", W_OK) != 0)
        return "/dev/null";
    return {};
}

// `reason` and `written` together choose the outcome: a reason means a refusal, a path without a
// reason means a file is written, and neither means the CSV goes to standard output.
struct ExportOutputCase
{
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char *name;
    // Makes what `-o` names in `folder`, beside the table a.bin and the
    // original o.bin, and returns the argument; empty when this system
    // cannot make it.
    std::string (*make)(const fs::path &folder);
    // Given to both runs of the test, the one to standard output and the one with -o.
    std::vector<std::string> more; // further options
    // The refusal's reason; empty when the CSV is written.
    std::string reason;
    // Where a written CSV lands, in `folder`; empty: on standard output.
    std::string written;
};

// googletest finds this by the type of its argument, so it has to stay in the namespace of
// ExportOutputCase. Without it, a failure would print the case as raw bytes.
void PrintTo(const ExportOutputCase &c, std::ostream *out)
{
    *out << c.name;
}

// Has to stand before the table below: both are set up when the program starts, in the order of
// the file, and the table copies this string.
const std::string ReadsIt = "it is a table this export reads";

// The cases to be refused come first, apart from the one whose hard link may be broken. The
// functions are stored as plain pointers, so the lambdas cannot capture anything.
const ExportOutputCase ExportOutputCases[] = {
    {"TheTableItself", [](const fs::path &) { return std::string("a.bin"); }, {}, ReadsIt, ""},
    {"TheTableSpelledAnotherWay", [](const fs::path &) { return std::string("./real/../a.bin"); }, {}, ReadsIt, ""},
    {"ALinkToTheTable",
     [](const fs::path &folder) {
         fs::create_symlink("a.bin", folder / "link.bin");
         return std::string("link.bin");
     },
     {}, ReadsIt, ""},
    {"AnotherNameOfTheTable",
     [](const fs::path &folder) {
         // The option --break-hard-links is given here to lift the refusal for hard links, so that
         // what is left to refuse is writing over a table being read.
         fs::create_hard_link(folder / "a.bin", folder / "other.bin");
         return std::string("other.bin");
     },
     {"--break-hard-links"}, ReadsIt, ""},
    {"TheOriginal", [](const fs::path &) { return std::string("o.bin"); }, {"--since", "o.bin"}, ReadsIt, ""},
    {"ANamedPipe",
     [](const fs::path &folder) {
         return ::mkfifo((folder / "pipe.csv").c_str(), 0600) == 0 ? std::string("pipe.csv") : std::string();
     },
     {}, "it is a named pipe, not a file", ""},
    {"ADevice", [](const fs::path &folder) { return harmlessDevice(folder).string(); }, {},
     "it is a device, not a file", ""},
    {"ALinkToADevice",
     [](const fs::path &folder) {
         const fs::path device = harmlessDevice(folder);
         if (device.empty())
             return std::string();
         // Covers the type of the file behind the link: the link itself is harmless, but writing
         // through it would reach the device.
         fs::create_symlink(device, folder / "device.csv");
         return std::string("device.csv");
     },
     {}, "it is a device, not a file", ""},
    {"AFolder",
     [](const fs::path &folder) {
         fs::create_directory(folder / "out.csv");
         return std::string("out.csv");
     },
     {}, "it is a folder, not a file", ""},
    {"AReadOnlyFile",
     [](const fs::path &folder) {
         writeFile(folder / "out.csv", Bytes{'o', 'l', 'd'});
         fs::permissions(folder / "out.csv", fs::perms::owner_read | fs::perms::group_read);
         return std::string("out.csv");
     },
     {}, "the file is read-only", ""},
    {"AFileWithAnotherName",
     [](const fs::path &folder) {
         writeFile(folder / "out.csv", Bytes{'o', 'l', 'd'});
         // Two names on one file make "1 other name", so this case also fixes the singular form of
         // the message.
         fs::create_hard_link(folder / "out.csv", folder / "kept.csv");
         return std::string("out.csv");
     },
     {},
     "the file has 1 other name (hard links), which would keep the old table; --break-hard-links replaces this "
     "name only",
     ""},
    {"AFileWithAnotherNameToBeBroken",
     [](const fs::path &folder) {
         writeFile(folder / "out.csv", Bytes{'o', 'l', 'd'});
         // The same files as in the case before, now with the option. kept.csv must hold the old
         // bytes afterwards, which the comparison of the folder checks.
         fs::create_hard_link(folder / "out.csv", folder / "kept.csv");
         return std::string("out.csv");
     },
     {"--break-hard-links"}, "", "out.csv"},
    {"ALinkWrittenThrough",
     [](const fs::path &folder) {
         // The folder `real` already exists, as the test makes it before it calls `make`.
         // `written` names the file behind the link, not the link.
         writeFile(folder / "real/out.csv", Bytes{'o', 'l', 'd'});
         fs::create_symlink("real/out.csv", folder / "link.csv");
         return std::string("link.csv");
     },
     {}, "", "real/out.csv"},
    {"AnOldFile",
     [](const fs::path &folder) {
         writeFile(folder / "out.csv", Bytes{'o', 'l', 'd'});
         return std::string("out.csv");
     },
     {}, "", "out.csv"},
    {"ANewFile", [](const fs::path &) { return std::string("new.csv"); }, {}, "", "new.csv"},
    {"StandardOutput", [](const fs::path &) { return std::string("-"); }, {}, "", ""},
};

class CliExportOutput : public ::testing::TestWithParam<ExportOutputCase>
{
};

// Exports the same table twice, first to standard output and then with -o, so the first run
// supplies the CSV that the second must deliver.
TEST_P(CliExportOutput, IsReplacedByTheRulesOfEveryWrite)
{
    const ExportOutputCase &c = GetParam();
    TempDir dir;
    // Made before `make` is called, because two of the cases go through it: "./real/../a.bin" and
    // "real/out.csv".
    fs::create_directory(dir.path() / "real");
    writeFile(dir.path() / "a.bin", table());
    writeFile(dir.path() / "o.bin", table());
    const std::string output = c.make(dir.path());
    if (output.empty())
        GTEST_SKIP() << "this system cannot make it safely";
    std::vector<std::string> command{"export", "a.bin"};
    command.insert(command.end(), c.more.begin(), c.more.end());
    const std::string csv = CliProcess::run(command, dir.path()).out;
    // An empty CSV would let the comparisons below pass without showing anything.
    ASSERT_FALSE(csv.empty());
    command.insert(command.end(), {"-o", output});
    // Taken after the first export and after `make`, so that a difference can come only from the
    // run with -o. It is not const because the written file is taken out of it later.
    auto before = contentsOf(dir.path());

    const auto run = CliProcess::run(command, dir.path());
    if (!c.reason.empty()) {
        EXPECT_EQ(run.exitCode, ExitFailure);
        EXPECT_EQ(run.errors, "quillmoor-cli: " + output + ": " + c.reason + "\nquillmoor-cli: no file was changed\n");
        EXPECT_EQ(run.out, "");
        // Shows more than that the output is untouched: the tables, the links and the other names
        // must be as before, with no temporary file added.
        EXPECT_EQ(contentsOf(dir.path()), before);
        return;
    }
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    // With a file to write, standard output stays silent; with "-" it carries the same CSV as a
    // run without -o.
    EXPECT_EQ(run.out, c.written.empty() ? csv : "");
    auto after = contentsOf(dir.path());
    if (!c.written.empty()) {
        EXPECT_EQ(readText(dir.path() / c.written), csv);
        // The written file is meant to differ, so it is dropped from both sides. For a new file
        // the second erase finds nothing, which does no harm.
        after.erase(c.written);
        before.erase(c.written);
    }
    // Everything else as it was: a link still the same link, the other
    // name still the old file, no temporary file left, no file "-".
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(Outputs, CliExportOutput, ::testing::ValuesIn(ExportOutputCases),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- Messages and usage ---------------------------------------------------------------

TEST_F(CliFiles, NamesAndCellsAreShownWithControlBytesEscaped)
{
    writeFile(path("a.bin"), table());
    writeFile(path("p.csv"), Bytes{'i', 'd', '\n', '\x1B', '[', '2', 'J', '\n'});

    const auto missing = run(setCommand({"\x1B]0;title\x07.bin"}));
    // Windows takes no control characters in a name at all.
    const std::string reason = CliProcess::windowsProgram() ? "Invalid name" : missingFileReason(false);
    // Each control byte becomes \x and two hexadecimal digits, while the printable rest stays.
    // Sent raw, this name would set the title of many terminals.
    EXPECT_EQ(missing.errors, "quillmoor-cli: \\x1B]0;title\\x07.bin: cannot read the input file: " + reason
                                  + "\nquillmoor-cli: no file was changed\n");
    const auto badCell = run({"apply", "p.csv", "a.bin"});
    EXPECT_EQ(badCell.errors, "p.csv:2: id \"\\x1B[2J\" is not a whole number\nquillmoor-cli: no file was changed\n");
}

TEST_F(CliFiles, AnUnreadableInputChangesNoFileAndSaysSo)
{
    writeFile(path("a.bin"), table());
    // The missing file is in turn the patch, the table and the original. In the second command
    // a.bin is the output, so it would be lost if the output were opened before the input is read.
    for (const std::vector<std::string> &command : {std::vector<std::string>{"apply", "missing.csv", "a.bin"},
                                                    {"export", "missing.csv", "-o", "a.bin"},
                                                    {"export", "a.bin", "--since", "missing.csv", "-o", "out.csv"}}) {
        SCOPED_TRACE(command.front());
        // `this->` is needed because the new variable hides the fixture's method of the same name.
        const auto run = this->run(command);
        EXPECT_EQ(run.exitCode, ExitFailure);
        EXPECT_EQ(run.errors, "quillmoor-cli: missing.csv: cannot read the input file: "
                                  + missingFileReason(CliProcess::windowsProgram())
                                  + "\nquillmoor-cli: no file was changed\n");
        EXPECT_EQ(readFile(path("a.bin")), table());
        EXPECT_EQ(folderEntries(dir.path()), (std::set<std::string>{"a.bin"}));
    }
}

// A file that cannot be made is told in the system's words: Windows' own
// on Windows, where the C library keeps them beside its errno.
TEST_F(CliFiles, AnOutputThatCannotBeMadeSaysWhyInTheSystemsWords)
{
    writeFile(path("a.bin"), table());
    const auto run = this->run({"export", "a.bin", "-o", "none/out.csv"});
    EXPECT_EQ(run.exitCode, ExitFailure);
    // The folder "none" does not exist, and the tool reports that instead of making it.
    const std::string reason = CliProcess::windowsProgram() ? "Path not found" : missingFileReason(false);
    EXPECT_EQ(run.errors, "quillmoor-cli: none/out.csv: cannot write the output file: " + reason
                              + "\nquillmoor-cli: no file was changed\n");
    EXPECT_EQ(folderEntries(dir.path()), (std::set<std::string>{"a.bin"}));
}

TEST(CliUsageMistakes, AnUnknownCommandNamesTheNearestAndAnEmptyValueIsNoValue)
{
    TempDir dir;
    writeFile(dir.path() / "a.bin", table());
    // The first four are near a command or begin like one, "exp" for export. "frobnicate" is near
    // none, so the whole list is given instead of a guess. The last two pass an empty value, which
    // is refused and not read as a missing option.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"shwo", "a.bin"}, "quillmoor-cli: unknown command \"shwo\"; did you mean \"show\"?\n"},
        {{"aply", "p.csv", "a.bin"}, "quillmoor-cli: unknown command \"aply\"; did you mean \"apply\"?\n"},
        {{"exp", "a.bin"}, "quillmoor-cli: unknown command \"exp\"; did you mean \"export\"?\n"},
        {{"sond", "add"}, "quillmoor-cli: unknown command \"sond\"; did you mean \"sound\"?\n"},
        {{"frobnicate"},
         "quillmoor-cli: unknown command \"frobnicate\"; the commands are show, export, apply, set, diff, merge and sound\n"},
        {{"set", "a.bin", "--id", "21", "--first", ""},
         "quillmoor-cli: --first: the value is empty (see quillmoor-cli --help)\n"},
        {{"export", "a.bin", "--output", ""}, "quillmoor-cli: --output: the value is empty (see quillmoor-cli --help)\n"},
    };
    for (const auto &[arguments, message] : cases) {
        SCOPED_TRACE(message);
        const auto run = CliProcess::run(arguments, dir.path());
        // A mistake in the command line has an exit code other than that of a failed run, and the
        // whole message is compared, so no line about unchanged files may follow.
        EXPECT_EQ(run.exitCode, ExitUsage);
        EXPECT_EQ(run.errors, message);
        EXPECT_EQ(readFile(dir.path() / "a.bin"), table());
    }
}

} // namespace

} // namespace quillmoor::cli::test
