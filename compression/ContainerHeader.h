#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace quillmoor::zlibtool {

// The 16-byte header in front of a stored zlib stream: three flag bytes, a
// five-byte magic, then the stream's length and the expanded length, both
// unsigned 32-bit little-endian.
struct ContainerHeader
{
    static constexpr std::size_t Size = 16;
    static constexpr std::size_t FlagsOffset = 0;
    static constexpr std::size_t FlagsSize = 3;
    static constexpr std::size_t MagicOffset = 3;
    static constexpr std::array<std::uint8_t, 5> Magic{0x57, 0x45, 0x53, 0x59, 0x53};
    static constexpr std::size_t StreamLengthOffset = 8;
    static constexpr std::size_t ExpandedLengthOffset = 12;

    using Flags = std::array<std::uint8_t, FlagsSize>;

    // The flags of the files this tool writes; others are accepted on reading.
    static constexpr Flags WrittenFlags{0x00, 0x10, 0x01};

    Flags flags = WrittenFlags;
    std::uint32_t streamLength = 0;
    std::uint32_t expandedLength = 0;

    // Returns true when the magic is present at its offset, whether or not
    // the rest of the header is; false for shorter or other data.
    static bool hasMagic(std::span<const std::uint8_t> bytes);

    // Returns the header at the start of `bytes`, or nullopt when the magic
    // is missing or the data is shorter than a header.
    static std::optional<ContainerHeader> decode(std::span<const std::uint8_t> bytes);

    std::array<std::uint8_t, Size> encode() const;

    bool operator==(const ContainerHeader &) const = default;
};

} // namespace quillmoor::zlibtool
