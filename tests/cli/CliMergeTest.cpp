// quillmoor-cli merge on files: mods of each form and patches merged over a
// base, conflicts settled by rule or left (exit 3, nothing written), the
// report, and bad input refused with nothing written.
#include "CliProcess.h"
#include "TableFixtures.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quillmoor::cli::test {

namespace {

namespace fs = std::filesystem;
using zlibtool::test::folderEntries;
using zlibtool::test::readFile;
using zlibtool::test::readText;
using zlibtool::test::TempDir;
using zlibtool::test::writeFile;

// Runs the built merge command as a child process in a temporary folder and compares its exit
// code, its messages and the files it leaves. The row tables below are the material: the fixture
// writes them as containers, bare tables or CSV patches, the program merges them, and the output
// is unpacked into rows again. Tests that expect nothing written list the folder before and after
// the run, so their inputs must be in place before the first listing. Messages are compared word
// for word, so a new wording in the program has to be repeated here.
const std::vector<Row> BaseRows = {
    {21, 0, 100, 200, 100, 1},
    {5, 0, 300, 400, 300, 2},
    {9, 1, 500, 600, 777, 3},
};

// A league pack changes ID 21's first sound, a national pack ID 9's second
// name, and a fan's patch drops nothing but adds ID 3600 and fixes ID 5.
const std::vector<Row> LeagueRows = {{21, 0, 150, 200, 150, 1}, {5, 0, 300, 400, 300, 2}, {9, 1, 500, 600, 777, 3}};
const std::vector<Row> NationalRows = {{21, 0, 100, 200, 100, 1}, {5, 0, 300, 400, 300, 2}, {9, 1, 500, 650, 777, 3}};
// A patch leaves the records it does not name as they are, so IDs 21 and 9 are untouched by it.
// Its lines end in CR LF, while other patches in these tests end in LF.
const std::string FanPatch = "id,first_sound\r\n5,333\r\n3600,42\r\n";
// The third, fourth and fifth values are what the reports call first_sound, second_name_sound and
// other_sounds_id. The patch names first_sound alone, yet ID 5 ends with 333 twice: its fifth
// value was 300 like its third, and follows it. ID 3600 likewise gets 42 in both and 0 in the
// rest.
const std::vector<Row> MergedRows = {
    {21, 0, 150, 200, 150, 1}, {5, 0, 333, 400, 333, 2}, {9, 1, 500, 650, 777, 3}, {3600, 0, 42, 0, 42, 0}};

// Two packs at odds on ID 21's first sound, and one dropping ID 9.
const std::vector<Row> OtherLeagueRows = {{21, 0, 160, 200, 160, 1}, {5, 0, 300, 400, 300, 2}, {9, 1, 500, 600, 777, 3}};
// A table drops a record by leaving it out, here ID 9. NationalRows changes the same record, and
// that makes the conflict.
const std::vector<Row> DroppingRows = {{21, 0, 100, 200, 100, 1}, {5, 0, 300, 400, 300, 2}};

// gtest builds a new fixture for each test, so no file carries over from one to the next. The
// helpers take names relative to the fixture's folder, which is also the program's work folder:
// "base.bin" is the same file in a helper call and on the command line.
class CliMerge : public ::testing::Test
{
protected:
    fs::path path(const std::string &name) const { return dir.path() / name; }
    void writeContainer(const std::string &name, const std::vector<Row> &rows)
    {
        // The container gets KeptFlags so that containerRows can look for the same bytes in the
        // output.
        writeFile(path(name), containerWithFlags(tableBytes(rows), KeptFlags));
    }
    void writeText(const std::string &name, const std::string &text)
    {
        writeFile(path(name), Bytes(text.begin(), text.end()));
    }
    // Undoes writeContainer: checks the flags, cuts the header off, inflates the rest and reads
    // the rows. A wrong flag marks the test as failed but does not stop it, so the rows are still
    // compared.
    std::vector<Row> containerRows(const std::string &name)
    {
        Bytes bytes = readFile(path(name));
        EXPECT_TRUE(std::equal(KeptFlags.begin(), KeptFlags.end(), bytes.begin()));
        bytes.erase(bytes.begin(), bytes.begin() + ContainerHeaderSize);
        return rowsOf(inflated(bytes));
    }
    // Takes the list by value, so putting the subcommand in front leaves the caller's list alone;
    // the in-place test runs one list twice and depends on that.
    CliProcess merge(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), "merge");
        return CliProcess::run(arguments, dir.path());
    }
    // The base, two packs and a patch.
    void writeThreeMods()
    {
        writeContainer("base.bin", BaseRows);
        // This mod is a bare table, the national one a container and the fan's a CSV patch, so one
        // run covers the three forms.
        writeFile(path("league.bin"), tableBytes(LeagueRows));
        writeContainer("national.bin", NationalRows);
        writeText("fan.csv", FanPatch);
    }

    TempDir dir;
};

TEST_F(CliMerge, ThreeModsOfEachFormMergeIntoANewFileInTheBasesForm)
{
    writeThreeMods();
    // Kept to show at the end that writing to another file leaves the base byte for byte as it
    // was.
    const Bytes base = readFile(path("base.bin"));

    const auto run = merge({"--base", "base.bin", "league.bin", "national.bin", "fan.csv", "-o", "out.bin"});
    EXPECT_EQ(run.exitCode, ExitSuccess) << run.errors;
    EXPECT_EQ(run.errors, "");
    // IDs 21, 5 and 9 are the three changed records and 3600 is the added one. A record counts
    // once, though two of its fields may change.
    EXPECT_EQ(run.out, "out.bin: 3 records changed, 1 added, 0 dropped, 0 conflicts settled\n");
    // Reading the result through containerRows also proves the form: the base was a container with
    // KeptFlags, and the output must be one too.
    EXPECT_EQ(containerRows("out.bin"), MergedRows);
    EXPECT_EQ(readFile(path("base.bin")), base);
}

TEST_F(CliMerge, ConflictsLeftExitThreeAndWriteNothing)
{
    writeContainer("base.bin", BaseRows);
    writeContainer("a.bin", LeagueRows);
    writeContainer("b.bin", OtherLeagueRows);
    writeContainer("c.bin", DroppingRows);
    writeContainer("d.bin", NationalRows);
    // Taken after the inputs are written. The comparison at the end then covers both out.bin and
    // report.csv, since a report must not appear either when conflicts stay open.
    const auto before = folderEntries(dir.path());

    const auto run = merge({"--base", "base.bin", "a.bin", "b.bin", "c.bin", "d.bin", "-o", "out.bin", "--report",
                            "report.csv"});
    EXPECT_EQ(run.exitCode, ExitConflicts);
    // One disputed sound gives two lines, because a.bin and b.bin each move first_sound and
    // other_sounds_id together. With the dropped or changed ID 9 that makes the 3 conflicts
    // counted on standard error. Only the mods that differ from the base are named here.
    EXPECT_EQ(run.out, "record 1 (ID 21): first_sound: base 100, a.bin 150, b.bin 160 -> unsettled\n"
                       "record 1 (ID 21): other_sounds_id: base 100, a.bin 150, b.bin 160 -> unsettled\n"
                       "record 3 (ID 9): record: c.bin dropped, d.bin changed -> unsettled\n");
    EXPECT_EQ(run.errors, "quillmoor-cli: 3 conflicts are left unsettled; settle them with --prefer MOD or --order\n"
                          "quillmoor-cli: no file was changed\n");
    EXPECT_EQ(folderEntries(dir.path()), before);
}

TEST_F(CliMerge, PreferenceThenOrderSettleAndTheReportSaysWhy)
{
    writeContainer("base.bin", BaseRows);
    writeContainer("a.bin", LeagueRows);
    writeContainer("b.bin", OtherLeagueRows);
    writeContainer("c.bin", DroppingRows);
    writeContainer("d.bin", NationalRows);

    // The preferred mod is spelled "./a.bin" although the command lists "a.bin", so the match must
    // not rest on the text alone. The messages use the name from the list of mods.
    const auto run = merge({"--base", "base.bin", "a.bin", "b.bin", "c.bin", "d.bin", "--prefer", "./a.bin",
                            "--order", "-o", "out.bin", "--report", "report.csv"});
    EXPECT_EQ(run.exitCode, ExitSuccess) << run.errors;
    // The preference is tried first and settles both fields of ID 21. It cannot settle ID 9, which
    // a.bin leaves as in the base, so the order decides there: d.bin comes after c.bin, and its
    // changed record is kept.
    EXPECT_EQ(run.out, "record 1 (ID 21): first_sound: base 100, a.bin 150, b.bin 160 -> 150 (conflict, --prefer a.bin)\n"
                       "record 1 (ID 21): other_sounds_id: base 100, a.bin 150, b.bin 160 -> 150 (conflict, --prefer "
                       "a.bin)\n"
                       "record 3 (ID 9): record: c.bin dropped, d.bin changed -> kept (conflict, --order: d.bin is the "
                       "last)\n"
                       "out.bin: 2 records changed, 0 added, 0 dropped, 3 conflicts settled\n");
    // Each row comes from the mod that won it: ID 21 from a.bin, ID 5 from the base, ID 9 from
    // d.bin. That is 2 changed records and none dropped.
    EXPECT_EQ(containerRows("out.bin"), (std::vector<Row>{LeagueRows[0], BaseRows[1], NationalRows[2]}));
    // Unlike the printed lines, the CSV has a column for each mod, with the base's value where a
    // mod changed nothing. Once ID 9 is kept, its changed field gets a row of its own, with
    // c.bin's cell empty because that mod has no such record.
    EXPECT_EQ(readText(path("report.csv")),
              "record,id,field,base,a.bin,b.bin,c.bin,d.bin,taken,why\r\n"
              "1,21,first_sound,100,150,160,100,100,150,\"conflict, --prefer a.bin\"\r\n"
              "1,21,other_sounds_id,100,150,160,100,100,150,\"conflict, --prefer a.bin\"\r\n"
              "3,9,record,present,present,present,dropped,changed,kept,\"conflict, --order: d.bin is the last\"\r\n"
              "3,9,second_name_sound,600,600,600,,650,650,one mod: d.bin\r\n");
}

TEST_F(CliMerge, ADryRunWritesNothingAndAReportOnStandardOutputIsTheCsvAlone)
{
    writeThreeMods();
    const auto before = folderEntries(dir.path());

    const auto dry = merge({"--base", "base.bin", "league.bin", "national.bin", "fan.csv", "-n"});
    EXPECT_EQ(dry.exitCode, ExitSuccess) << dry.errors;
    // With no output file to name, the summary names the base.
    EXPECT_EQ(dry.out, "base.bin: 3 records changed, 1 added, 0 dropped, 0 conflicts settled (dry run)\n");

    // The patch stands before national.bin this time, and the columns follow that order. No
    // summary line is expected, as it would spoil the CSV on standard output.
    const auto report = merge({"--base", "base.bin", "league.bin", "fan.csv", "national.bin", "-n", "--report", "-"});
    EXPECT_EQ(report.exitCode, ExitSuccess) << report.errors;
    // Records come in the base's order, added ones after them. ID 3600 has no place in the base,
    // so its record number and base cells are empty.
    EXPECT_EQ(report.out, "record,id,field,base,league.bin,fan.csv,national.bin,taken,why\r\n"
                          "1,21,first_sound,100,150,100,100,150,one mod: league.bin\r\n"
                          "1,21,other_sounds_id,100,150,100,100,150,one mod: league.bin\r\n"
                          "2,5,first_sound,300,300,333,300,333,one mod: fan.csv\r\n"
                          "2,5,other_sounds_id,300,300,333,300,333,one mod: fan.csv\r\n"
                          "3,9,second_name_sound,600,600,600,650,650,one mod: national.bin\r\n"
                          ",3600,record,,,added,,added,added: fan.csv\r\n"
                          ",3600,first_sound,,,42,,42,added: fan.csv\r\n"
                          ",3600,other_sounds_id,,,42,,42,added: fan.csv\r\n");
    EXPECT_EQ(folderEntries(dir.path()), before);
}

TEST_F(CliMerge, InPlaceReplacesTheBaseByTheRulesOfEveryWrite)
{
    writeThreeMods();
    // Replaces all permission bits, so nobody may write the file. The folder stays writable, and a
    // program that swapped in a new file without looking at the base's own permissions would
    // succeed here.
    fs::permissions(path("base.bin"), fs::perms::owner_read | fs::perms::group_read);
    const Bytes base = readFile(path("base.bin"));
    const std::vector<std::string> command{"--base", "base.bin", "league.bin", "national.bin", "fan.csv", "--in-place"};

    const auto refused = merge(command);
    EXPECT_EQ(refused.exitCode, ExitFailure);
    EXPECT_EQ(refused.errors, "quillmoor-cli: base.bin: the file is read-only\nquillmoor-cli: no file was changed\n");
    EXPECT_EQ(readFile(path("base.bin")), base);

    // Adds the one bit and keeps the others, so the second run differs from the refused one in
    // nothing else.
    fs::permissions(path("base.bin"), fs::perms::owner_write, fs::perm_options::add);
    const auto run = merge(command);
    EXPECT_EQ(run.exitCode, ExitSuccess) << run.errors;
    EXPECT_EQ(run.out, "base.bin: 3 records changed, 1 added, 0 dropped, 0 conflicts settled\n");
    EXPECT_EQ(containerRows("base.bin"), MergedRows);
    // The whole listing is compared, so a temporary or backup file left beside the base would fail
    // the test.
    EXPECT_EQ(folderEntries(dir.path()), (std::set<std::string>{"base.bin", "fan.csv", "league.bin", "national.bin"}));
}

TEST_F(CliMerge, AModThatHoldsTheBaseIsSaidAndMergesAsNothing)
{
    writeContainer("base.bin", BaseRows);
    writeFile(path("same.bin"), tableBytes(BaseRows));
    // The patch sets ID 5's first sound to 300, the value it already has. A patch is thus judged
    // by its effect, not by whether it has lines.
    writeText("same.csv", "id,first_sound\n5,300\n");
    const auto run = merge({"--base", "base.bin", "same.bin", "same.csv", "-o", "out.bin"});
    EXPECT_EQ(run.exitCode, ExitSuccess) << run.errors;
    EXPECT_EQ(run.errors, "quillmoor-cli: same.bin: it holds the base's records, so it changes nothing\n"
                          "quillmoor-cli: same.csv: it holds the base's records, so it changes nothing\n");
    // Mods without effect bring a notice, not a failure: the output is still written and holds the
    // base's rows.
    EXPECT_EQ(containerRows("out.bin"), BaseRows);
}

// A table whose header gives records of another size than 48 bytes.
Bytes withRecordSize(const std::vector<Row> &rows, std::uint32_t size)
{
    Bytes bytes = tableBytes(rows);
    // For the three base rows and a size of 52 this is 3 * 52 + 4 = 160. The program works back
    // from it to the 52 bytes it names in its message.
    const std::uint32_t dataSize = std::uint32_t(rows.size()) * size + 4;
    // Stores the number lowest byte first, so 160 becomes A0 00 00 00. The rows themselves stay as
    // tableBytes wrote them.
    for (std::size_t i = 0; i < 4; ++i)
        bytes[12 + i] = std::uint8_t(dataSize >> (8 * i));
    return bytes;
}

struct BadInput
{
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char *name;
    std::vector<std::string> arguments; // after "merge"
    int exitCode;
    // The whole of standard error, not a part of it.
    std::string errors;
};

// gtest finds this by the type's namespace and shows the name in its messages; without it, it
// would print the struct's raw bytes.
void PrintTo(const BadInput &entry, std::ostream *out)
{
    *out << entry.name;
}

// Defined above the table that appends it, since objects of one source file are initialised in
// order.
const std::string NoFileChanged = "quillmoor-cli: no file was changed\n";

// Complaints about the command line itself, such as a missing mod, end without the line that no
// file was changed; the entries that append it expect it. The pole.csv entry names Pole5 and sound
// but not team, so team is a column a merge accepts.
const BadInput BadInputs[] = {
    {"NoTableNoPatch", {"--base", "base.bin", "picture.png", "-o", "out.bin"}, ExitFailure,
     "quillmoor-cli: picture.png: it is neither a relink table nor a CSV patch (as a patch, line 1: the header names "
     "no id column)\n" + NoFileChanged},
    {"RecordsOfAnotherSize", {"--base", "base.bin", "wide.bin", "-o", "out.bin"}, ExitFailure,
     "quillmoor-cli: wide.bin: its records are 52 bytes long, not the 48 of a relink table\n" + NoFileChanged},
    {"ABaseThatIsAPatch", {"--base", "fix.csv", "a.bin", "-o", "out.bin"}, ExitFailure,
     "quillmoor-cli: fix.csv: the input is neither a compressed container nor a zlib stream\n"
         + NoFileChanged},
    {"APatchOfAnUnknownField", {"--base", "base.bin", "a.bin", "pole.csv", "-o", "out.bin"}, ExitFailure,
     "quillmoor-cli: pole.csv: the patch names columns of no field a merge takes: Pole5, sound\n" + NoFileChanged},
    {"TheSameModTwice", {"--base", "base.bin", "a.bin", "./a.bin", "-o", "out.bin"}, ExitUsage,
     "quillmoor-cli: ./a.bin: it is the same file as a.bin\n" + NoFileChanged},
    {"AModThroughALinkToTheBase", {"--base", "base.bin", "link.bin", "-o", "out.bin"}, ExitUsage,
     "quillmoor-cli: link.bin: it is the same file as base.bin\n" + NoFileChanged},
    {"NoMod", {"--base", "base.bin", "-o", "out.bin"}, ExitUsage, "quillmoor-cli: merge needs at least one mod\n"},
    {"NowhereToWrite", {"--base", "base.bin", "a.bin"}, ExitUsage,
     "quillmoor-cli: merge needs -o FILE, --in-place or --dry-run\n"},
    {"PreferringNoMod", {"--base", "base.bin", "a.bin", "--prefer", "base.bin", "-o", "out.bin"}, ExitUsage,
     "quillmoor-cli: --prefer base.bin names none of the mods\n" + NoFileChanged},
    {"AnOutputThatIsTheBase", {"--base", "base.bin", "a.bin", "-o", "link.bin"}, ExitFailure,
     "quillmoor-cli: link.bin: it is the base this merge reads; --in-place writes over it\n" + NoFileChanged},
    {"AReportThatIsAMod", {"--base", "base.bin", "a.bin", "-o", "out.bin", "--report", "a.bin"}, ExitFailure,
     "quillmoor-cli: a.bin: it is a file this merge reads\n" + NoFileChanged},
};

class CliMergeRefuses : public CliMerge, public ::testing::WithParamInterface<BadInput>
{
};

// Every case gets the same set of files, whichever it uses, so an entry can name any of them.
TEST_P(CliMergeRefuses, WithAClearMessageAndWritesNothing)
{
    writeContainer("base.bin", BaseRows);
    writeContainer("a.bin", LeagueRows);
    // The target is relative and is resolved from the link's own folder, so it reaches this test's
    // base.bin.
    fs::create_symlink("base.bin", path("link.bin"));
    writeText("picture.png", "\x89PNG\r\n\x1A\n");
    writeFile(path("wide.bin"), withRecordSize(BaseRows, 52));
    writeText("fix.csv", "id,first_sound\n5,1\n");
    writeText("pole.csv", "id,Pole5,team,sound\n5,1,,\n");
    const auto before = folderEntries(dir.path());
    // The listing alone would miss a base overwritten through link.bin, so its bytes are compared
    // as well.
    const Bytes base = readFile(path("base.bin"));

    const auto run = merge(GetParam().arguments);
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    EXPECT_EQ(run.errors, GetParam().errors);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(folderEntries(dir.path()), before);
    EXPECT_EQ(readFile(path("base.bin")), base);
}

INSTANTIATE_TEST_SUITE_P(Inputs, CliMergeRefuses, ::testing::ValuesIn(BadInputs),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace quillmoor::cli::test
