#pragma once

namespace quillmoor::sound {

enum class DecodeOutcome {
    Decoded,
    NotAdx,   // not ADX sound at all
    Damaged,  // ADX, but the header or the data cannot be decoded
    CutShort, // fewer samples than the header promises
    TooLong,  // longer than the limit, by its header or its data
    NoSound,  // it decodes, but to no samples at the output's rate
    Failed,   // the decoding library refused for a reason of its own
};

} // namespace quillmoor::sound
