// quillmoor-cli as a user runs it: every subcommand on each form of table
// file, the all-or-nothing rule, exit codes and messages.
#include "CliProcess.h"
#include "TableFixtures.h"

#include "CompressedFixtures.h"
#include "SmallDisk.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <sys/stat.h>

namespace quillmoor::cli::test {

namespace {

namespace fs = std::filesystem;
using zlibtool::test::folderEntries;
using zlibtool::test::missingFileReason;
using zlibtool::test::readFile;
using zlibtool::test::readText;
using zlibtool::test::TempDir;
using zlibtool::test::writeFile;

// The tests build table files from Row lists in a temporary folder, run the program with that
// folder as the second argument, and compare the exit code, both output texts and the files left
// behind. tableBytes and inForm make the input, while expandedFrom and rowsOf take a written file
// apart again, so a result is judged by its rows and its packing separately. CliForms repeats its
// tests over three file forms, Cli mostly works on containers, and CliRefuses feeds in broken
// files. BaseRows, BaseCsv, Patch and PatchedRows belong together: a change to one means a change
// to the others and to the expected texts.
constexpr std::array<std::uint8_t, 5> Magic{0x57, 0x45, 0x53, 0x59, 0x53};
// The top two bits of a zlib stream's second byte tell the level class, 0 to 3. Level 6 writes
// 0x9C there, giving 0x9C >> 6 = 2; the best level writes 0xDA, giving 3. The fixtures are packed
// at the default level, so a 3 shows that the program packed the stream itself.
constexpr int FlagLevelShift = 6;
constexpr int BestCompressionLevelFlag = 3;

// ID 5 twice, and a record whose other sounds differ from its first sound.
const std::vector<Row> BaseRows = {
    {21, 0, 100, 200, 100, 1},
    {5, 0, 300, 400, 300, 2},
    {9, 1, 500, 600, 777, 3},
    {5, 1, 301, 401, 301, 4},
};

// The team is not a field of Row: the program derives it from the ID, so both records with ID 5
// say ENGLAND. Lines end in CR LF, and the carried fields have no column.
const std::string BaseCsv = "id,team,status,first_sound,second_name_sound,other_sounds_id\r\n"
                            "21,AUSTRIA,0,100,200,100\r\n"
                            "5,ENGLAND,0,300,400,300\r\n"
                            "9,BELGIUM,1,500,600,777\r\n"
                            "5,ENGLAND,1,301,401,301\r\n";

// The same patch on every form: ID 5's first sound (both records), and a
// new ID.
const std::string Patch = "id;first_sound;status\n5;900;\n3600;42;club\n";
// A new first sound is also written to the other sounds, so record 4 goes from 301/301 to 900/900.
// The empty status cell in the row for ID 5 leaves the statuses 0 and 1 as they were. ID 3600 is
// appended with "club" read as 1, its second sound 0 for want of a column, and its carried fields
// 0.
const std::vector<Row> PatchedRows = {
    {21, 0, 100, 200, 100, 1},
    {5, 0, 900, 400, 900, 2},
    {9, 1, 500, 600, 777, 3},
    {5, 1, 900, 401, 900, 4},
    {3600, 1, 42, 0, 42, 0},
};

// Container is a 16-byte header before a zlib stream, Stream is that kind of stream alone, and
// Expanded is the table's plain bytes.
enum class Form { Container, Stream, Expanded };

struct FormCase
{
    // Also becomes the suffix of the test's name, so it must be unique and made of characters
    // GoogleTest accepts there.
    const char *name;
    Form form;
};

const FormCase FormCases[] = {{"Container", Form::Container}, {"BareStream", Form::Stream}, {"Expanded", Form::Expanded}};

// GoogleTest finds this by argument-dependent lookup and prints the name in its messages; without
// it the parameter would be shown as raw bytes.
void PrintTo(const FormCase &entry, std::ostream *out)
{
    *out << entry.name;
}

Bytes inForm(const Bytes &plain, Form form)
{
    switch (form) {
    // These flags differ from the program's own, so a container rebuilt with fresh flags would
    // fail the check in expandedFrom.
    case Form::Container: return containerWithFlags(plain, KeptFlags);
    case Form::Stream: return zlibtool::test::zlibStream(plain, 6);
    case Form::Expanded: return plain;
    }
    // Reached only with a value outside the enumerators; it gives every path a return value.
    return {};
}

// The expanded table in a file written by the program, checking that the
// form is the one given: a container with the flags and true lengths, or a
// stream, both at the best level.
Bytes expandedFrom(const Bytes &bytes, Form form)
{
    // Plain bytes have no header or level to check, so the table is compared as it stands.
    if (form == Form::Expanded)
        return bytes;
    Bytes stream = bytes;
    if (form == Form::Container) {
        EXPECT_GE(bytes.size(), ContainerHeaderSize);
        EXPECT_TRUE(std::equal(KeptFlags.begin(), KeptFlags.end(), bytes.begin()));
        // The header is laid out as three flag bytes, these five bytes at offsets 3 to 7, then two
        // little-endian 32-bit lengths at 8 and 12, which makes 16 bytes.
        EXPECT_TRUE(std::equal(Magic.begin(), Magic.end(), bytes.begin() + 3));
        stream.erase(stream.begin(), stream.begin() + ContainerHeaderSize);
        const Bytes plain = inflated(stream);
        // The length at 8 counts the packed stream without the header, which is why the header is
        // erased first; the length at 12 counts the expanded table.
        EXPECT_EQ(zlibtool::test::getUInt32LE(bytes, 8), stream.size());
        EXPECT_EQ(zlibtool::test::getUInt32LE(bytes, 12), plain.size());
    }
    EXPECT_GE(stream.size(), 2u);
    EXPECT_EQ(stream[1] >> FlagLevelShift, BestCompressionLevelFlag);
    return inflated(stream);
}

mode_t permissionBits(const fs::path &path)
{
    struct stat status{};
    EXPECT_EQ(::stat(path.c_str(), &status), 0);
    // Masks off the file type, which shares st_mode with the permissions: a regular file's 0100604
    // becomes 0604.
    return status.st_mode & 07777;
}

// GoogleTest makes a new fixture for each test and form, so no test sees files left by another.
class CliForms : public ::testing::TestWithParam<FormCase>
{
protected:
    // Returns the full path for the test's own reads. The program is given just the name, which is
    // also how its messages are expected to call the file.
    fs::path writeTable(const std::string &name, const std::vector<Row> &rows)
    {
        const fs::path path = dir.path() / name;
        writeFile(path, inForm(tableBytes(rows), GetParam().form));
        return path;
    }

    TempDir dir;
};

// The expected text is the same for all three forms. It fixes numbers to the right and words to
// the left of their columns, records counted from 1, and the statuses 0 and 1 shown as Nationals
// and Club.
TEST_P(CliForms, ShowPrintsAnAlignedTable)
{
    writeTable("t.bin", BaseRows);
    const auto run = CliProcess::run({"show", "t.bin"}, dir.path());
    EXPECT_EQ(run.exitCode, ExitSuccess) << run.errors;
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.out, "#  ID  Team     Status     First sound  Second name  Other sounds\n"
                       "1  21  AUSTRIA  Nationals          100          200           100\n"
                       "2   5  ENGLAND  Nationals          300          400           300\n"
                       "3   9  BELGIUM  Club               500          600           777\n"
                       "4   5  ENGLAND  Club               301          401           301\n");
}

TEST_P(CliForms, ExportWritesTheCsv)
{
    writeTable("t.bin", BaseRows);
    // Without --output the CSV goes to standard output.
    const auto run = CliProcess::run({"export", "t.bin"}, dir.path());
    EXPECT_EQ(run.exitCode, ExitSuccess) << run.errors;
    EXPECT_EQ(run.out, BaseCsv);
}

TEST_P(CliForms, ApplyWritesEachFileBackInItsFormAndMode)
{
    const fs::path table = writeTable("t.bin", BaseRows);
    // A mode that a newly created file would hardly get by itself: with a umask of 022 it would be
    // 0644. Finding 0604 afterwards means the mode was carried over to the replacement.
    fs::permissions(table, fs::perms(0604));
    writeFile(dir.path() / "p.csv", Bytes(Patch.begin(), Patch.end()));
    // Taken after the patch is written, so that the comparison at the end shows any temporary file
    // the program leaves beside the table.
    const auto before = folderEntries(dir.path());

    const auto run = CliProcess::run({"apply", "p.csv", "t.bin"}, dir.path());
    EXPECT_EQ(run.exitCode, ExitSuccess) << run.errors;
    EXPECT_EQ(run.errors, "");
    // Counts records, not fields: both records with ID 5 change in two fields each, and that makes
    // 2.
    EXPECT_EQ(run.out, "t.bin: 2 records changed, 1 added\n");
    EXPECT_EQ(rowsOf(expandedFrom(readFile(table), GetParam().form)), PatchedRows);
    EXPECT_EQ(permissionBits(table), 0604u);
    EXPECT_EQ(folderEntries(dir.path()), before);
}

// What is compared is the expanded table, so a packed file and its plain bytes are equal. No
// difference means exit code 0 and no output, whereas a difference gives ExitFailure.
TEST_P(CliForms, DiffFindsNoDifferenceToAnotherForm)
{
    writeTable("t.bin", BaseRows);
    writeFile(dir.path() / "plain", tableBytes(BaseRows));
    const auto run = CliProcess::run({"diff", "t.bin", "plain"}, dir.path());
    EXPECT_EQ(run.exitCode, ExitSuccess) << run.errors;
    EXPECT_EQ(run.out, "");
}

// Names the tests by form, ending in /Container for example, instead of by a bare index.
INSTANTIATE_TEST_SUITE_P(Forms, CliForms, ::testing::ValuesIn(FormCases),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- One form is enough for the rest -------------------------------------------

class Cli : public ::testing::Test
{
protected:
    fs::path writeTable(const std::string &name, const std::vector<Row> &rows)
    {
        const fs::path path = dir.path() / name;
        writeFile(path, containerWithFlags(tableBytes(rows), KeptFlags));
        return path;
    }
    void writeText(const std::string &name, const std::string &text)
    {
        writeFile(dir.path() / name, Bytes(text.begin(), text.end()));
    }
    // Fit only for containers the program has rewritten: expandedFrom insists on the best level,
    // and a file fresh from writeTable is packed at the default one. Untouched files are therefore
    // compared byte by byte instead.
    std::vector<Row> rowsIn(const std::string &name)
    {
        return rowsOf(expandedFrom(readFile(dir.path() / name), Form::Container));
    }

    TempDir dir;
};

TEST_F(Cli, DryRunPrintsEveryChangeAndWritesNothing)
{
    writeTable("a.bin", BaseRows);
    const Bytes before = readFile(dir.path() / "a.bin");
    writeText("p.csv", Patch);

    const auto run = CliProcess::run({"apply", "--dry-run", "p.csv", "a.bin"}, dir.path());
    EXPECT_EQ(run.exitCode, ExitSuccess) << run.errors;
    // One line for each changed field, in record order, with the other sounds following the first
    // sound. The added record gets number 5, the next after the four present, and is described
    // whole because it has no old values.
    EXPECT_EQ(run.out, "a.bin: record 2 (ID 5): first_sound 300 -> 900\n"
                       "a.bin: record 2 (ID 5): other_sounds_id 300 -> 900\n"
                       "a.bin: record 4 (ID 5): first_sound 301 -> 900\n"
                       "a.bin: record 4 (ID 5): other_sounds_id 301 -> 900\n"
                       "a.bin: record 5 (ID 3600): added with status 1, first_sound 42, second_name_sound 0, "
                       "other_sounds_id 42\n"
                       "a.bin: 2 records changed, 1 added (dry run)\n");
    // Compares raw bytes, so even repacking the same rows would show.
    EXPECT_EQ(readFile(dir.path() / "a.bin"), before);
}

// One patch has three outcomes here: a.bin has ID 5 twice and both records change, b.bin lacks it
// and gains a record, and c.bin already holds the patch's values. The last must not be rewritten
// at all, since packing it again at the best level would change its bytes.
TEST_F(Cli, ApplyChangesEveryFileAndLeavesAnUnchangedOneAlone)
{
    writeTable("a.bin", BaseRows);
    writeTable("b.bin", {{7, 0, 1, 2, 1, 0}});
    writeTable("c.bin", {{5, 0, 900, 400, 900, 0}});
    const Bytes unchanged = readFile(dir.path() / "c.bin");
    writeText("p.csv", "id,first_sound\n5,900\n");

    const auto run = CliProcess::run({"apply", "p.csv", "a.bin", "b.bin", "c.bin"}, dir.path());
    EXPECT_EQ(run.exitCode, ExitSuccess) << run.errors;
    EXPECT_EQ(run.out, "a.bin: 2 records changed, 0 added\n"
                       "b.bin: 0 records changed, 1 added\n"
                       "c.bin: 0 records changed, 0 added\n");
    // The patch has no status or second sound column, so the added record takes 0 for both, and
    // 900 for the first and other sounds.
    EXPECT_EQ(rowsIn("b.bin"), (std::vector<Row>{{7, 0, 1, 2, 1, 0}, {5, 0, 900, 0, 900, 0}}));
    EXPECT_EQ(readFile(dir.path() / "c.bin"), unchanged);
}

TEST_F(Cli, ABadRowChangesNoFile)
{
    writeTable("a.bin", BaseRows);
    writeTable("b.bin", BaseRows);
    const Bytes before = readFile(dir.path() / "a.bin");
    writeText("p.csv", "id,first_sound\n5,900\n\n21,70000\n");

    const auto run = CliProcess::run({"apply", "p.csv", "a.bin", "b.bin"}, dir.path());
    EXPECT_EQ(run.exitCode, ExitFailure);
    EXPECT_EQ(run.errors, "p.csv:4: first_sound \"70000\" is not a 16-bit integer\n"
                          "quillmoor-cli: no file was changed\n");
    // No summary is printed for files that would have changed.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(readFile(dir.path() / "a.bin"), before);
    EXPECT_EQ(readFile(dir.path() / "b.bin"), before);
}

// The good files stand before and after the two bad ones, so a program that wrote each file as
// soon as it was read would be caught with a.bin changed.
TEST_F(Cli, AnUnreadableFileAmongSeveralChangesNoFile)
{
    writeTable("a.bin", BaseRows);
    writeTable("c.bin", BaseRows);
    const Bytes before = readFile(dir.path() / "a.bin");
    Bytes cut = before;
    // Half the container keeps the header but stops within the stream, which gives an early end
    // rather than an unknown format.
    cut.resize(cut.size() / 2);
    writeFile(dir.path() / "b.bin", cut);
    writeText("p.csv", Patch);

    // apply takes its patch before the files and set takes its options after them, yet both must
    // give the same messages.
    for (const std::vector<std::string> &command :
         {std::vector<std::string>{"apply", "p.csv", "a.bin", "b.bin", "missing.bin", "c.bin"},
          std::vector<std::string>{"set", "a.bin", "b.bin", "missing.bin", "c.bin", "--id", "5", "--first", "1"}}) {
        SCOPED_TRACE(command.front());
        const auto run = CliProcess::run(command, dir.path());
        EXPECT_EQ(run.exitCode, ExitFailure);
        // Both bad files are reported, in the order given, so reading goes on after the first
        // failure. The wording for the missing file depends on the platform the program was built
        // for.
        EXPECT_EQ(run.errors, "quillmoor-cli: b.bin: the zlib stream ends early\n"
                                  "quillmoor-cli: missing.bin: cannot read the input file: "
                                  + missingFileReason(CliProcess::windowsProgram())
                                  + "\nquillmoor-cli: no file was changed\n");
        EXPECT_EQ(readFile(dir.path() / "a.bin"), before);
        EXPECT_EQ(readFile(dir.path() / "c.bin"), before);
    }
}

// Here the failure comes while files are being replaced, after reading and checking have
// succeeded. Each file is replaced as a whole, but the set is not rolled back, so the message must
// tell the user where it stopped.
TEST_F(Cli, AFailedReplacementSaysWhichFilesWereReplaced)
{
    zlibtool::test::SmallDisk disk(64);
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a small file system needs root";
    writeTable("a.bin", BaseRows);
    writeFile(disk.path() / "b.bin", containerWithFlags(tableBytes(BaseRows), KeptFlags));
    writeTable("c.bin", BaseRows);
    // Must come after b.bin is written, as it takes up the remaining room; the new b.bin then has
    // nowhere to go.
    disk.fill();
    const Bytes before = readFile(dir.path() / "c.bin");
    const Bytes aBefore = readFile(dir.path() / "a.bin");
    const std::string b = (disk.path() / "b.bin").string();

    // b.bin is given by its full path because it lies on another disk, and the messages repeat the
    // path as given. The -1 also checks that a negative number is taken as an option's value and
    // not as an option.
    const auto run = CliProcess::run({"set", "a.bin", b, "c.bin", "--id", "21", "--second", "-1"}, dir.path());
    EXPECT_EQ(run.exitCode, ExitFailure);
    if (CliProcess::windowsProgram()) {
        // Windows tells the room each disk has: the full one is foreseen.
        EXPECT_EQ(run.errors, "quillmoor-cli: " + b + ": there is not enough free space on its disk\n"
                              "quillmoor-cli: no file was changed\n");
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(readFile(dir.path() / "a.bin"), aBefore);
        EXPECT_EQ(readFile(dir.path() / "c.bin"), before);
        // Just the table and the filler remain, so no partly written file is left on the full
        // disk.
        EXPECT_EQ(folderEntries(disk.path()), (std::set<std::string>{"b.bin", "filler"}));
        return;
    }
    // Files are replaced in the order given and the first failure ends the run: a.bin is done,
    // b.bin failed and c.bin was never tried, so the last two are listed together as not replaced.
    EXPECT_EQ(run.errors, "quillmoor-cli: " + b + ": cannot write the output file: No space left on device\n"
                          "quillmoor-cli: replaced: a.bin; not replaced: " + b + ", c.bin\n");
    // The summary covers a.bin alone, the one file that was really replaced.
    EXPECT_EQ(run.out, "a.bin: 1 record changed, 0 added\n");
    EXPECT_EQ(rowsIn("a.bin").front(), (Row{21, 0, 100, -1, 100, 1}));
    EXPECT_EQ(readFile(dir.path() / "c.bin"), before);
    EXPECT_EQ(folderEntries(disk.path()), (std::set<std::string>{"b.bin", "filler"}));
}

TEST_F(Cli, SetIsAOneRowPatch)
{
    writeTable("a.bin", BaseRows);
    // An expanded file beside a container shows that each is written back in its own form within
    // one run.
    writeFile(dir.path() / "b.unzlib", tableBytes(BaseRows));

    const auto run = CliProcess::run({"set", "a.bin", "b.unzlib", "--id", "9", "--status", "Nationals", "--first", "12"},
                                     dir.path());
    EXPECT_EQ(run.exitCode, ExitSuccess) << run.errors;
    EXPECT_EQ(run.out, "a.bin: 1 record changed, 0 added\nb.unzlib: 1 record changed, 0 added\n");
    std::vector<Row> expected = BaseRows;
    // --status Nationals gives 0, and --first 12 also replaces the other sounds, which were 777
    // and not equal to the old first sound. The second sound stays 600 because --second is absent,
    // and the carried 3 is kept.
    expected[2] = {9, 0, 12, 600, 12, 3};
    EXPECT_EQ(rowsIn("a.bin"), expected);
    EXPECT_EQ(rowsOf(readFile(dir.path() / "b.unzlib")), expected);
}

// The limits are those of a patch cell, but the value comes from the command line, so the exit
// code is ExitUsage, where the bad row in a patch file gives ExitFailure.
TEST_F(Cli, SetRefusesAValueACellWouldRefuse)
{
    writeTable("a.bin", BaseRows);
    const Bytes before = readFile(dir.path() / "a.bin");
    // Values just past what is accepted: 0 lies below the first ID, 32768 is one above the 16-bit
    // maximum, and "clubs" is one letter more than a known word.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--id", "0"}, "set: id 0 is outside 1..32767"},
        {{"--id", "5", "--first", "32768"}, "set: first_sound \"32768\" is not a 16-bit integer"},
        {{"--id", "5", "--status", "clubs"},
         "set: status \"clubs\" is neither a 16-bit integer nor national, nationals or club"},
    };
    for (const auto &[options, reason] : cases) {
        SCOPED_TRACE(reason);
        std::vector<std::string> arguments{"set", "a.bin"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const auto run = CliProcess::run(arguments, dir.path());
        EXPECT_EQ(run.exitCode, ExitUsage);
        EXPECT_EQ(run.errors, "quillmoor-cli: " + reason + "\n");
        EXPECT_EQ(readFile(dir.path() / "a.bin"), before);
    }
}

TEST_F(Cli, ExportSinceAnOriginalIntoAFile)
{
    writeTable("original.bin", BaseRows);
    std::vector<Row> edited = BaseRows;
    // Makes record 3 count as edited although the CSV has no column for these fields, so its row
    // is exported with the same values as in the original.
    edited[2].carried = 99; // any field counts
    edited.push_back({1170, 0, 5, 6, 5, 0});
    writeTable("edited.bin", edited);
    // Longer than the new CSV, so that old text would remain at the end if the file were
    // overwritten without being cut to its new length.
    writeText("old.csv", "stale contents, longer than the new ones will be ......................................");

    const auto run = CliProcess::run({"export", "edited.bin", "--since", "original.bin", "--output", "old.csv"},
                                     dir.path());
    EXPECT_EQ(run.exitCode, ExitSuccess) << run.errors;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(readText(dir.path() / "old.csv"), "id,team,status,first_sound,second_name_sound,other_sounds_id\r\n"
                                                "9,BELGIUM,1,500,600,777\r\n"
                                                "1170,BOSNIA AND HERZEGOVINA,0,5,6,5\r\n");
}

// Works as a full round trip because ID 21 occurs once: a patch row changes every record with its
// ID, and here that is exactly the edited one. Record 1 keeps its carried 1, and the new record
// has carried 0 as added records do.
TEST_F(Cli, AnExportAppliedToTheOriginalGivesTheEditedTable)
{
    writeTable("original.bin", BaseRows);
    std::vector<Row> edited = BaseRows;
    edited[0] = {21, 1, 7, 8, 7, 1};
    edited.push_back({3600, 0, 5, 6, 5, 0});
    writeTable("edited.bin", edited);

    // Asserted, because without p.csv the apply step would tell nothing.
    ASSERT_EQ(CliProcess::run({"export", "edited.bin", "--since", "original.bin", "-o", "p.csv"}, dir.path()).exitCode,
              ExitSuccess);
    const auto run = CliProcess::run({"apply", "p.csv", "original.bin"}, dir.path());
    EXPECT_EQ(run.exitCode, ExitSuccess) << run.errors;
    EXPECT_EQ(rowsIn("original.bin"), edited);
}

// Records are paired by position, not by ID, since ID 5 occurs twice. The three edits give a
// changed sound, changed carried fields and a missing last record.
TEST_F(Cli, DiffListsEachDifferingField)
{
    writeTable("a.bin", BaseRows);
    std::vector<Row> other = BaseRows;
    other[1].first = 301;
    other[2].carried = 5;
    other.pop_back();
    writeTable("b.bin", other);

    const auto run = CliProcess::run({"diff", "a.bin", "b.bin"}, dir.path());
    // Shares its code with errors; the empty error text is what tells a found difference from a
    // failed run.
    EXPECT_EQ(run.exitCode, ExitFailure);
    EXPECT_EQ(run.errors, "");
    // Record 2 gets just one line, as diff reports fields as they are and does not let the other
    // sounds follow. The single carried value fills Pole2 to Pole12, which makes eleven lines for
    // record 3.
    EXPECT_EQ(run.out, "record 2 (ID 5): first_sound 300 -> 301\n"
                       "record 3 (ID 9): Pole2 3 -> 5\n"
                       "record 3 (ID 9): Pole3 3 -> 5\n"
                       "record 3 (ID 9): Pole4 3 -> 5\n"
                       "record 3 (ID 9): Pole5 3 -> 5\n"
                       "record 3 (ID 9): Pole6 3 -> 5\n"
                       "record 3 (ID 9): Pole7 3 -> 5\n"
                       "record 3 (ID 9): Pole8 3 -> 5\n"
                       "record 3 (ID 9): Pole9 3 -> 5\n"
                       "record 3 (ID 9): Pole10 3 -> 5\n"
                       "record 3 (ID 9): Pole11 3 -> 5\n"
                       "record 3 (ID 9): Pole12 3 -> 5\n"
                       "record 4 (ID 5): only in a.bin\n");
}

// ---- Refusals: the editor's and its tool's reasons -----------------------------

struct RefusalCase
{
    const char *name;
    // A function rather than ready bytes, so that an input, including the one that expands past 64
    // MiB, is built when its case runs and not while the program starts.
    Bytes (*bytes)();
    std::string reason;
};

// The offset is in the expanded file: offset 4 with 9 in place of 8 spoils the second signature
// and nothing else.
Bytes withTableField(std::size_t offset, std::uint8_t value)
{
    Bytes table = tableBytes(BaseRows);
    table[offset] = value;
    return table;
}

// Each input is broken in one place, so that one particular check answers. The last is a bare
// stream, which has no header to claim a size: the limit must be noticed during expansion, 1 MiB
// past it.
const RefusalCase RefusalCases[] = {
    {"Empty", [] { return Bytes{}; }, "the input file is empty"},
    {"NotATable", [] { return Bytes{'h', 'e', 'l', 'l', 'o'}; },
     "the input is neither a compressed container nor a zlib stream"},
    {"TruncatedTable",
     [] {
         // Cut before packing, so the container and its lengths are right and the table's own
         // check has to find the missing byte.
         Bytes table = tableBytes(BaseRows);
         table.pop_back();
         return containerWithFlags(table, KeptFlags);
     },
     "The relink table is incomplete: the file ends before its last record."},
    {"ExpandedWithABadSignature", [] { return withTableField(4, 9); },
     "This is not a relink table: its second signature is not 8."},
    {"DamagedStream",
     [] {
         Bytes bytes = containerWithFlags(tableBytes(BaseRows), KeptFlags);
         // The last byte belongs to the Adler-32 checksum that ends a zlib stream, so the data
         // still expands and the fault shows at the final comparison.
         bytes.back() ^= 0xFF;
         return bytes;
     },
     "the zlib stream is damaged"},
    {"LyingLength",
     [] {
         Bytes bytes = containerWithFlags(tableBytes(BaseRows), KeptFlags);
         // Byte 12 is the lowest of the expanded length. Even if it wrapped from 255 to 0, the
         // length would still differ from the true one.
         bytes[12] += 1;
         return bytes;
     },
     "the expanded length differs from the header"},
    {"ClaimAboveTheLimit",
     [] {
         Bytes bytes = containerWithFlags(tableBytes(BaseRows), KeptFlags);
         // Byte 15 is the highest of the expanded length, so 0x10 claims at least 0x10000000
         // bytes, or 256 MiB.
         bytes[15] = 0x10;
         return bytes;
     },
     "the header claims an expanded size above the 64 MiB limit"},
    {"ExpansionPastTheLimit",
     [] { return zlibtool::test::zerosStream(zlibtool::test::ExpandLimit + 1024 * 1024); },
     "the expanded data exceeds the 64 MiB limit"},
};

void PrintTo(const RefusalCase &entry, std::ostream *out)
{
    *out << entry.name;
}

class CliRefuses : public ::testing::TestWithParam<RefusalCase>
{
};

TEST_P(CliRefuses, WithTheEditorsReasonOnEverySubcommand)
{
    TempDir dir;
    writeFile(dir.path() / "bad.bin", GetParam().bytes());
    writeFile(dir.path() / "good.bin", tableBytes(BaseRows));
    writeFile(dir.path() / "p.csv", Bytes(Patch.begin(), Patch.end()));
    const auto before = folderEntries(dir.path());
    const std::string message = "quillmoor-cli: bad.bin: " + GetParam().reason + "\n";

    // diff gets the good table first, so its message must name the second file; the same reason is
    // expected from each command.
    for (const std::vector<std::string> &command :
         {std::vector<std::string>{"show", "bad.bin"}, {"export", "bad.bin"}, {"diff", "good.bin", "bad.bin"},
          {"apply", "p.csv", "bad.bin"}}) {
        SCOPED_TRACE(command.front());
        const auto run = CliProcess::run(command, dir.path());
        EXPECT_EQ(run.exitCode, ExitFailure);
        // Compares the first line alone, since a command such as apply adds that no file was
        // changed. With no line break at all, npos + 1 wraps to 0 and the empty text fails the
        // comparison.
        EXPECT_EQ(run.errors.substr(0, run.errors.find('\n') + 1), message);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(folderEntries(dir.path()), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, CliRefuses, ::testing::ValuesIn(RefusalCases),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- Usage -----------------------------------------------------------------------

TEST(CliUsage, ErrorsExitTwoHelpAndVersionZero)
{
    TempDir dir;
    // None of the named files exist in the empty folder, yet the answer is ExitUsage and not a
    // reading failure: the arguments are judged before any file is opened.
    const std::vector<std::vector<std::string>> usageErrors = {
        {}, {"frobnicate"}, {"show"}, {"show", "a", "b"}, {"apply", "p.csv"}, {"set", "a.bin"},
        {"diff", "a.bin"}, {"export", "a.bin", "--bogus"},
    };
    for (const auto &arguments : usageErrors) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const auto run = CliProcess::run(arguments, dir.path());
        EXPECT_EQ(run.exitCode, ExitUsage);
        EXPECT_TRUE(run.errors.starts_with("quillmoor-cli: ")) << run.errors;
        // Exactly one line, so a usage error does not print the whole help.
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1);
    }

    // The names become std::string here so that they can be joined to the program's name below.
    for (const std::string subcommand : {"show", "export", "apply", "set", "diff"}) {
        SCOPED_TRACE(subcommand);
        const auto run = CliProcess::run({subcommand, "--help"}, dir.path());
        EXPECT_EQ(run.exitCode, ExitSuccess);
        EXPECT_NE(run.out.find("quillmoor-cli " + subcommand), std::string::npos) << run.out;
    }
    const auto help = CliProcess::run({"--help"}, dir.path());
    EXPECT_EQ(help.exitCode, ExitSuccess);
    for (const char *subcommand : {"show", "export", "apply", "set", "diff"})
        EXPECT_NE(help.out.find(subcommand), std::string::npos);

    const auto version = CliProcess::run({"--version"}, dir.path());
    EXPECT_EQ(version.exitCode, ExitSuccess);
    // Starting from a std::string makes the + signs join text, as two literals cannot be added.
    EXPECT_EQ(version.out, std::string("quillmoor-cli ") + QUILLMOOR_VERSION + "\n");
}

} // namespace

} // namespace quillmoor::cli::test
