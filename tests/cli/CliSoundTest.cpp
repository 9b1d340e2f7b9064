// quillmoor-cli's sound commands as a user runs them: the number taken on
// standard output, the folder left as it was when anything is wrong, and
// the check's list the same in every language.
#include "CliProcess.h"
#include "SynthSounds.h"

#include "AdxDecoder.h"
#include "LoudnessMeter.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace quillmoor::cli::test {

namespace {

namespace fs = std::filesystem;
using zlibtool::test::folderEntries;
using zlibtool::test::readFile;
using zlibtool::test::TempDir;
using quillmoor::test::padded;
using quillmoor::test::voiceLike;
using quillmoor::test::wavBytes;

// Runs the sound commands of the built program on a copy of the test sounds and a synthesised WAV,
// and judges them by exit code, output and the files in the folder. Added sounds are read back:
// decoded, then measured for length and loudness against the source. Language and program are
// chosen through environment variables, which the child inherits or CliProcess reads at each run.
// They belong to the whole test process, so a test that sets one has to reset it before other runs
// follow.
constexpr const char *TestSounds = QUILLMOOR_TEST_SOUNDS;

// Copies by the string's length, so zero bytes inside WAV data are kept.
void writeText(const fs::path &path, const std::string &bytes)
{
    zlibtool::test::writeFile(path, zlibtool::test::Bytes(bytes.begin(), bytes.end()));
}

// The test sounds (16 kHz mono mostly) in a folder of the test's own.
void fillWithTestSounds(const fs::path &folder)
{
    // Makes the last folder of the path only, so its parent must exist already.
    fs::create_directory(folder);
    for (const auto &entry : fs::directory_iterator(TestSounds))
        fs::copy_file(entry.path(), folder / entry.path().filename());
}

struct Decoded
{
    double seconds = 0.0;
    double loudness = 0.0;
};

// Reads a file the program wrote and measures it. The length is frames divided by the sample rate
// of the decoded sound, so it does not depend on the number of channels.
Decoded decodedFile(const fs::path &file)
{
    const sound::DecodedSound decoded = sound::decodeAdx(readFile(file), sound::PcmFormat{}, 60);
    EXPECT_EQ(decoded.outcome, sound::DecodeOutcome::Decoded) << file;
    std::vector<float> samples;
    // Joins two bytes, low one first, into a signed 16-bit sample and scales it to -1 up to just
    // under 1: bytes 00 40 give 16384, and so 0.5. The bound i + 1 keeps the second byte inside
    // the buffer.
    for (std::size_t i = 0; i + 1 < decoded.pcm.size(); i += 2)
        samples.push_back(float(std::int16_t(decoded.pcm[i] | (decoded.pcm[i + 1] << 8))) / 32768.0f);
    const int rate = decoded.format.sampleRate;
    // Where no loudness can be measured, -100 takes its place. It is far below any value expected
    // here, so the comparison fails instead of the read of an empty optional.
    return {double(decoded.frames) / rate,
            sound::integratedLoudness(samples, decoded.format.channels, rate).value_or(-100.0)};
}

class CliSound : public testing::Test
{
protected:
    void SetUp() override
    {
        fillWithTestSounds(folder);
        // Much quieter than the folder, with a second of silence around; mono
        // as the folder, so that its loudness is its own in the folder too.
        writeText(input, wavBytes(padded(voiceLike(1.0, 44100, 1, 0.03f), 0.5, 0.5)));
    }

    CliProcess run(const std::vector<std::string> &arguments) const { return CliProcess::run(arguments, work.path()); }

    // Must stay ahead of the two paths: members are initialised in the order of declaration, and
    // both paths are built from this folder.
    TempDir work;
    fs::path folder = work.path() / "commentary";
    fs::path input = work.path() / "name.wav";
};

TEST_F(CliSound, AddPrintsTheNumberTakenAndWritesItsFile)
{
    // The folder already holds numbers such as 77 and 3000, yet 0 is expected first and 1 next:
    // gaps are filled from the bottom, not counted on from the highest.
    const CliProcess first = run({"sound", "add", folder.string(), input.string()});
    EXPECT_EQ(first.exitCode, 0) << first.errors;
    EXPECT_EQ(first.out, "0\n");
    EXPECT_EQ(first.errors, "");
    const CliProcess second = run({"sound", "add", folder.string(), input.string()});
    EXPECT_EQ(second.out, "1\n");
    const CliProcess asked = run({"sound", "add", folder.string(), input.string(), "--number", "600"});
    EXPECT_EQ(asked.exitCode, 0) << asked.errors;
    // Standard output carries the bare number and a line end, so a script can take it as it is.
    EXPECT_EQ(asked.out, "600\n");
    for (const char *name : {"unnamed_0.adx", "unnamed_1.adx", "unnamed_600.adx"})
        EXPECT_TRUE(fs::is_regular_file(folder / name)) << name;
}

TEST_F(CliSound, TheOptionsKeepTheSilenceAndTheLoudness)
{
    const sound::FloatSound voice = voiceLike(1.0, 44100, 1, 0.03f);
    // The reference is measured on the synthesised samples before any file is written, so it owes
    // nothing to the program under test.
    const double voiceLoudness = *sound::integratedLoudness(voice.samples, 1, 44100);
    // The blocks that overlap the silence count too, untrimmed.
    const sound::FloatSound whole = padded(voice, 0.5, 0.5);
    const double wholeLoudness = *sound::integratedLoudness(whole.samples, 1, 44100);
    const struct
    {
        std::vector<std::string> flags;
        double seconds;
        // Empty where the program is to adjust the loudness. The test then asks only that the
        // result is more than 10 above the quiet source, not for an exact level.
        std::optional<double> ownLoudness;
    } cases[] = {
        {{}, 1.04, std::nullopt}, // the sound and its margins
        {{"--no-trim"}, 2.0, std::nullopt},
        {{"--no-loudness"}, 1.04, voiceLoudness},
        {{"--no-trim", "--no-loudness"}, 2.0, wholeLoudness},
    };
    // Each case asks for its own number, 100 to 103, so the name of its file is known without
    // reading the output.
    int number = 100;
    for (const auto &c : cases) {
        std::vector<std::string> arguments{"sound", "add", folder.string(), input.string(), "--number",
                                           std::to_string(number)};
        arguments.insert(arguments.end(), c.flags.begin(), c.flags.end());
        const CliProcess added = run(arguments);
        // Stops the test here, since without a written file there is nothing to decode.
        ASSERT_EQ(added.exitCode, 0) << added.errors;
        // The number moves on only after the name is built, so this is the file the run above was
        // asked for.
        const Decoded written = decodedFile(folder / ("unnamed_" + std::to_string(number++) + ".adx"));
        // The source lasts 2 seconds, 0.5 + 1 + 0.5. Trimmed, it keeps the 1 second of voice and
        // 0.04 of margins.
        EXPECT_NEAR(written.seconds, c.seconds, 0.01) << testing::PrintToString(c.flags);
        if (c.ownLoudness)
            EXPECT_NEAR(written.loudness, *c.ownLoudness, 0.5) << testing::PrintToString(c.flags);
        else
            EXPECT_GT(written.loudness, voiceLoudness + 10.0) << testing::PrintToString(c.flags);
    }
}

TEST_F(CliSound, AddRefusesAndWritesNothing)
{
    writeText(work.path() / "notes.txt", "Team names, one a line.\n");
    // Lists the sound folder, not the work folder, so notes.txt does not count.
    const std::set<std::string> before = folderEntries(folder);
    const std::string in = input.string();
    const std::string dir = folder.string();
    const struct
    {
        std::vector<std::string> arguments;
        int exitCode;
        std::string message;
    } cases[] = {
        {{"sound", "add", dir, in, "--number", "77"}, 1, dir + ": number 77 is taken: the folder has unnamed_77.adx"},
        {{"sound", "add", dir, in, "--number", "3000"}, 1,
         dir + ": number 3000 is taken: the folder has UNNAMED_3000.ADX"},
        {{"sound", "add", dir, in, "--number", "32768"}, 2, "--number 32768: the number must be 0 to 32767"},
        {{"sound", "add", dir, in, "--number", "-1"}, 2, "--number -1: the number must be 0 to 32767"},
        {{"sound", "add", dir, (work.path() / "notes.txt").string()}, 1,
         "notes.txt: it is no sound that can be read (WAV, FLAC, Ogg Vorbis or Opus, MP3)"},
        {{"sound", "add", dir, (work.path() / "none.wav").string()}, 1, "none.wav: the file does not exist"},
        {{"sound", "add", (work.path() / "none").string(), in}, 1, "none: the folder does not exist"},
    };
    // Exit code 1 stands for files or folders that do not allow the command, 2 for a number
    // outside the range; 32768 and -1 lie just past its two ends. Number 3000 counts as taken
    // although its file name is in capitals, so the search ignores case.
    for (const auto &c : cases) {
        const CliProcess refused = run(c.arguments);
        EXPECT_EQ(refused.exitCode, c.exitCode) << c.message;
        EXPECT_EQ(refused.out, "") << c.message;
        // The message may follow a prefix or the rest of a path, but the added line end makes sure
        // nothing comes after it.
        EXPECT_NE(refused.errors.find(c.message + "\n"), std::string::npos) << refused.errors;
    }
    EXPECT_EQ(folderEntries(folder), before);
}

TEST_F(CliSound, CheckListsTheFilesThatDoNotDecodeInEveryLanguage)
{
    // The untouched folder comes first, to show that the lines expected below stem from the two
    // files added next.
    const CliProcess clean = run({"sound", "check", folder.string()});
    EXPECT_EQ(clean.exitCode, 0) << clean.errors;
    EXPECT_EQ(clean.out, "");

    writeText(folder / "unnamed_9.adx", "not a sound");
    writeText(folder / "UNNAMED_10.ADX", "");
    // The order is by number, 9 before 10. Compared as plain text, UNNAMED_10 would come first,
    // with or without regard to case.
    const std::string expected = "unnamed_9.adx: not ADX sound\nUNNAMED_10.ADX: empty\n";
    for (const char *language : {"en", "de", "pl"}) {
        // The child inherits this variable. It is set back right after the run, before the results
        // are compared.
        setenv("LANGUAGE", language, 1);
        const CliProcess check = run({"sound", "check", folder.string()});
        setenv("LANGUAGE", "en", 1);
        EXPECT_EQ(check.exitCode, 1) << language;
        EXPECT_EQ(check.out, expected) << language;
    }
    const CliProcess gone = run({"sound", "check", (work.path() / "none").string()});
    EXPECT_EQ(gone.exitCode, 1);
    EXPECT_NE(gone.errors.find("none: the folder does not exist"), std::string::npos) << gone.errors;
}

// The sound commands run in a module of their own, loaded only for them:
// it speaks the program's language, and a program without it says so.
TEST_F(CliSound, TheCommandsModuleSpeaksTheProgramsLanguageAndIsMissedAloud)
{
    // The Windows program links them, and follows the display language.
    if (CliProcess::windowsProgram())
        GTEST_SKIP() << "the Windows program links the sound commands";
    setenv("LANGUAGE", "de", 1);
    const CliProcess german = run({"sound", "check", (work.path() / "none").string()});
    setenv("LANGUAGE", "en", 1);
    EXPECT_EQ(german.exitCode, 1);
    EXPECT_NE(german.errors.find("none: der Ordner existiert nicht\n"), std::string::npos) << german.errors;

    // The copy stands in a folder of its own, without the module that the sound commands are
    // loaded from.
    const fs::path alone = work.path() / "alone" / "quillmoor-cli";
    fs::create_directory(alone.parent_path());
    fs::copy_file(QUILLMOOR_CLI_PATH, alone);
    // CliProcess reads this variable at each run and starts the program it names instead of the
    // built one. It is removed after both runs, so that later tests do not start the copy.
    setenv("QUILLMOOR_CLI", alone.c_str(), 1);
    const CliProcess missing = run({"sound", "check", folder.string()});
    const CliProcess show = run({"show", (work.path() / "none.bin").string()});
    unsetenv("QUILLMOOR_CLI");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.out, "");
    // A search limited to position 0 asks whether the text starts with this message. The reason
    // after the colon is left open.
    EXPECT_EQ(missing.errors.rfind("quillmoor-cli: the sound commands cannot be loaded: ", 0), 0u) << missing.errors;
    // The other commands need no module.
    EXPECT_NE(show.errors.find("none.bin: cannot read the input file"), std::string::npos) << show.errors;
}

} // namespace

} // namespace quillmoor::cli::test
