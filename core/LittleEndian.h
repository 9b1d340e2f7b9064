/*
 * Converts 16-bit and 32-bit integers to and from bytes, lowest byte first, using shifts on
 * unsigned values. The caller must provide two or four bytes; nothing here checks a length or a
 * null pointer.
 */
#pragma once

#include <cstddef>
#include <cstdint>

namespace quillmoor {

// Explicit little-endian two's complement coding, independent of the host's
// byte order and of struct layout.

inline std::int16_t readInt16LE(const std::uint8_t *bytes)
{
    // The bytes FE FF give 0xFFFE, which the signed cast turns into -2.
    const auto value = static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
    return static_cast<std::int16_t>(value);
}

inline std::int32_t readInt32LE(const std::uint8_t *bytes)
{
    // Each byte is widened before its shift, since a top byte of 0x80 or more shifted as int would
    // reach the sign bit.
    const std::uint32_t value = std::uint32_t(bytes[0]) | (std::uint32_t(bytes[1]) << 8)
                              | (std::uint32_t(bytes[2]) << 16) | (std::uint32_t(bytes[3]) << 24);
    return static_cast<std::int32_t>(value);
}

inline std::uint32_t readUInt32LE(const std::uint8_t *bytes)
{
    return static_cast<std::uint32_t>(readInt32LE(bytes));
}

inline void writeInt16LE(std::uint8_t *bytes, std::int16_t value)
{
    const auto bits = static_cast<std::uint16_t>(value);
    bytes[0] = static_cast<std::uint8_t>(bits & 0xFF);
    bytes[1] = static_cast<std::uint8_t>(bits >> 8);
}

inline void writeInt32LE(std::uint8_t *bytes, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i)
        bytes[i] = static_cast<std::uint8_t>((bits >> (8 * i)) & 0xFF);
}

inline void writeUInt32LE(std::uint8_t *bytes, std::uint32_t value)
{
    writeInt32LE(bytes, static_cast<std::int32_t>(value));
}

} // namespace quillmoor
