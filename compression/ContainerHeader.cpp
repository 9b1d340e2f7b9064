/*
 * Converts the container header between its 16 bytes and its fields, placing each part by the
 * offset constants so that reading and writing agree.
 */
#include "ContainerHeader.h"

#include "LittleEndian.h"

#include <algorithm>

namespace quillmoor::zlibtool {

bool ContainerHeader::hasMagic(std::span<const std::uint8_t> bytes)
{
    // Eight bytes are enough here, so input cut off at 8 to 15 bytes is still recognised as a
    // container, although decode() refuses it.
    if (bytes.size() < MagicOffset + Magic.size())
        return false;
    return std::equal(Magic.begin(), Magic.end(), bytes.begin() + MagicOffset);
}

std::optional<ContainerHeader> ContainerHeader::decode(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < Size || !hasMagic(bytes))
        return std::nullopt;
    ContainerHeader header;
    std::copy_n(bytes.begin() + FlagsOffset, FlagsSize, header.flags.begin());
    // Both lengths are taken as claimed and not compared with the data that follows; that is left
    // to the caller.
    header.streamLength = readUInt32LE(bytes.data() + StreamLengthOffset);
    header.expandedLength = readUInt32LE(bytes.data() + ExpandedLengthOffset);
    return header;
}

std::array<std::uint8_t, ContainerHeader::Size> ContainerHeader::encode() const
{
    std::array<std::uint8_t, Size> bytes{};
    std::copy(flags.begin(), flags.end(), bytes.begin() + FlagsOffset);
    std::copy(Magic.begin(), Magic.end(), bytes.begin() + MagicOffset);
    writeUInt32LE(bytes.data() + StreamLengthOffset, streamLength);
    writeUInt32LE(bytes.data() + ExpandedLengthOffset, expandedLength);
    return bytes;
}

} // namespace quillmoor::zlibtool
