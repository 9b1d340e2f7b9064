/*
 * Compresses memory to a zlib stream, bare or behind a container header. Both entry points share
 * one helper, which leaves a gap of the requested size in front of the stream; the container
 * variant fills that gap afterwards, when the stream's length is known, so the stream is never
 * moved.
 */
#include "Compressor.h"

#include "ToolLimits.h"

#include <zlib.h>

#include <algorithm>

namespace quillmoor::zlibtool {

namespace {

// Compresses `plain` into `output` after `offset` bytes left for a header.
ToolError compressAfter(std::span<const std::uint8_t> plain, std::size_t offset,
                        std::vector<std::uint8_t> &output)
{
    output.clear();
    if (plain.size() > MaxPlainInputSize)
        return ToolError::InputTooLarge;

    const uLong plainSize = static_cast<uLong>(plain.size());
    // The worst case for this input, so compress2 has enough room. The call replaces it with the
    // real length, to which `output` is then cut.
    uLongf streamSize = compressBound(plainSize);
    output.resize(offset + streamSize);
    if (compress2(output.data() + offset, &streamSize, plain.data(), plainSize, Z_BEST_COMPRESSION)
        != Z_OK) {
        output.clear();
        output.shrink_to_fit();
        return ToolError::CompressionFailed;
    }
    output.resize(offset + streamSize);
    return ToolError::None;
}

} // namespace

ToolError compressToContainer(std::span<const std::uint8_t> plain, std::vector<std::uint8_t> &container,
                              const ContainerHeader::Flags &flags)
{
    const ToolError error = compressAfter(plain, ContainerHeader::Size, container);
    if (error != ToolError::None)
        return error;

    ContainerHeader header;
    header.flags = flags;
    // Both casts are lossless, as the input is at most 64 MiB. A container of 100 bytes records a
    // stream of 84.
    header.streamLength = static_cast<std::uint32_t>(container.size() - ContainerHeader::Size);
    header.expandedLength = static_cast<std::uint32_t>(plain.size());
    const auto headerBytes = header.encode();
    std::copy(headerBytes.begin(), headerBytes.end(), container.begin());
    return ToolError::None;
}

ToolError compressToStream(std::span<const std::uint8_t> plain, std::vector<std::uint8_t> &stream)
{
    return compressAfter(plain, 0, stream);
}

} // namespace quillmoor::zlibtool
