/*
 * Runs the compression tool as a separate process on files made for each test and judges it by
 * exit code, error text and what is left in the folder. Tables of cases drive the round trip, the
 * accepted forms and the refusals; single tests cover the size limit, blocked or full output
 * places, argument lists and file names. Inputs come from fixtures coded apart from the tool, and
 * its packed output is inflated with zlib directly, so an error made the same way in both
 * directions still shows. Expected messages are put together from the tool's own text constants,
 * so these tests hold the format and the choice of message, not its wording.
 */
#include "CompressedFixtures.h"
#include "SmallDisk.h"
#include "TestFiles.h"
#include "ToolProcess.h"

#include "ToolError.h"
#include "ToolRun.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace quillmoor::zlibtool::test {

namespace {

namespace fs = std::filesystem;

// Output names grow from this one by adding suffixes: relink.bin expands to relink.bin.unzlib.
constexpr const char *InputName = "relink.bin";
constexpr std::size_t PaddingSize = 2048;
// Added to the 64 MiB limit, this makes streams that expand to 65 MiB.
constexpr std::size_t OversizeStep = std::size_t(1024) * 1024;

// The tool's line, ending in the system's own reason when there is one.
std::string errorLine(ToolError error, const char *systemReason = nullptr)
{
    // Compared whole with what the tool wrote to stderr, so a second line or a missing line end
    // fails the test.
    std::string line = "zlibtool: " + std::string(toolErrorText(error));
    if (systemReason)
        line += std::string(": ") + systemReason;
    return line + "\n";
}

std::string usageLine()
{
    return std::string(UsageText) + "\n";
}

// Adds to the full name and replaces no extension, as the tool does when it names its outputs.
std::string plus(const fs::path &path, const char *suffix)
{
    return path.string() + suffix;
}

// Zero bytes after the data; the cases put them both behind a container and inside the length its
// header gives.
Bytes withPadding(Bytes bytes)
{
    bytes.insert(bytes.end(), PaddingSize, 0);
    return bytes;
}

// A xorshift generator with a fixed start, so each run sees the same bytes. The start must not be
// 0, since shifts and XORs would then give 0 for ever and the result would compress to almost
// nothing.
Bytes incompressible(std::size_t size)
{
    Bytes bytes(size);
    std::uint32_t state = 0x9E3779B9;
    for (auto &byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<std::uint8_t>(state);
    }
    return bytes;
}

// Uses zlib's uncompress, which takes the buffer's room in size and returns the count written
// there. A stream that yields more than expandedSize fails the check on Z_OK; one that yields less
// comes back shorter and fails the caller's comparison.
Bytes inflateIndependently(const Bytes &stream, std::size_t expandedSize)
{
    Bytes plain(expandedSize);
    uLongf size = static_cast<uLongf>(plain.size());
    EXPECT_EQ(uncompress(plain.data(), &size, stream.data(), static_cast<uLong>(stream.size())), Z_OK);
    plain.resize(size);
    return plain;
}

// The header's length fields are 32 bits wide, and the largest fixtures stay far below that range.
std::uint32_t size32(const Bytes &bytes)
{
    return static_cast<std::uint32_t>(bytes.size());
}

// ---- Round trip -----------------------------------------------------------

struct RoundTripCase
{
    const char *name;
    // A function instead of the bytes, so that the data is built when the test runs and not while
    // the program's static tables are set up.
    Bytes (*plain)();
};

const RoundTripCase RoundTripCases[] = {
    {"RelinkTable", [] { return sampleTable(); }},
    {"Empty", [] { return Bytes{}; }},
    {"OneByte", [] { return Bytes{0x42}; }},
    {"SeveralInflateChunks", [] { return incompressible(200 * 1024); }},
};

// Test names show the case's name instead of its bytes.
void PrintTo(const RoundTripCase &entry, std::ostream *out)
{
    *out << entry.name;
}

class ZlibToolRoundTrip : public ::testing::TestWithParam<RoundTripCase>
{
};

// Each output is the next run's input, so the names pile up: relink.bin, then .unzlib, then
// .unzlib.zlib, then .unzlib.zlib.unzlib. The ASSERTs on exit codes stop the chain at the first
// failed run, before a later step reads a file that was never made.
TEST_P(ZlibToolRoundTrip, ExpandCompressExpandKeepsEveryByte)
{
    const Bytes table = GetParam().plain();
    TempDir dir;
    const fs::path input = dir.path() / InputName;
    const fs::path expanded = plus(input, ".unzlib");
    const fs::path compressed = plus(expanded, ".zlib");
    const fs::path reexpanded = plus(compressed, ".unzlib");
    writeFile(input, containerOf(table));
    writeFile(expanded, Bytes{'o', 'l', 'd'}); // an earlier run's output is replaced

    const auto expand = ToolProcess::run({input.string(), "-d"}, dir.path());
    ASSERT_EQ(expand.exitCode, ExitSuccess) << expand.errorText;
    EXPECT_EQ(expand.errorText, "");
    EXPECT_EQ(readFile(expanded), table);

    const auto compress = ToolProcess::run({expanded.string()}, dir.path());
    ASSERT_EQ(compress.exitCode, ExitSuccess) << compress.errorText;
    EXPECT_EQ(compress.errorText, "");
    const Bytes packed = readFile(compressed);
    // At least 18 bytes: the header and the two bytes that open a zlib stream. Without this stop,
    // reading stream[1] below could run past the end.
    ASSERT_GE(packed.size(), HeaderSize + 2);
    EXPECT_TRUE(std::equal(WrittenSignature.begin(), WrittenSignature.end(), packed.begin()));
    // The stored length leaves out the 16 header bytes: a file of 1016 bytes must say 1000.
    EXPECT_EQ(getUInt32LE(packed, StreamLengthOffset), packed.size() - HeaderSize);
    EXPECT_EQ(getUInt32LE(packed, ExpandedLengthOffset), table.size());
    const Bytes stream(packed.begin() + HeaderSize, packed.end());
    constexpr int FlagLevelShift = 6;
    constexpr int BestCompressionLevelFlag = 3;
    // The second byte of a zlib stream holds the compression level in its top two bits. 0xDA >> 6
    // is 3, the highest; the default level's 0x9C would give 2.
    EXPECT_EQ(stream[1] >> FlagLevelShift, BestCompressionLevelFlag);
    EXPECT_EQ(inflateIndependently(stream, table.size()), table);

    const auto again = ToolProcess::run({compressed.string(), "-d"}, dir.path());
    ASSERT_EQ(again.exitCode, ExitSuccess) << again.errorText;
    EXPECT_EQ(readFile(reexpanded), table);

    // No temporary file is left behind.
    EXPECT_EQ(folderEntries(dir.path()),
              (std::set<std::string>{InputName, expanded.filename().string(),
                                     compressed.filename().string(), reexpanded.filename().string()}));
}

INSTANTIATE_TEST_SUITE_P(Inputs, ZlibToolRoundTrip, ::testing::ValuesIn(RoundTripCases),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- Accepted compressed forms -----------------------------------------------

struct AcceptedCase
{
    const char *name;
    // Gets the plain table and returns the bytes of a file that must expand to exactly that table.
    Bytes (*make)(const Bytes &plain);
};

const AcceptedCase AcceptedCases[] = {
    {"ContainerWithWrittenFlags", [](const Bytes &plain) { return containerOf(plain); }},
    {"ContainerWithOtherFlags",
     [](const Bytes &plain) {
         // These flag bytes differ from the ones the tool writes, so expanding must not depend on
         // them.
         const Bytes stream = zlibStream(plain, 9);
         return container(OtherFlags, stream, size32(stream), size32(plain));
     }},
    {"ContainerOfStoredBlocks",
     [](const Bytes &plain) {
         // Level 0 stores the data without compressing it, so the stream is longer than the table
         // it holds.
         const Bytes stream = zlibStream(plain, 0);
         return container(OtherFlags, stream, size32(stream), size32(plain));
     }},
    {"ContainerFollowedByPadding", [](const Bytes &plain) { return withPadding(containerOf(plain)); }},
    {"StreamLengthCoveringPadding",
     [](const Bytes &plain) {
         // Here the header counts the 2048 padding bytes as part of the stream. The tool has to
         // stop at the stream's own end and accept what is left over.
         const Bytes stream = withPadding(zlibStream(plain, 9));
         return container(OtherFlags, stream, size32(stream), size32(plain));
     }},
    {"BareStream", [](const Bytes &plain) { return zlibStream(plain, 9); }},
    {"BareStreamFollowedByPadding", [](const Bytes &plain) { return withPadding(zlibStream(plain, 1)); }},
};

void PrintTo(const AcceptedCase &entry, std::ostream *out)
{
    *out << entry.name;
}

class ZlibToolAccepts : public ::testing::TestWithParam<AcceptedCase>
{
};

// Each form is written under the same name and run with the same arguments, so only the contents
// can tell the tool which form it has.
TEST_P(ZlibToolAccepts, ExpandsToTheOriginalBytes)
{
    const Bytes table = sampleTable();
    TempDir dir;
    const fs::path input = dir.path() / InputName;
    writeFile(input, GetParam().make(table));

    const auto run = ToolProcess::run({input.string(), "-d"}, dir.path());
    ASSERT_EQ(run.exitCode, ExitSuccess) << run.errorText;
    EXPECT_EQ(run.errorText, "");
    EXPECT_EQ(readFile(plus(input, ".unzlib")), table);
}

INSTANTIATE_TEST_SUITE_P(Forms, ZlibToolAccepts, ::testing::ValuesIn(AcceptedCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The claim and the real length are both exactly 67108864 bytes, the last size allowed; the
// refusal cases cover one byte more. Only the size of the output is compared, not its bytes.
TEST(ZlibToolLimit, ExpandsExactlyUpToTheLimit)
{
    TempDir dir;
    const fs::path input = dir.path() / InputName;
    const Bytes &stream = zerosStream(ExpandLimit);
    writeFile(input, container(OtherFlags, stream, size32(stream), ExpandLimit));

    const auto run = ToolProcess::run({input.string(), "-d"}, dir.path());
    ASSERT_EQ(run.exitCode, ExitSuccess) << run.errorText;
    EXPECT_EQ(fs::file_size(plus(input, ".unzlib")), ExpandLimit);
}

// ---- Refused inputs ---------------------------------------------------------

// Stands for the system's reason for a missing file (missingFileReason).
constexpr const char *MissingFileReason = "(missing file)";

struct RefusalCase
{
    const char *name;
    bool expand;
    // Puts the input at the given path, which may also end up as a folder or stay missing.
    void (*prepare)(const fs::path &input);
    ToolError error;
    // Null when the expected line ends after the tool's own text.
    const char *systemReason = nullptr;
};

// Growing an empty file makes it read as zeros without writing them, which keeps the oversized
// inputs cheap: 64 MiB + 1 for compressing, 128 MiB + 1 for expanding.
void writeSparse(const fs::path &path, std::uintmax_t size)
{
    writeFile(path, Bytes{});
    fs::resize_file(path, size);
}

const RefusalCase RefusalCases[] = {
    {"EmptyFile", true, [](const fs::path &in) { writeFile(in, {}); }, ToolError::EmptyInput},
    {"Garbage", true,
     [](const fs::path &in) {
         const std::string text = "plain words, not compressed";
         writeFile(in, Bytes(text.begin(), text.end()));
     },
     ToolError::UnrecognisedInput},
    {"HeaderCutShort", true,
     [](const fs::path &in) {
         Bytes bytes = containerOf(sampleTable());
         // Leaves 12 bytes: the signature and the stream length are there, the expanded length at
         // offset 12 is not.
         bytes.resize(HeaderSize - 4);
         writeFile(in, bytes);
     },
     ToolError::HeaderTruncated},
    {"FileCutInsideStream", true,
     [](const fs::path &in) {
         Bytes bytes = containerOf(sampleTable());
         // Keeps the whole header and half the stream: 1016 bytes become 16 + 500 = 516, while the
         // header still claims 1000 for the stream.
         bytes.resize(HeaderSize + (bytes.size() - HeaderSize) / 2);
         writeFile(in, bytes);
     },
     ToolError::StreamEndsEarly},
    {"BareStreamCut", true,
     [](const fs::path &in) {
         Bytes stream = zlibStream(sampleTable(), 9);
         // A bare stream carries no lengths, so the early end shows only while it is being
         // inflated.
         stream.resize(stream.size() / 2);
         writeFile(in, stream);
     },
     ToolError::StreamEndsEarly},
    {"ZlibHeaderOnly", true, [](const fs::path &in) { writeFile(in, {0x78, 0xDA}); },
     ToolError::StreamEndsEarly},
    {"ExpandedLengthClaimedLarger", true,
     [](const fs::path &in) {
         const Bytes table = sampleTable();
         const Bytes stream = zlibStream(table, 9);
         // The stream is intact; the claim alone is one byte too high.
         writeFile(in, container(OtherFlags, stream, size32(stream), size32(table) + 1));
     },
     ToolError::ExpandedLengthDiffers},
    {"ExpandedLengthClaimedSmaller", true,
     [](const fs::path &in) {
         const Bytes table = sampleTable();
         const Bytes stream = zlibStream(table, 9);
         writeFile(in, container(OtherFlags, stream, size32(stream), size32(table) - 1));
     },
     ToolError::ExpandedLengthDiffers},
    {"ChecksumDamaged", true,
     [](const fs::path &in) {
         Bytes bytes = containerOf(sampleTable());
         // A zlib stream ends with its checksum, so the data itself still inflates in full and
         // only the final check can fail. XOR with 0xFF changes the byte whatever it was.
         bytes.back() ^= 0xFF;
         writeFile(in, bytes);
     },
     ToolError::StreamDamaged},
    {"InvalidBlockType", true,
     [](const fs::path &in) {
         Bytes bytes = containerOf(sampleTable());
         constexpr std::uint8_t ReservedBlockTypeBits = 0x06;
         // Byte 18 is the first after the zlib header. Its bits 1 and 2 give the first block's
         // type, and setting both makes type 3, which deflate reserves.
         bytes[HeaderSize + 2] |= ReservedBlockTypeBits;
         writeFile(in, bytes);
     },
     ToolError::StreamDamaged},
    {"StreamLongerThanHeaderSays", true,
     [](const fs::path &in) {
         const Bytes table = sampleTable();
         const Bytes stream = zlibStream(table, 9);
         // The file holds every byte, but the header gives 4 too few, so its length ends just
         // before the checksum. That is a different error from a file that itself ends early.
         writeFile(in, container(OtherFlags, stream, size32(stream) - 4, size32(table)));
     },
     ToolError::StreamLongerThanHeader},
    {"ClaimJustAboveLimit", true,
     [](const fs::path &in) {
         const Bytes stream = zlibStream(sampleTable(), 9);
         // The stream is small and sound; the claim of one byte above the limit is enough for a
         // refusal.
         writeFile(in, container(OtherFlags, stream, size32(stream), ExpandLimit + 1));
     },
     ToolError::ClaimAboveLimit},
    {"ClaimLargestLength", true,
     [](const fs::path &in) {
         const Bytes stream = zlibStream(sampleTable(), 9);
         writeFile(in, container(OtherFlags, stream, size32(stream), 0xFFFFFFFF));
     },
     ToolError::ClaimAboveLimit},
    {"BareStreamBeyondLimit", true,
     [](const fs::path &in) { writeFile(in, zerosStream(ExpandLimit + OversizeStep)); },
     ToolError::ExpandedAboveLimit},
    {"ContainerStreamBeyondItsClaim", true,
     [](const fs::path &in) {
         // The claim sits exactly at the limit and so passes, but the stream goes on to 65 MiB.
         // The error is therefore the differing length, not the limit, unlike the bare stream of
         // the same size.
         const Bytes &stream = zerosStream(ExpandLimit + OversizeStep);
         writeFile(in, container(OtherFlags, stream, size32(stream), ExpandLimit));
     },
     ToolError::ExpandedLengthDiffers},
    {"CompressedFileTooLarge", true,
     [](const fs::path &in) { writeSparse(in, 2 * ExpandLimit + 1); }, ToolError::InputTooLarge},
    {"ExpandAFolder", true, [](const fs::path &in) { fs::create_directory(in); },
     ToolError::CannotReadInput, "Is a directory"},
    {"CompressMissingFile", false, [](const fs::path &) {}, ToolError::CannotReadInput, MissingFileReason},
    {"CompressAboveLimit", false, [](const fs::path &in) { writeSparse(in, ExpandLimit + 1); },
     ToolError::InputTooLarge},
};

void PrintTo(const RefusalCase &entry, std::ostream *out)
{
    *out << entry.name;
}

class ZlibToolRefuses : public ::testing::TestWithParam<RefusalCase>
{
};

// Whatever the fault, the tool must exit with ExitFailure, print exactly the expected line and
// leave both the folder's names and the old output's bytes as they were.
TEST_P(ZlibToolRefuses, WithOneLineKeepingTheEarlierOutput)
{
    const RefusalCase &refusal = GetParam();
    TempDir dir;
    const fs::path input = dir.path() / InputName;
    refusal.prepare(input);
    // An earlier run's output goes only when the new one takes its place.
    const fs::path output = plus(input, refusal.expand ? ".unzlib" : ".zlib");
    writeFile(output, Bytes{'s', 't', 'a', 'l', 'e'});
    // Taken after the input and the stale output are in place, so that any difference later is the
    // tool's doing.
    const auto before = folderEntries(dir.path());

    std::vector<std::string> arguments{input.string()};
    if (refusal.expand)
        arguments.push_back("-d");
    const auto run = ToolProcess::run(arguments, dir.path());

    EXPECT_EQ(run.exitCode, ExitFailure);
    const std::string missing = missingFileReason(ToolProcess::windowsProgram());
    // Compares addresses, not text: a case has to name the MissingFileReason constant itself, as
    // an equal string written out again might not match. The string missing must outlive reason,
    // which may point into it.
    const char *reason = refusal.systemReason == MissingFileReason ? missing.c_str() : refusal.systemReason;
    EXPECT_EQ(run.errorText, errorLine(refusal.error, reason));
    // Equal names show that no temporary file stayed; the next check shows that the old output was
    // not rewritten under its own name.
    EXPECT_EQ(folderEntries(dir.path()), before);
    EXPECT_EQ(readFile(output), (Bytes{'s', 't', 'a', 'l', 'e'}));
}

INSTANTIATE_TEST_SUITE_P(Inputs, ZlibToolRefuses, ::testing::ValuesIn(RefusalCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ZlibToolOutput, FolderInTheOutputsPlaceIsLeftAlone)
{
    TempDir dir;
    const fs::path input = dir.path() / InputName;
    writeFile(input, containerOf(sampleTable()));
    const fs::path output = plus(input, ".unzlib");
    fs::create_directory(output);
    // A file inside lets the test see whether the folder's contents survived, not just the folder.
    writeFile(output / "kept", Bytes{1});

    const auto run = ToolProcess::run({input.string(), "-d"}, dir.path());
    EXPECT_EQ(run.exitCode, ExitFailure);
    EXPECT_EQ(run.errorText, errorLine(ToolError::CannotRemoveOldOutput, "Is a directory"));
    EXPECT_EQ(readFile(output / "kept"), Bytes{1});
}

TEST(ZlibToolOutput, FullDiskIsNamedAndLeavesNoTemporaryFile)
{
    SmallDisk disk(64);
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a small file system needs root";
    const fs::path input = disk.path() / InputName;
    // Has to come before fill, which leaves no free block for the input.
    writeFile(input, containerOf(sampleTable()));
    disk.fill();
    // Includes the filler file, so the comparison at the end finds only what the tool added or
    // removed.
    const auto before = folderEntries(disk.path());

    const auto run = ToolProcess::run({input.string(), "-d"}, disk.path());
    EXPECT_EQ(run.exitCode, ExitFailure);
    // In the system's words: Windows' own for the Windows build.
    const char *reason = ToolProcess::windowsProgram() ? "Disk full" : "No space left on device";
    EXPECT_EQ(run.errorText, errorLine(ToolError::CannotWriteOutput, reason));
    EXPECT_EQ(folderEntries(disk.path()), before);
}

// ---- Argument lists -----------------------------------------------------------

TEST(ZlibToolArguments, AnyOtherListPrintsUsageAndExitsTwo)
{
    // Only a name alone, or a name followed by exactly -d, is a valid list. These come close to
    // it: an empty name, the wrong case, a trailing space, the switch given twice, two names.
    const std::vector<std::vector<std::string>> lists = {
        {},
        {""},
        {"", "-d"},
        {InputName, "-D"},
        {InputName, "--d"},
        {InputName, "d"},
        {InputName, "-d "},
        {InputName, ""},
        {InputName, "-d", "-d"},
        {InputName, InputName},
    };
    TempDir dir;
    // A valid input under the name the lists use, so that a refusal can come only from the
    // arguments and an accepted list would leave an output behind.
    writeFile(dir.path() / InputName, containerOf(sampleTable()));
    const auto before = folderEntries(dir.path());
    for (const auto &list : lists) {
        // The checks in this loop do not stop it, so the trace tells which list a failure belongs
        // to.
        SCOPED_TRACE(::testing::PrintToString(list));
        const auto run = ToolProcess::run(list, dir.path());
        EXPECT_EQ(run.exitCode, ExitUsage);
        EXPECT_EQ(run.errorText, usageLine());
        EXPECT_EQ(folderEntries(dir.path()), before);
    }
}

// ---- File names -------------------------------------------------------------

TEST(ZlibToolFileNames, SpacesAndNonAsciiLettersWork)
{
    const Bytes table = sampleTable();
    TempDir dir;
    // The escapes are UTF-8 bytes. A hex escape takes in every hex digit that follows it, so a
    // letter from a to f placed right after one would change the name.
    const fs::path folder = dir.path() / "work folder \xC5\xBC\xC3\xB3\xC5\x82w";
    fs::create_directory(folder);
    const fs::path input = folder / "relink table \xC4\x85\xC4\x99 \xC3\xA9.bin";
    writeFile(input, containerOf(table));

    const auto expand = ToolProcess::run({input.string(), "-d"}, dir.path());
    ASSERT_EQ(expand.exitCode, ExitSuccess) << expand.errorText;
    const fs::path expanded = plus(input, ".unzlib");
    EXPECT_EQ(readFile(expanded), table);

    const auto compress = ToolProcess::run({expanded.string()}, dir.path());
    ASSERT_EQ(compress.exitCode, ExitSuccess) << compress.errorText;
    const Bytes packed = readFile(plus(expanded, ".zlib"));
    ASSERT_GT(packed.size(), HeaderSize);
    // Skips the 16-byte header and inflates the rest without the tool.
    EXPECT_EQ(inflateIndependently(Bytes(packed.begin() + HeaderSize, packed.end()), table.size()), table);
}

// A name with letters of no single code page is that file, not the
// look-alike a code page would make of it.
TEST(ZlibToolFileNames, ANameOfNoSingleCodePageIsThatFileNotItsLookAlike)
{
    const Bytes table = sampleTable();
    TempDir dir;
    const std::string named = "\xC5\xBB\xC3\xB3\xC5\x82\xC4\x87 \xD0\x81\xD0\xB6 \xF0\x9F\x8E\x89.bin"; // Żółć Ёж 🎉
    const std::string similar = "Z\xC3\xB3lc.bin";                                                  // Zólc
    // Going through u8string makes the path read these bytes as UTF-8 whatever the system's narrow
    // encoding is.
    const fs::path input = dir.path() / fs::path(std::u8string(named.begin(), named.end()));
    const fs::path lookalike = dir.path() / fs::path(std::u8string(similar.begin(), similar.end()));
    writeFile(input, containerOf(table));
    // Not compressed data, so a tool that opened this file by mistake would fail the run.
    writeFile(lookalike, Bytes{'n', 'o', 't', ' ', 'i', 't'});

    const auto expand = ToolProcess::run({input.string(), "-d"}, dir.path());
    ASSERT_EQ(expand.exitCode, ExitSuccess) << expand.errorText;
    EXPECT_EQ(readFile(plus(input, ".unzlib")), table);
    EXPECT_FALSE(fs::exists(plus(lookalike, ".unzlib")));
}

TEST(ZlibToolFileNames, LeadingDashIsPartOfTheName)
{
    const Bytes table = sampleTable();
    // With one argument even -d is a file to compress; it acts as the switch only in second place.
    for (const std::string name : {"-x", "-d", "--"}) {
        SCOPED_TRACE(name);
        TempDir dir;
        writeFile(dir.path() / name, table);

        // The bare name is passed, not a full path, so that the argument really starts with a
        // dash. It is found because the tool runs inside the folder.
        const auto compress = ToolProcess::run({name}, dir.path());
        ASSERT_EQ(compress.exitCode, ExitSuccess) << compress.errorText;
        const std::string compressed = name + ".zlib";
        const auto expand = ToolProcess::run({compressed, "-d"}, dir.path());
        ASSERT_EQ(expand.exitCode, ExitSuccess) << expand.errorText;
        EXPECT_EQ(readFile(dir.path() / (compressed + ".unzlib")), table);
    }
}

} // namespace

} // namespace quillmoor::zlibtool::test
