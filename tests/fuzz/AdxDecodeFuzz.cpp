// The commentary sounds' decoder on arbitrary bytes as an ADX file, once
// at the file's own format and once converted for an audio output. Either
// it refuses with a reason and no samples, or its samples fill exactly the
// frames it reports and stay within the time limit.

#include "FuzzCheck.h"

#include "AdxDecoder.h"

#include <cstdint>
#include <span>

namespace {

using namespace quillmoor::sound;
using quillmoor::fuzz::require;

// Small, so that a run spends its time on the format, not on long sounds.
constexpr int MaxSeconds = 2;
constexpr std::int64_t Slack = 8192; // frames a resampler may add

void check(std::span<const std::uint8_t> bytes, const PcmFormat &target)
{
    const DecodedSound sound = decodeAdx(bytes, target, MaxSeconds);
    if (sound.outcome != DecodeOutcome::Decoded) {
        require(sound.pcm.empty(), "a refusal leaves no samples");
        return;
    }
    require(sound.format.valid(), "a decoded sound has a format");
    if (target.valid())
        require(sound.format == target, "the sound comes in the format asked for");
    require(sound.frames > 0, "a decoded sound has samples");
    require(sound.pcm.size() == std::size_t(sound.frames) * std::size_t(bytesPerFrame(sound.format)),
            "the samples fill the frames reported");
    require(sound.sourceFrames <= std::int64_t(MaxSeconds) * sound.sourceRate, "the sound stays within the limit");
    require(sound.frames <= std::int64_t(MaxSeconds) * sound.format.sampleRate + Slack,
            "the output stays within the limit");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::span bytes(data, size);
    check(bytes, {});
    check(bytes, {48000, 2, SampleType::Float});
    return 0;
}
