#pragma once

namespace quillmoor::sound {

enum class DecodeOutcome {
    Decoded,
    NotAdx,   // not ADX sound at all
    Damaged,  // ADX, but the header or the data cannot be decoded
    CutShort, // fewer samples than the header promises
    TooLong,  // longer than the limit, by its header or its data
    Failed,   // the decoding library refused for a reason of its own
};

} // namespace quillmoor::sound
