/*
 * Loads a test sound whole into a string, whose bytes a test can cut or overwrite at the offsets
 * here before handing them to the decoder as a byte vector.
 */
#pragma once

#include "TestSounds.h"

#include "../core/TempDir.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quillmoor::test {

// Offsets of the ADX header's fields (big-endian) that the bad inputs change.
constexpr std::size_t AdxChannelsAt = 7;
constexpr std::size_t AdxRateAt = 8;
constexpr std::size_t AdxSamplesAt = 12;

inline std::string testSoundBytes(std::string_view file)
{
    return readFile(testSoundFolder() / file);
}

inline void putBigEndian32(std::string &bytes, std::size_t at, std::uint32_t value)
{
    // The highest byte goes first: 1000 is stored as 00 00 03 E8.
    for (int i = 0; i < 4; ++i)
        bytes[at + std::size_t(i)] = char((value >> (24 - 8 * i)) & 0xFF);
}

inline std::vector<std::uint8_t> asBytes(const std::string &text)
{
    return {text.begin(), text.end()};
}

} // namespace quillmoor::test
