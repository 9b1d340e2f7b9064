#include "Compressor.h"

#include "ContainerHeader.h"
#include "ToolLimits.h"

#include <zlib.h>

#include <algorithm>

namespace quillmoor::zlibtool {

ToolError compressToContainer(std::span<const std::uint8_t> plain, std::vector<std::uint8_t> &container)
{
    container.clear();
    if (plain.size() > MaxPlainInputSize)
        return ToolError::InputTooLarge;

    const uLong plainSize = static_cast<uLong>(plain.size());
    uLongf streamSize = compressBound(plainSize);
    container.resize(ContainerHeader::Size + streamSize);
    if (compress2(container.data() + ContainerHeader::Size, &streamSize, plain.data(), plainSize,
                  Z_BEST_COMPRESSION)
        != Z_OK) {
        container.clear();
        container.shrink_to_fit();
        return ToolError::CompressionFailed;
    }
    container.resize(ContainerHeader::Size + streamSize);

    ContainerHeader header;
    header.streamLength = static_cast<std::uint32_t>(streamSize);
    header.expandedLength = static_cast<std::uint32_t>(plain.size());
    const auto headerBytes = header.encode();
    std::copy(headerBytes.begin(), headerBytes.end(), container.begin());
    return ToolError::None;
}

} // namespace quillmoor::zlibtool
