#pragma once

#include "Resampling.h"

#include <cstdint>
#include <span>

namespace quillmoor::sound {

enum class InputOutcome {
    Decoded,
    NotSound,  // no format FFmpeg knows, or no audio in it
    Damaged,   // the format is known but its data does not decode
    TooLong,   // longer than the limit
    NoSamples, // it decodes, to nothing
    Failed,    // the decoding library refused for a reason of its own
};

struct InputSound
{
    InputOutcome outcome = InputOutcome::Decoded;
    FloatSound sound; // at the file's own rate, its channels (two at most); empty unless Decoded
};

// Most channels an input may have, and the highest rate; more channels
// than two are mixed down to two as they are decoded, since the folder's
// format has one or two, so that a minute of input costs at most 92 MB.
inline constexpr int MaxInputChannels = 8;
inline constexpr int MaxInputRate = 192'000;

// Decodes a whole sound file held in memory (WAV, FLAC, Ogg Vorbis or Opus,
// MP3: whatever format FFmpeg finds in it), its first audio stream, to
// float samples. A sound longer than `maxSeconds` is refused as soon as the
// decoded data passes the limit.
InputSound decodeSoundInput(std::span<const std::uint8_t> bytes, int maxSeconds);

} // namespace quillmoor::sound
