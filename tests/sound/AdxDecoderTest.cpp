/*
 * Runs decodeAdx on whole sounds held in memory and checks the outcome, format, frame counts and
 * PCM size it returns. The good sounds come from the TestSounds table and are decoded first with
 * an empty output format, which keeps their own rate and channels as 16-bit samples, then
 * converted to several output formats. Refusals are tested by changing one good sound in a single
 * respect per case, or by building small sounds byte by byte with adxHeader and adxBlocks. A
 * refused sound must give its particular outcome and no PCM at all.
 */
#include "AdxDecoder.h"

#include "AdxBytes.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace quillmoor::sound;
using namespace quillmoor::test;

namespace {

constexpr int MaxSeconds = 60;

// Scans the PCM as packed samples of the given type and returns false at the first one outside low
// to high. An empty buffer passes with heard false, so callers must look at heard as well.
template <class Sample>
bool allWithin(const std::vector<std::uint8_t> &pcm, Sample low, Sample high, bool &heard)
{
    heard = false;
    for (std::size_t at = 0; at + sizeof(Sample) <= pcm.size(); at += sizeof(Sample)) {
        Sample sample;
        // The bytes are copied out because a byte vector's data is not typed as Sample, and
        // reading it through a cast pointer would break aliasing rules.
        std::memcpy(&sample, pcm.data() + at, sizeof sample);
        // Written as a negated "within" test so that a float NaN, which fails every comparison,
        // counts as out of range.
        if (!(sample >= low && sample <= high))
            return false;
        // Both 0 and 128 count as quiet, 128 being the midpoint of unsigned 8-bit samples.
        heard = heard || (sample != Sample(0) && sample != Sample(128));
    }
    return true;
}

TEST(AdxDecoder, DecodesEachTestSoundToItsLengthAndRate)
{
    for (const TestSound &sound : TestSounds) {
        SCOPED_TRACE(std::string(sound.file));
        const DecodedSound decoded = decodeAdx(asBytes(testSoundBytes(sound.file)), {}, MaxSeconds);
        // An ASSERT leaves the whole test, so a sound that fails here also keeps the later sounds
        // from being checked.
        ASSERT_EQ(decoded.outcome, DecodeOutcome::Decoded);
        EXPECT_EQ(decoded.format, (PcmFormat{sound.sampleRate, sound.channels, SampleType::Int16}));
        EXPECT_EQ(decoded.sourceRate, sound.sampleRate);
        EXPECT_EQ(decoded.sourceChannels, sound.channels);
        EXPECT_EQ(decoded.sourceFrames, sound.samples);
        EXPECT_EQ(decoded.frames, sound.samples);
        // The table counts samples per channel: 1,000 samples in stereo make 1,000 × 2 bytes × 2
        // channels = 4,000 bytes.
        EXPECT_EQ(decoded.pcm.size(), std::size_t(sound.samples) * 2u * std::size_t(sound.channels));
        bool heard = false;
        // The full 16-bit range cannot be exceeded, so the result is dropped and the call serves
        // only to set heard.
        allWithin<std::int16_t>(decoded.pcm, INT16_MIN, INT16_MAX, heard);
        EXPECT_TRUE(heard) << "the words are not silence";
    }
}

TEST(AdxDecoder, ConvertsToTheOutputsRateChannelsAndSampleType)
{
    // Between them these cover four sample types, mono and stereo output, and low as well as high
    // rates.
    constexpr PcmFormat Outputs[] = {
        {48000, 2, SampleType::Float},
        {44100, 1, SampleType::Int16},
        {8000, 2, SampleType::UInt8},
        {96000, 1, SampleType::Int32},
    };
    for (const TestSound &sound : TestSounds) {
        for (const PcmFormat &output : Outputs) {
            SCOPED_TRACE(std::string(sound.file) + " at " + std::to_string(output.sampleRate));
            const DecodedSound decoded = decodeAdx(asBytes(testSoundBytes(sound.file)), output, MaxSeconds);
            ASSERT_EQ(decoded.outcome, DecodeOutcome::Decoded);
            EXPECT_EQ(decoded.format, output);
            EXPECT_EQ(decoded.sourceFrames, sound.samples);
            const double expected = double(sound.samples) * output.sampleRate / sound.sampleRate;
            // Resampling need not land on the exact count, so 64 frames either way are allowed:
            // 16,000 samples at 16,000 Hz going to 48,000 Hz may give 47,936 to 48,064.
            EXPECT_NEAR(double(decoded.frames), expected, 64.0);
            EXPECT_EQ(decoded.pcm.size(), std::size_t(decoded.frames) * std::size_t(bytesPerFrame(output)));
            bool heard = false;
            // Only float output is scanned for range and sound; for the integer types the checks
            // above on format, count and size are all there is.
            if (output.sampleType == SampleType::Float)
                EXPECT_TRUE(allWithin<float>(decoded.pcm, -1.0f, 1.0f, heard));
            else
                heard = true;
            EXPECT_TRUE(heard);
        }
    }
}

struct BadInput
{
    const char *what;
    std::string bytes;
    DecodeOutcome outcome;
    // Rows that leave this out get the common limit; the last row sets 10 to fall below its
    // sound's real length.
    int maxSeconds = MaxSeconds;
};

std::vector<BadInput> badInputs()
{
    const std::string good = testSoundBytes("unnamed_1421.adx");
    // Works on a fresh copy each time, so every row differs from the good sound by its own change
    // alone.
    auto changed = [&](auto change) {
        std::string bytes = good;
        change(bytes);
        return bytes;
    };
    return {
        {"no bytes", "", DecodeOutcome::NotAdx},
        {"text", "unnamed_1421.adx is a sound", DecodeOutcome::NotAdx},
        {"a wave file", "RIFF\x24\0\0\0WAVEfmt ", DecodeOutcome::NotAdx},
        {"the first two bytes only", good.substr(0, 2), DecodeOutcome::Damaged},
        {"cut inside the header", good.substr(0, 20), DecodeOutcome::Damaged},
        {"the header only", good.substr(0, 36), DecodeOutcome::CutShort},
        {"cut in half", good.substr(0, good.size() / 2), DecodeOutcome::CutShort},
        {"no channels", changed([](std::string &b) { b[AdxChannelsAt] = 0; }), DecodeOutcome::Damaged},
        {"three channels", changed([](std::string &b) { b[AdxChannelsAt] = 3; }), DecodeOutcome::Damaged},
        {"a rate of 0", changed([](std::string &b) { putBigEndian32(b, AdxRateAt, 0); }), DecodeOutcome::Damaged},
        {"a rate of 4 GHz", changed([](std::string &b) { putBigEndian32(b, AdxRateAt, 0xFFFFFFFF); }),
         DecodeOutcome::Damaged},
        {"an unknown encoding", changed([](std::string &b) { b[4] = 2; }), DecodeOutcome::Damaged},
        {"data beyond the end", changed([](std::string &b) { b[2] = char(0x7F); }), DecodeOutcome::Damaged},
        {"a mangled copyright tag", changed([](std::string &b) { b[0x1F] = 'X'; }), DecodeOutcome::Damaged},
        {"claims ten hours", changed([](std::string &b) { putBigEndian32(b, AdxSamplesAt, 16000u * 36000u); }),
         DecodeOutcome::TooLong},
        {"longer than its header says, and than the limit",
         changed([](std::string &b) {
             // The header now claims 32 samples at 1,000 Hz, 0.032 s, while the blocks still hold
             // about 11 s. The limit of 10 s must therefore be held against what is really
             // decoded, not just against the claim.
             putBigEndian32(b, AdxRateAt, 1000);
             putBigEndian32(b, AdxSamplesAt, 32);
         }),
         DecodeOutcome::TooLong, 10},
    };
}

TEST(AdxDecoder, RefusesBadInputWithItsReason)
{
    for (const BadInput &input : badInputs()) {
        SCOPED_TRACE(input.what);
        const DecodedSound decoded = decodeAdx(asBytes(input.bytes), {48000, 2, SampleType::Float}, input.maxSeconds);
        EXPECT_EQ(decoded.outcome, input.outcome);
        // This holds for sounds cut short too, where part of the data could have been decoded: no
        // partial PCM is handed out.
        EXPECT_TRUE(decoded.pcm.empty());
    }
}

TEST(AdxDecoder, TakesASoundJustWithinTheLimit)
{
    std::string bytes = testSoundBytes("unnamed_1421.adx");
    // Lowering the rate stretches the same samples over more time, which puts the length between
    // the two whole-second limits tried below.
    putBigEndian32(bytes, AdxRateAt, 1000); // 11.36 s
    EXPECT_EQ(decodeAdx(asBytes(bytes), {}, 12).outcome, DecodeOutcome::Decoded);
    EXPECT_EQ(decodeAdx(asBytes(bytes), {}, 11).outcome, DecodeOutcome::TooLong);
}

// One block at 67,584 Hz, claiming a single sample, as a fuzzer found it:
// it decodes at its own rate, but to no frames at an output's 48 kHz, which
// is told, not played as silence.
TEST(AdxDecoder, ASoundOfNoSamplesAtTheOutputsRateIsTold)
{
    // The length is given because the literal contains zero bytes, at which a plain C string would
    // end. Bytes 8 to 11 hold the rate, 0x00010800 = 67,584, and bytes 12 to 15 the single sample.
    std::string bytes("\x80\x00\x00\x20\x03\x12\x04\x01\x00\x01\x08\x00\x00\x00\x00\x01"
                      "\x7c\xf4\x03\x00", 20);
    bytes.resize(30, '\0');
    bytes += "(c)CRI";
    bytes += std::string("\x00\x10", 2) + std::string(16, '\x11');
    bytes.resize(70, '\0');

    EXPECT_EQ(decodeAdx(asBytes(bytes), {}, MaxSeconds).outcome, DecodeOutcome::Decoded);
    const DecodedSound converted = decodeAdx(asBytes(bytes), {48000, 2, SampleType::Float}, MaxSeconds);
    // One sample at 67,584 Hz is 48,000 / 67,584, about 0.71 of a frame, at the output's rate.
    EXPECT_EQ(converted.outcome, DecodeOutcome::NoSound);
    EXPECT_TRUE(converted.pcm.empty());
    EXPECT_EQ(converted.frames, 0);
}

// A header of `size` bytes, its copyright mark ending where its data
// begins, and blocks of `channels` interleaved with a steady tone.
std::string adxHeader(std::size_t size, int channels, std::uint32_t rate, std::uint32_t samples)
{
    std::string bytes(size, '\0');
    bytes[0] = char(0x80);
    // Bytes 2 and 3 hold the data's start less 4, high byte first: a 36-byte header stores 32, or
    // 0x0020.
    bytes[2] = char(((size - 4) >> 8) & 0xFF);
    bytes[3] = char((size - 4) & 0xFF);
    bytes[4] = 3;
    bytes[5] = 18;
    bytes[6] = 4;
    bytes[AdxChannelsAt] = char(channels);
    putBigEndian32(bytes, AdxRateAt, rate);
    putBigEndian32(bytes, AdxSamplesAt, samples);
    // The mark takes the last six bytes, so size must leave room for the fields before it; at 24
    // bytes it starts at 18, just clear of the sample count.
    bytes.replace(size - 6, 6, "(c)CRI");
    return bytes;
}

// Each block is 18 bytes, as byte 5 of the header says: two leading bytes and 16 bytes of 4-bit
// codes. All blocks are alike, so the order of the channels makes no difference.
std::string adxBlocks(int channels, int blocksPerChannel)
{
    std::string bytes;
    for (int block = 0; block < channels * blocksPerChannel; ++block)
        bytes += std::string("\x00\x10", 2) + std::string(16, '\x11');
    return bytes;
}

constexpr int Blocks = 8;
// Counted per channel: 16 bytes of 4-bit codes give 32 samples a block, so 8 blocks give 256.
constexpr std::uint32_t BlockSamples = Blocks * 32;

// FFmpeg sets its decoder up from a header of 24 bytes or more; a shorter
// one leaves it to take the first block for the header, unchecked. A fuzzer
// found a 23-byte stereo header whose first block heads the sound as mono:
// the resampler, set up for two channels, read the second from address 0.
TEST(AdxDecoder, RefusesAHeaderTooShortToSetTheDecoderUp)
{
    // Each sound puts a complete 36-byte header, the size of two blocks, where the first blocks
    // belong. The last one agrees with the outer header in rate and channels, so it must be
    // refused for the 23-byte length and not for a mismatch.
    const struct
    {
        const char *what;
        std::string bytes;
    } inputs[] = {
        {"stereo, its first block heading it as mono, as the fuzzer found it",
         adxHeader(23, 2, 15872, 40) + adxHeader(36, 1, 22050, BlockSamples) + adxBlocks(1, Blocks)},
        {"mono, its first block heading it as stereo at another rate",
         adxHeader(23, 1, 16000, BlockSamples) + adxHeader(36, 2, 22050, BlockSamples) + adxBlocks(2, Blocks)},
        {"its first block heading it just as it is",
         adxHeader(23, 2, 16000, BlockSamples) + adxHeader(36, 2, 16000, BlockSamples) + adxBlocks(2, Blocks)},
    };
    for (const auto &input : inputs) {
        SCOPED_TRACE(input.what);
        // Tried with and without a conversion, since the refusal must not depend on the output
        // asked for.
        for (const PcmFormat &target : {PcmFormat{}, PcmFormat{48000, 2, SampleType::Float}}) {
            const DecodedSound decoded = decodeAdx(asBytes(input.bytes), target, MaxSeconds);
            EXPECT_EQ(decoded.outcome, DecodeOutcome::Damaged);
            EXPECT_TRUE(decoded.pcm.empty());
        }
    }
    // The same sound behind a header of 24 bytes is decoded.
    const std::string smallest = adxHeader(24, 2, 16000, BlockSamples) + adxBlocks(2, Blocks);
    const DecodedSound decoded = decodeAdx(asBytes(smallest), {}, MaxSeconds);
    EXPECT_EQ(decoded.outcome, DecodeOutcome::Decoded);
    // 256 and not 512: frames are counted once for both channels.
    EXPECT_EQ(decoded.sourceFrames, BlockSamples);
}

} // namespace
