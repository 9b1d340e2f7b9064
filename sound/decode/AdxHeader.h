#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace quillmoor::sound {

// What the decoder needs from an ADX file's header, read before any
// decoding so that a file claiming too much is refused at once. All fields
// are big-endian: 0x80 0x00, the offset of the data less 4 (16 bits), the
// encoding (3), the block size (18), the sample bits (4), the channel count,
// the sample rate and the count of samples per channel (32 bits each).
struct AdxHeader
{
    static constexpr int MinSize = 16;
    // FFmpeg's decoder sets itself up from a header of at least this size;
    // from a shorter one it takes the first block of data for the header,
    // which nothing here has checked.
    static constexpr int MinDataOffset = 24;
    static constexpr int SamplesPerBlock = 32;
    static constexpr int BlockBytes = 18;

    int dataOffset = 0;
    int channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t samples = 0;
};

enum class HeaderCheck { Adx, NotAdx, Damaged };

// NotAdx when the bytes do not begin like an ADX file; Damaged when they do
// but the header cannot be right (too short, an unknown encoding, no or too
// many channels, a sample rate outside 1 kHz to 192 kHz, a header shorter
// than MinDataOffset, the data past the end of the file).
HeaderCheck readAdxHeader(std::span<const std::uint8_t> bytes, AdxHeader &header);

} // namespace quillmoor::sound
