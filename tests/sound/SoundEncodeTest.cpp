// Making an audio file into a commentary sound: the loudness meter, the
// input formats, and what goes wrong with the input.
#include "InputDecoder.h"
#include "LoudnessMeter.h"
#include "SoundShaping.h"
#include "SynthSounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>

using namespace quillmoor::sound;
using namespace quillmoor::test;

namespace {

// The span points into the string, so the string has to last for as long as the span is read.
std::span<const std::uint8_t> bytesOf(const std::string &text)
{
    return {reinterpret_cast<const std::uint8_t *>(text.data()), text.size()};
}

TEST(LoudnessMeter, MeasuresSinesAsTheStandardSays)
{
    // A 997 Hz sine at full scale is -3.01 LUFS on one channel; every
    // channel adds its power.
    const struct
    {
        int rate;
        int channels;
        float amplitude;
        double seconds;
        // An amplitude of 0.1 is 20 dB under full scale, so one channel gives -3.01 - 20 = -23.01.
        // A second channel doubles the power, which adds 3.01 dB and gives -20.0.
        double lufs;
    } cases[] = {
        {48000, 1, 0.1f, 3.0, -23.01},
        {48000, 2, 0.1f, 3.0, -20.0},
        {16000, 1, 0.1f, 3.0, -23.01},
        {22050, 1, 1.0f, 3.0, -3.01},
        {48000, 1, 0.1f, 0.25, -23.01}, // shorter than one block
    };
    for (const auto &c : cases) {
        const FloatSound tone = sine(997.0, c.amplitude, c.seconds, c.rate, c.channels);
        const std::optional<double> measured = integratedLoudness(tone.samples, tone.channels, tone.sampleRate);
        ASSERT_TRUE(measured) << c.rate;
        EXPECT_NEAR(*measured, c.lufs, 0.15) << c.rate << " Hz, " << c.channels << " channels";
    }
}

TEST(LoudnessMeter, GatesSilenceAndQuietParts)
{
    const FloatSound silence = sine(997.0, 0.0f, 2.0, 48000, 1);
    // With every block gated away there is nothing to average, so the meter gives no value rather
    // than a very low one.
    EXPECT_FALSE(integratedLoudness(silence.samples, 1, 48000));
    // A second of tone among seconds of silence: the silent blocks are
    // gated away, leaving the tone's 7 blocks and the 6 that overlap its
    // ends by a quarter, a half and three quarters, 10/13 of its power.
    const FloatSound gapped = padded(sine(997.0, 0.1f, 1.0, 48000, 1), 2.0, 2.0);
    const std::optional<double> measured = integratedLoudness(gapped.samples, 1, 48000);
    ASSERT_TRUE(measured);
    // The six blocks at the ends add up to 2 x (0.25 + 0.5 + 0.75) = 3 whole blocks, hence 10
    // blocks of power over 13, about 1.14 dB less than the tone alone. A quarter block is only 6
    // dB down, so the relative gate, 10 LU below the average, keeps it.
    EXPECT_NEAR(*measured, -23.01 + 10 * std::log10(10.0 / 13.0), 0.05);
}

struct InputFormat
{
    const char *name;
    const char *encoder; // null: WAV, written by the test itself
    const char *muxer;
    int rate;
};

// GoogleTest finds this by argument type and prints the format's name in place of the struct's raw
// bytes.
void PrintTo(const InputFormat &format, std::ostream *out)
{
    *out << format.name;
}

class SoundInputFormats : public testing::TestWithParam<InputFormat>
{};

TEST_P(SoundInputFormats, DecodeAtTheirOwnRateAndChannels)
{
    const InputFormat format = GetParam();
    const FloatSound voice = voiceLike(1.5, format.rate, 2, 0.5f);
    // Only encodedBytes can come back without a value, when the encoder is not there; the WAV
    // branch always has one.
    const std::optional<std::string> bytes =
        format.encoder ? encodedBytes(voice, format.encoder, format.muxer) : wavBytes(voice);
    if (!bytes)
        GTEST_SKIP() << "this FFmpeg cannot write " << format.name;

    const InputSound input = decodeSoundInput(bytesOf(*bytes), 60);
    ASSERT_EQ(input.outcome, InputOutcome::Decoded);
    EXPECT_EQ(input.sound.sampleRate, format.rate);
    EXPECT_EQ(input.sound.channels, 2);
    // Lossy formats add their encoder's delay and padding.
    EXPECT_NEAR(input.sound.seconds(), 1.5, 0.08);
    const auto loudness = [](const FloatSound &sound) {
        return *integratedLoudness(sound.samples, sound.channels, sound.sampleRate);
    };
    // Loudness is compared rather than samples, since lossy formats change the samples and shift
    // them in time.
    EXPECT_NEAR(loudness(input.sound), loudness(voice), 1.0);
}

// Opus decodes at 48 kHz, so its input has that rate; at 44,100 Hz the check for an unchanged rate
// would fail. The names become parts of test names, where only letters, digits and underscores are
// allowed.
INSTANTIATE_TEST_SUITE_P(Formats, SoundInputFormats,
                         testing::Values(InputFormat{"WAV", nullptr, nullptr, 44100},
                                         InputFormat{"FLAC", "flac", "flac", 44100},
                                         InputFormat{"OggVorbis", "libvorbis", "ogg", 44100},
                                         InputFormat{"OggOpus", "libopus", "ogg", 48000},
                                         InputFormat{"MP3", "libmp3lame", "mp3", 44100}),
                         [](const testing::TestParamInfo<InputFormat> &info) { return info.param.name; });

TEST(SoundInput, RefusesWhatIsNoUsableSound)
{
    const std::string wav = wavBytes(voiceLike(1.0, 22050, 1, 0.5f));
    const std::string spoilt = wav.substr(0, 40); // cut inside its header
    const struct
    {
        const char *what;
        std::string bytes;
        InputOutcome outcome;
    } cases[] = {
        {"text", "Team names, one a line.\n", InputOutcome::NotSound},
        {"no bytes of sound", wavBytes(FloatSound{22050, 1, {}}), InputOutcome::NoSamples},
        {"a WAV cut inside its header", spoilt, InputOutcome::Damaged},
        {"longer than a minute", wavBytes(sine(440.0, 0.3f, 60.5, 8000, 1)), InputOutcome::TooLong},
        {"a rate above 192 kHz", wavBytes(sine(440.0, 0.3f, 0.1, 384000, 1)), InputOutcome::Damaged},
    };
    for (const auto &c : cases)
        EXPECT_EQ(decodeSoundInput(bytesOf(c.bytes), 60).outcome, c.outcome) << c.what;
    // With 60.5 s refused above and 59.5 s accepted here, the limit is held to within half a
    // second on either side.
    EXPECT_EQ(decodeSoundInput(bytesOf(wavBytes(sine(440.0, 0.3f, 59.5, 8000, 1))), 60).outcome,
              InputOutcome::Decoded)
        << "just under the limit";
}

TEST(SoundInput, MoreChannelsThanTwoAreMixedDownAsTheyAreDecoded)
{
    const InputSound input = decodeSoundInput(bytesOf(wavBytes(sine(440.0, 0.2f, 1.0, 48000, 6))), 60);
    ASSERT_EQ(input.outcome, InputOutcome::Decoded);
    EXPECT_EQ(input.sound.channels, 2);
    // Mixing six channels to two leaves the number of frames alone: one second at 48 kHz.
    EXPECT_EQ(input.sound.frames(), 48000u);
    EXPECT_GT(integratedLoudness(input.sound.samples, 2, 48000).value_or(-100.0), -30.0) << "not silence";
}

TEST(SoundInput, DamagedFlacFramesAreDamaged)
{
    std::optional<std::string> flac = encodedBytes(voiceLike(2.0, 44100, 1, 0.5f), "flac", "flac");
    if (!flac)
        GTEST_SKIP() << "this FFmpeg cannot write FLAC";
    // Every seventh byte of the middle third is changed. The start stays whole, so the input is
    // still recognised as FLAC and fails only while its frames are decoded. XOR with a value other
    // than zero changes each byte it touches.
    for (std::size_t i = flac->size() / 3; i < flac->size() * 2 / 3; i += 7)
        (*flac)[i] = char((*flac)[i] ^ 0x5a);
    EXPECT_EQ(decodeSoundInput(bytesOf(*flac), 60).outcome, InputOutcome::Damaged);
}

TEST(SoundShaping, TrimsToTheSoundAndItsMarginsAndFadesTheEnds)
{
    const int rate = 16000;
    FloatSound sound = padded(voiceLike(1.0, rate, 2, 0.5f), 0.4, 0.7);
    trimSilence(sound);
    EXPECT_NEAR(sound.seconds(), 1.0 + TrimMarginBefore + TrimMarginAfter, 0.002);
    fadeEnds(sound);
    // The samples are interleaved, so the first two are the left and right of the first frame; the
    // fade has to start from zero on both.
    EXPECT_EQ(sound.samples.front(), 0.0f);
    EXPECT_EQ(sound.samples[1], 0.0f);

    // A quiet recording keeps its soft parts: 40 dB under its peak is sound.
    FloatSound quiet = padded(voiceLike(1.0, rate, 1, 0.02f), 0.4, 0.7);
    // For a peak of 0.02, 40 dB less is 0.0002, which is under the 0.001 of -60 dBFS. A fixed
    // threshold at -60 dBFS would cut into such a recording.
    trimSilence(quiet);
    EXPECT_NEAR(quiet.seconds(), 1.0 + TrimMarginBefore + TrimMarginAfter, 0.002);

    // 0.0009 is about -60.9 dBFS, just under the 0.001 that -60 dBFS stands for.
    FloatSound silence = padded(FloatSound{rate, 1, {0.0009f, -0.0009f}}, 0.2, 0.2);
    trimSilence(silence);
    EXPECT_TRUE(silence.samples.empty()) << "a peak under -60 dBFS is silence";
}

} // namespace
