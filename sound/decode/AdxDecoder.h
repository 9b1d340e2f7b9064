#pragma once

#include "DecodeOutcome.h"
#include "PcmFormat.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quillmoor::sound {

struct DecodedSound
{
    DecodeOutcome outcome = DecodeOutcome::Decoded;
    PcmFormat format;             // of `pcm`
    int sourceRate = 0;           // the file's own
    int sourceChannels = 0;
    std::int64_t sourceFrames = 0; // decoded, at the file's rate
    std::int64_t frames = 0;       // in `pcm`
    std::vector<std::uint8_t> pcm; // empty unless Decoded
};

// Decodes a whole ADX file held in memory and converts it to `target`
// (resampled and remixed as needed); an invalid `target` keeps the file's
// own rate and channels, as 16-bit samples. Sounds longer than `maxSeconds`
// are refused, before decoding when the header says so, else as soon as the
// decoded data passes the limit, so the output never grows beyond
// `maxSeconds` of `target`.
DecodedSound decodeAdx(std::span<const std::uint8_t> bytes, const PcmFormat &target, int maxSeconds);

} // namespace quillmoor::sound
