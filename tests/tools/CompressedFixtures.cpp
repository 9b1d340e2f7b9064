/*
 * Builds compressed inputs for the tool's tests directly with zlib. Plain bytes go through
 * zlibStream, and container puts the 16-byte header in front of the result. Flags and both header
 * lengths are passed separately from the stream, so a test can also make a header that contradicts
 * its contents; containerOf fills in the matching values.
 */
#include "CompressedFixtures.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <map>

namespace quillmoor::zlibtool::test {

namespace {

constexpr std::size_t SampleHeaderSize = 36;
constexpr std::size_t SampleRecordSize = 48;
constexpr std::size_t SampleRecordCount = 120;
constexpr int DefaultLevel = 6;

void putUInt32LE(Bytes &bytes, std::size_t offset, std::uint32_t value)
{
    // Lowest byte first: 0x0102 is stored as 02 01 00 00.
    for (std::size_t i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

} // namespace

std::uint32_t getUInt32LE(const Bytes &bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= std::uint32_t(bytes.at(offset + i)) << (8 * i);
    return value;
}

Bytes sampleTable()
{
    // 36 + 120 * 48 = 5796 bytes, zero wherever nothing is written below.
    Bytes table(SampleHeaderSize + SampleRecordCount * SampleRecordSize, 0);
    putUInt32LE(table, 0, 1);
    putUInt32LE(table, 4, 8);
    putUInt32LE(table, 32, SampleRecordCount);
    std::uint32_t noise = 0x2545F491;
    for (std::size_t record = 0; record < SampleRecordCount; ++record) {
        const std::size_t base = SampleHeaderSize + record * SampleRecordSize;
        table[base] = static_cast<std::uint8_t>(record);
        table[base + 1] = static_cast<std::uint8_t>(record >> 8);
        // Noise lands on offsets 2, 9, 16, 23, 30, 37 and 44 of the record, clear of its number in
        // bytes 0 and 1.
        for (std::size_t i = 2; i < SampleRecordSize; i += 7) {
            noise = noise * 1664525u + 1013904223u;
            table[base + i] = static_cast<std::uint8_t>(noise >> 24);
        }
    }
    return table;
}

Bytes zlibStream(const Bytes &plain, int level)
{
    // Going in, the size is the buffer's worst-case room; compress2 sets it to the length really
    // written, and the stream is cut to that.
    uLongf size = compressBound(static_cast<uLong>(plain.size()));
    Bytes stream(size);
    const int result = compress2(stream.data(), &size, plain.data(), static_cast<uLong>(plain.size()), level);
    EXPECT_EQ(result, Z_OK);
    stream.resize(size);
    return stream;
}

Bytes container(const std::array<std::uint8_t, 3> &flags, const Bytes &stream,
                std::uint32_t streamLength, std::uint32_t expandedLength)
{
    Bytes bytes(HeaderSize + stream.size(), 0);
    std::copy(WrittenSignature.begin(), WrittenSignature.end(), bytes.begin());
    // Replaces the first three signature bytes; the other five stay.
    std::copy(flags.begin(), flags.end(), bytes.begin());
    putUInt32LE(bytes, StreamLengthOffset, streamLength);
    putUInt32LE(bytes, ExpandedLengthOffset, expandedLength);
    std::copy(stream.begin(), stream.end(), bytes.begin() + HeaderSize);
    return bytes;
}

Bytes containerOf(const Bytes &plain)
{
    const Bytes stream = zlibStream(plain, DefaultLevel);
    return container({WrittenSignature[0], WrittenSignature[1], WrittenSignature[2]}, stream,
                     static_cast<std::uint32_t>(stream.size()), static_cast<std::uint32_t>(plain.size()));
}

const Bytes &zerosStream(std::size_t size)
{
    static std::map<std::size_t, Bytes> built;
    auto found = built.find(size);
    // References into a std::map survive later insertions, so a returned stream stays valid when
    // other sizes are built.
    if (found == built.end())
        found = built.emplace(size, zlibStream(Bytes(size, 0), Z_BEST_COMPRESSION)).first;
    return found->second;
}

} // namespace quillmoor::zlibtool::test
