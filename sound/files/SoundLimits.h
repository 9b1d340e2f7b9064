#pragma once

#include <cstdint>

namespace quillmoor::sound {

// Bounds on what one commentary sound may cost. A spoken team name lasts a
// second or two; a whole minute of stereo ADX at 48 kHz is about 3.2 MB.
struct SoundLimits
{
    std::uint64_t maxFileBytes = 8u << 20;
    int maxSeconds = 60;
};

} // namespace quillmoor::sound
