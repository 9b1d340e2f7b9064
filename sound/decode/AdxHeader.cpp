/*
 * Tells ADX from other data by the first two bytes, then reads the big-endian fields at their
 * fixed places and refuses values outside the limits below, so that the decoder can rely on the
 * rate and channel count.
 */
#include "AdxHeader.h"

namespace quillmoor::sound {

namespace {

constexpr std::uint8_t Magic[2] = {0x80, 0x00};
constexpr std::uint8_t Encoding = 3;
constexpr std::uint8_t SampleBits = 4;
constexpr int MaxChannels = 2;
constexpr std::uint32_t MinRate = 1'000;
constexpr std::uint32_t MaxRate = 192'000;

std::uint32_t bigEndian(std::span<const std::uint8_t> bytes, std::size_t at, int width)
{
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | bytes[at + std::size_t(i)];
    return value;
}

} // namespace

// `header` is filled before its values are checked, so after Damaged it may hold refused ones;
// rely on it only after Adx.
HeaderCheck readAdxHeader(std::span<const std::uint8_t> bytes, AdxHeader &header)
{
    if (bytes.size() < 2 || bytes[0] != Magic[0] || bytes[1] != Magic[1])
        return HeaderCheck::NotAdx;
    if (bytes.size() < std::size_t(AdxHeader::MinSize))
        return HeaderCheck::Damaged;
    // The stored offset counts from byte 4: a field of 0x0020 puts the data at 36.
    header.dataOffset = int(bigEndian(bytes, 2, 2)) + 4;
    header.channels = bytes[7];
    header.sampleRate = bigEndian(bytes, 8, 4);
    header.samples = bigEndian(bytes, 12, 4);
    if (bytes[4] != Encoding || bytes[5] != AdxHeader::BlockBytes || bytes[6] != SampleBits)
        return HeaderCheck::Damaged;
    if (header.channels < 1 || header.channels > MaxChannels)
        return HeaderCheck::Damaged;
    if (header.sampleRate < MinRate || header.sampleRate > MaxRate)
        return HeaderCheck::Damaged;
    if (header.dataOffset < AdxHeader::MinDataOffset || std::size_t(header.dataOffset) > bytes.size())
        return HeaderCheck::Damaged;
    return HeaderCheck::Adx;
}

} // namespace quillmoor::sound
