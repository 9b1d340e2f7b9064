// Adding a sound to a commentary folder: what is written decodes with the
// program's own decoder and matches the folder's files; nothing is written
// when anything is wrong.
#include "AdxDecoder.h"
#include "AdxHeader.h"
#include "FolderProfile.h"
#include "LoudnessMeter.h"
#include "SoundAdding.h"
#include "SoundShaping.h"
#include "SynthSounds.h"
#include "TestSounds.h"

#include "../core/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

#ifndef _WIN32
#include "SmallDisk.h"

#include <unistd.h>
#endif

using namespace quillmoor::sound;
using namespace quillmoor::test;

namespace {

// This is a view, not a copy, so the string has to outlive it. In bytesOf(wavBytes(voice)) the
// temporary string lasts to the end of the whole expression, which covers the call the span is
// passed to.
std::span<const std::uint8_t> bytesOf(const std::string &text)
{
    return {reinterpret_cast<const std::uint8_t *>(text.data()), text.size()};
}

// A folder with the test sounds: most are 16 kHz mono.
void copyTestSounds(const TempDir &folder)
{
    for (const auto &sound : TestSounds)
        std::filesystem::copy_file(testSoundFolder() / sound.file, folder / sound.file);
}

std::vector<std::filesystem::path> namesIn(const std::filesystem::path &folder)
{
    std::vector<std::filesystem::path> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    // A directory iterator gives entries in no set order; sorted, two listings can be compared
    // with ==.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::uint8_t> bytesIn(const std::filesystem::path &file)
{
    const std::string text = readFile(file);
    return {text.begin(), text.end()};
}

// The decoded file as floats at its own rate.
FloatSound decodedBack(const std::filesystem::path &file)
{
    const DecodedSound decoded = decodeAdx(bytesIn(file), PcmFormat{}, 60);
    // A failed check in a helper does not stop the caller, which goes on with whatever samples
    // came back.
    EXPECT_EQ(decoded.outcome, DecodeOutcome::Decoded);
    FloatSound sound{decoded.format.sampleRate, decoded.format.channels, {}};
    // Two bytes make a sample, low byte first: 0x00 0x80 is 0x8000, which as a signed 16-bit
    // number is -32768 and becomes -1.0. The condition leaves out an odd byte at the end.
    for (std::size_t i = 0; i + 1 < decoded.pcm.size(); i += 2)
        sound.samples.push_back(float(std::int16_t(decoded.pcm[i] | (decoded.pcm[i + 1] << 8))) / 32768.0f);
    return sound;
}

// A sound with no measurable loudness counts as -100, far from any level the tests expect, so the
// comparison fails instead of reading an empty optional.
double loudnessOf(const FloatSound &sound)
{
    return integratedLoudness(sound.samples, sound.channels, sound.sampleRate).value_or(-100.0);
}

// With trimming, loudness matching and fading off, what is written differs from the input only by
// resampling and encoding, so the two can be compared sample by sample.
AddSoundOptions plain()
{
    AddSoundOptions options;
    options.trimSilence = false;
    options.matchLoudness = false;
    options.fade = false;
    return options;
}

TEST(SoundAdd, WritesTheFolderFormatTrimmedAndAsLoudAsTheFolder)
{
    const TempDir folder;
    copyTestSounds(folder);
    const FolderProfile profile = readFolderProfile(folder.path());
    // The checks below count on 16 kHz mono and on a loudness to match, so the test stops here if
    // the folder does not give them.
    ASSERT_EQ(profile.format, (SoundFormat{16000, 1}));
    ASSERT_TRUE(profile.loudness);
    EXPECT_EQ(profile.measured, 4);

    // Quieter than the folder, stereo at another rate, with silence around.
    const std::string input = wavBytes(padded(voiceLike(1.2, 44100, 2, 0.05f), 0.4, 0.6));
    const SoundAnalysis analysis = analyseSound(bytesOf(input), profile, {}, {});
    ASSERT_EQ(analysis.outcome, AddOutcome::Added);
    EXPECT_EQ(analysis.number, 0) << "the smallest number no file has";
    EXPECT_EQ(analysis.fileName, "unnamed_0.adx");
    EXPECT_TRUE(analysis.formatFromFolder);
    // The length is that of the input before trimming: 0.4 s of silence, 1.2 s of voice and 0.6 s
    // of silence.
    EXPECT_NEAR(analysis.inputSeconds, 2.2, 0.001);
    EXPECT_GT(analysis.gainDb, 10.0);
    EXPECT_EQ(analysis.waveform.size(), 400u);

    const AddResult written = writeSound(analysis, folder.path());
    ASSERT_EQ(written.outcome, AddOutcome::Added);
    EXPECT_EQ(written.file, folder / "unnamed_0.adx");
    EXPECT_EQ(namesIn(folder.path()).size(), TestSounds.size() + 1) << "no temporary file left";

    // The header as the folder's files have it: encoding, block size, bits,
    // channels, rate, then the same version, cut-off and no loop.
    const std::vector<std::uint8_t> file = bytesIn(written.file);
    const std::vector<std::uint8_t> other = bytesIn(folder / "unnamed_77.adx");
    ASSERT_GE(file.size(), 36u);
    // Bytes 12 to 15 are skipped: they hold the sample count, which depends on the length of each
    // sound.
    EXPECT_TRUE(std::equal(file.begin(), file.begin() + 12, other.begin()));
    EXPECT_TRUE(std::equal(file.begin() + 16, file.begin() + 36, other.begin() + 16));

    const FloatSound back = decodedBack(written.file);
    EXPECT_EQ(back.sampleRate, 16000);
    EXPECT_EQ(back.channels, 1);
    // The sound and its margins; the last ADX block is padded.
    EXPECT_NEAR(back.seconds(), 1.2 + TrimMarginBefore + TrimMarginAfter, 0.005);
    // The loudness is taken from the decoded file, so resampling, gain, fades and encoding all
    // have to fit within the 1 LU allowed.
    EXPECT_NEAR(loudnessOf(back), *profile.loudness, 1.0);
}

TEST(SoundAdd, DecodesBackCloseToTheInputResampled)
{
    const TempDir folder;
    copyTestSounds(folder);
    // At 22,050 Hz the input has to be resampled to the folder's 16,000 Hz.
    const FloatSound voice = voiceLike(1.5, 22050, 1, 0.6f);
    const SoundAnalysis analysis = analyseSound(bytesOf(wavBytes(voice)), readFolderProfile(folder.path()), plain(), {});
    const AddResult written = writeSound(analysis, folder.path());
    ASSERT_EQ(written.outcome, AddOutcome::Added);

    // The reference goes through the program's own resampler, so what differs below comes from
    // encoding and decoding.
    const FloatSound reference = resampled(voice, 16000, 1);
    const FloatSound back = decodedBack(written.file);
    // The last block's padding may make the decoded sound longer, but it must not be shorter: the
    // loop reads it up to the reference's length.
    ASSERT_GE(back.frames(), reference.frames());
    double signal = 0.0;
    double noise = 0.0;
    for (std::size_t i = 0; i < reference.frames(); ++i) {
        signal += double(reference.samples[i]) * reference.samples[i];
        noise += std::pow(double(reference.samples[i]) - back.samples[i], 2);
    }
    // 4-bit ADPCM on this voice gives about 30 dB; a sample off in time, a
    // wrong rate or a lost block gives far less.
    constexpr double MinSnrDb = 25.0;
    // At 25 dB the noise has about 1/316 of the signal's power. One sample of shift would already
    // fail on a voice, as each difference would then hold part of the signal itself.
    EXPECT_GE(10.0 * std::log10(signal / noise), MinSnrDb);
}

TEST(SoundAdd, TakesTheNumberAskedUnlessAFileOrARecordHasIt)
{
    const TempDir folder;
    copyTestSounds(folder);
    const FolderProfile profile = readFolderProfile(folder.path());
    const std::string input = wavBytes(voiceLike(0.8, 16000, 1, 0.5f));
    // Numbers that have a record, whether or not a file exists. With 0 and 1 taken here, the next
    // free number is 2. Number 77 has both a record and a file.
    const std::vector<int> records{0, 1, 5, 77};
    const struct
    {
        const char *what;
        std::optional<int> number;
        // Confirming reuse lifts the refusal for a record only; number 77 is refused even with it,
        // because a file has the number.
        bool reuse;
        AddOutcome outcome;
        // The number the analysis reports, which for a refusal is still the one asked for.
        int taken;
        const char *existing;
    } cases[] = {
        {"next free, past the records", std::nullopt, false, AddOutcome::Added, 2, ""},
        {"free", 6, false, AddOutcome::Added, 6, ""},
        {"a file's", 77, true, AddOutcome::NumberHasFile, 77, "unnamed_77.adx"},
        {"a file's in upper case", 3000, false, AddOutcome::NumberHasFile, 3000, "UNNAMED_3000.ADX"},
        {"a record's", 5, false, AddOutcome::NumberHasRecord, 5, ""},
        {"a record's, reuse confirmed", 5, true, AddOutcome::Added, 5, ""},
        {"too large", 32768, false, AddOutcome::NumberOutOfRange, 32768, ""},
        {"negative", -1, false, AddOutcome::NumberOutOfRange, -1, ""},
    };
    // Nothing is written in this loop, so each case meets the same folder profile and the order of
    // the cases does not matter.
    for (const auto &c : cases) {
        AddSoundOptions options;
        options.number = c.number;
        options.reuseConfirmed = c.reuse;
        const SoundAnalysis analysis = analyseSound(bytesOf(input), profile, options, records);
        EXPECT_EQ(analysis.outcome, c.outcome) << c.what;
        EXPECT_EQ(analysis.number, c.taken) << c.what;
        EXPECT_EQ(analysis.existingName, c.existing) << c.what;
    }
}

TEST(SoundAdd, AFolderWithNoSoundsTakesTheFormatGiven)
{
    const TempDir folder;
    const std::string input = wavBytes(voiceLike(0.8, 44100, 2, 0.5f));
    const FolderProfile profile = readFolderProfile(folder.path());
    // With no sounds to learn from and no format in the options, the analysis has to refuse rather
    // than choose a format.
    EXPECT_EQ(analyseSound(bytesOf(input), profile, {}, {}).outcome, AddOutcome::NoFormat);

    AddSoundOptions options;
    options.format = SoundFormat{22050, 2};
    const SoundAnalysis analysis = analyseSound(bytesOf(input), profile, options, {});
    ASSERT_EQ(analysis.outcome, AddOutcome::Added);
    EXPECT_FALSE(analysis.formatFromFolder);
    EXPECT_EQ(analysis.gainDb, 0.0) << "no loudness to match";
    ASSERT_EQ(writeSound(analysis, folder.path()).outcome, AddOutcome::Added);
    AdxHeader header;
    // The header is read back from the file, to show that the format asked for was written and not
    // just noted in the analysis.
    ASSERT_EQ(readAdxHeader(bytesIn(folder / "unnamed_0.adx"), header), HeaderCheck::Adx);
    EXPECT_EQ(header.sampleRate, 22050u);
    EXPECT_EQ(header.channels, 2);

    // The options are used again with only the format changed, so a rate of 500 Hz is the one
    // thing to refuse.
    options.format = SoundFormat{500, 1};
    EXPECT_EQ(analyseSound(bytesOf(input), profile, options, {}).outcome, AddOutcome::BadFormat);
}

TEST(SoundAdd, BadInputWritesNothing)
{
    const TempDir folder;
    copyTestSounds(folder);
    const std::vector<std::filesystem::path> before = namesIn(folder.path());
    // The inputs have a folder of their own, so the listing of the target folder changes only if
    // something is written there.
    const TempDir inputs;
    writeFile(inputs / "notes.wav", "Team names, one a line.\n");
    writeFile(inputs / "long.wav", wavBytes(sine(440.0, 0.3f, 61.0, 8000, 1)));
    // This file has 8,000 samples, all zero. Trimming leaves none of them, hence NoSamples and not
    // NotSound.
    writeFile(inputs / "silent.wav", wavBytes(sine(440.0, 0.0f, 1.0, 8000, 1)));
    writeFile(inputs / "empty.wav", "");
    const struct
    {
        const char *file;
        AddOutcome outcome;
    } cases[] = {
        {"notes.wav", AddOutcome::NotSound},   {"long.wav", AddOutcome::TooLong},
        {"silent.wav", AddOutcome::NoSamples}, {"empty.wav", AddOutcome::NotSound},
        {"none.wav", AddOutcome::InputMissing},
    };
    for (const auto &c : cases) {
        const SoundAnalysis analysis = analyseSoundFile(inputs / c.file, folder.path(), {}, {});
        EXPECT_EQ(analysis.outcome, c.outcome) << c.file;
        // A failed analysis may be passed on to writeSound, which has to give back the same
        // outcome and leave the folder as it was.
        EXPECT_EQ(writeSound(analysis, folder.path()).outcome, c.outcome) << c.file;
    }
    EXPECT_EQ(namesIn(folder.path()), before);
}

TEST(SoundAdd, ASecondWriteOfTheSameNumberIsRefused)
{
    const TempDir folder;
    copyTestSounds(folder);
    const FolderProfile profile = readFolderProfile(folder.path());
    const SoundAnalysis first = analyseSound(bytesOf(wavBytes(voiceLike(0.8, 16000, 1, 0.5f))), profile, {}, {});
    // The second sound is longer, 1.1 s against 0.8 s, so the comparison of bytes below would show
    // if it had replaced the first.
    const SoundAnalysis second = analyseSound(bytesOf(wavBytes(voiceLike(1.1, 16000, 1, 0.5f))), profile, {}, {});
    ASSERT_EQ(first.number, second.number) << "both windows chose before either wrote";

    ASSERT_EQ(writeSound(first, folder.path()).outcome, AddOutcome::Added);
    const std::vector<std::uint8_t> kept = bytesIn(folder / first.fileName);
    // The analysis found the number free, but that no longer holds: writeSound has to look again
    // when it writes.
    const AddResult refused = writeSound(second, folder.path());
    EXPECT_EQ(refused.outcome, AddOutcome::NumberHasFile);
    EXPECT_EQ(refused.existingName, first.fileName);
    EXPECT_EQ(bytesIn(folder / first.fileName), kept);

    // A name of the number in another letter case, come meanwhile.
    const SoundAnalysis third = analyseSound(bytesOf(wavBytes(voiceLike(0.8, 16000, 1, 0.5f))),
                                             readFolderProfile(folder.path()), {}, {});
    // Where letter case counts, this is a different name from third.fileName, so testing for that
    // one path would miss it. The number has to be looked for among the names in the folder.
    writeFile(folder / ("UNNAMED_" + std::to_string(third.number) + ".ADX"), "taken");
    const AddResult other = writeSound(third, folder.path());
    EXPECT_EQ(other.outcome, AddOutcome::NumberHasFile);
    EXPECT_EQ(other.existingName, "UNNAMED_" + std::to_string(third.number) + ".ADX");
    // The two extra files are the first sound and the one holding "taken"; neither refused write
    // left anything.
    EXPECT_EQ(namesIn(folder.path()).size(), TestSounds.size() + 2);
}

TEST(SoundAdd, OfWritesAtOnceOfOneNumberOneSucceeds)
{
    const TempDir folder;
    copyTestSounds(folder);
    const SoundAnalysis analysis = analyseSound(bytesOf(wavBytes(voiceLike(0.8, 16000, 1, 0.5f))),
                                                readFolderProfile(folder.path()), {}, {});
    for (int round = 0; round < 10; ++round) {
        // Frees the number for the next round. In the first round there is no such file, and
        // remove just returns false.
        std::filesystem::remove(folder / analysis.fileName);
        std::atomic<int> added{0};
        std::atomic<int> refused{0};
        // Holds the writers back until all four have been started, so that their writes overlap as
        // much as possible.
        std::atomic<bool> go{false};
        std::vector<std::thread> writers;
        for (int i = 0; i < 4; ++i) {
            // The threads share the counters and the flag by reference, so they have to be joined
            // before the round ends and these go out of scope.
            writers.emplace_back([&] {
                while (!go)
                    std::this_thread::yield();
                const AddOutcome outcome = writeSound(analysis, folder.path()).outcome;
                // Every outcome but Added counts as refused, so the two counters add up to 4.
                ++(outcome == AddOutcome::Added ? added : refused);
            });
        }
        go = true;
        for (std::thread &writer : writers)
            writer.join();
        EXPECT_EQ(added, 1);
        EXPECT_EQ(refused, 3);
    }
    // Only the last round's file is left beside the test sounds: no losing writer left a temporary
    // file.
    EXPECT_EQ(namesIn(folder.path()).size(), TestSounds.size() + 1);
}

TEST(SoundAdd, AFolderGoneBeforeOrWhileAddingGetsNothing)
{
    const TempDir parent;
    const std::string input = wavBytes(voiceLike(0.8, 16000, 1, 0.5f));
    // Reading the profile of a missing folder does not fail by itself; the analysis is what
    // reports it.
    EXPECT_EQ(analyseSound(bytesOf(input), readFolderProfile(parent / "none"), {}, {}).outcome,
              AddOutcome::FolderGone);

    const TempDir folder;
    copyTestSounds(folder);
    const SoundAnalysis analysis = analyseSound(bytesOf(input), readFolderProfile(folder.path()), {}, {});
    std::filesystem::remove_all(folder.path());
    EXPECT_EQ(writeSound(analysis, folder.path()).outcome, AddOutcome::FolderGone);
    // The write must not bring the folder back by creating it.
    EXPECT_FALSE(std::filesystem::exists(folder.path()));
}

#ifndef _WIN32
// Root writes into any folder: the write is tried as nobody.
class AsNobody
{
public:
    // Only the effective user changes, which is what lets the destructor return to root. For any
    // other user nothing is done, since the folder's permissions already hold for them.
    AsNobody()
        : m_was(geteuid())
    {
        if (m_was == 0 && seteuid(65534) != 0)
            ADD_FAILURE() << "cannot become nobody";
    }
    ~AsNobody()
    {
        // Going on as nobody would make later tests fail for reasons that have nothing to do with
        // them, so the whole run ends here.
        if (m_was == 0 && seteuid(0) != 0)
            std::abort();
    }

private:
    // The effective user at the start; only when it was root is there a switch to make and to
    // undo.
    uid_t m_was;
};

TEST(SoundAdd, AReadOnlyFolderGetsNothing)
{
    const TempDir folder;
    copyTestSounds(folder);
    const SoundAnalysis analysis = analyseSound(bytesOf(wavBytes(voiceLike(0.8, 16000, 1, 0.5f))),
                                                readFolderProfile(folder.path()), {}, {});
    // Only the write permissions go, for owner, group and others; the folder can still be read and
    // listed.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_write
                                                    | std::filesystem::perms::group_write
                                                    | std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    AddResult result;
    {
        // The inner block ends the time as nobody before the permissions are put back, which only
        // the folder's owner or root may do. The result is declared outside it to outlast it.
        const AsNobody nobody;
        result = writeSound(analysis, folder.path());
    }
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_EQ(result.outcome, AddOutcome::FolderReadOnly);
    EXPECT_EQ(namesIn(folder.path()).size(), TestSounds.size());
}

TEST(SoundAdd, AFullDiskKeepsNoPartOfTheFile)
{
    const quillmoor::zlibtool::test::SmallDisk disk(256);
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a small disk needs root";
    for (const auto &sound : TestSounds)
        std::filesystem::copy_file(testSoundFolder() / sound.file, disk.path() / sound.file);
    const SoundAnalysis analysis = analyseSound(bytesOf(wavBytes(voiceLike(2.0, 16000, 1, 0.5f))),
                                                readFolderProfile(disk.path()), {}, {});
    // The disk is filled after the analysis and before the listing, so whatever fill() leaves
    // there is in both listings and only a remnant of the sound would make them differ.
    disk.fill();
    const std::vector<std::filesystem::path> before = namesIn(disk.path());
    const AddResult result = writeSound(analysis, disk.path());
    EXPECT_EQ(result.outcome, AddOutcome::FolderFull);
    EXPECT_EQ(namesIn(disk.path()), before);
}
#endif

} // namespace
