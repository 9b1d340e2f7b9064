#include "Expander.h"

#include "ContainerHeader.h"
#include "ToolLimits.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace quillmoor::zlibtool {

namespace {

// RFC 1950 stream header: CMF then FLG.
constexpr std::uint8_t CompressionMethodMask = 0x0F;
constexpr std::uint8_t DeflateMethod = 8;
constexpr unsigned MaxWindowInfo = 7;
constexpr unsigned HeaderCheckDivisor = 31;
constexpr std::uint8_t PresetDictionaryFlag = 0x20;

// Owns a zlib inflate state for one stream.
class Inflater
{
public:
    Inflater() { ready = inflateInit(&stream) == Z_OK; }
    ~Inflater()
    {
        if (ready)
            inflateEnd(&stream);
    }
    Inflater(const Inflater &) = delete;
    Inflater &operator=(const Inflater &) = delete;

    z_stream stream{};
    bool ready = false;
};

// What the stream must satisfy beyond being a valid zlib stream.
// Deflate's largest expansion: 258 bytes from two bits, plus block overhead.
constexpr std::size_t MaxDeflateRatio = 1032;

struct StreamLimits
{
    std::size_t maxExpanded = MaxExpandedSize;
    ToolError overLimit = ToolError::ExpandedAboveLimit;
    std::size_t maxStreamLength = std::numeric_limits<std::size_t>::max();
};

// zlib writes straight into `expanded`: no chunk to copy the output out of,
// and when the expanded length is known, one call with room for all of it.
// The room ends one byte past the limit, so that output beyond it shows.
// `knownLength`, when not zero, is the length the container header claims.
ToolError inflateInto(std::span<const std::uint8_t> input, const StreamLimits &limits,
                      std::size_t knownLength, std::vector<std::uint8_t> &expanded)
{
    Inflater inflater;
    if (!inflater.ready)
        return ToolError::InflaterFailed;
    z_stream &stream = inflater.stream;

    const std::size_t roomLimit = limits.maxExpanded + 1;
    std::size_t used = 0;
    std::size_t fed = 0;
    for (;;) {
        if (stream.avail_in == 0 && fed < input.size()) {
            const std::size_t piece = std::min<std::size_t>(input.size() - fed,
                                                            std::numeric_limits<uInt>::max());
            stream.next_in = input.data() + fed;
            stream.avail_in = static_cast<uInt>(piece);
            fed += piece;
        }
        if (used == expanded.size()) {
            // An unknown length grows by doubling, from one chunk. A claimed
            // one is believed only as far as deflate can expand the input
            // (at most 1,032 times), so a lying header costs no more memory
            // than an honest stream could.
            const std::size_t possible = input.size() * MaxDeflateRatio + ChunkSize;
            const std::size_t wanted = used == 0 && knownLength > 0
                ? std::min(knownLength + 1, possible)
                : std::max(used * 2, ChunkSize);
            // Exactly this much: a vector left to grow by itself would take
            // twice the limit for the last byte past it.
            const std::size_t size = std::min(wanted, roomLimit);
            expanded.reserve(size);
            expanded.resize(size);
        }
        const std::size_t room = std::min<std::size_t>(expanded.size() - used,
                                                       std::numeric_limits<uInt>::max());
        stream.next_out = expanded.data() + used;
        stream.avail_out = static_cast<uInt>(room);

        const int result = inflate(&stream, Z_NO_FLUSH);
        used += room - stream.avail_out;
        if (used > limits.maxExpanded)
            return limits.overLimit;

        switch (result) {
        case Z_STREAM_END: {
            expanded.resize(used);
            const std::size_t consumed = fed - stream.avail_in;
            return consumed > limits.maxStreamLength ? ToolError::StreamLongerThanHeader
                                                     : ToolError::None;
        }
        case Z_OK:
            break;
        case Z_BUF_ERROR:
            // No progress is possible: every input byte is used up.
            return ToolError::StreamEndsEarly;
        case Z_NEED_DICT:
        case Z_DATA_ERROR:
            return ToolError::StreamDamaged;
        default:
            return ToolError::InflaterFailed;
        }
    }
}

ToolError expandInto(std::span<const std::uint8_t> input, std::vector<std::uint8_t> &expanded)
{
    if (input.empty())
        return ToolError::EmptyInput;

    if (ContainerHeader::hasMagic(input)) {
        const auto header = ContainerHeader::decode(input);
        if (!header)
            return ToolError::HeaderTruncated;
        if (header->expandedLength > MaxExpandedSize)
            return ToolError::ClaimAboveLimit;
        const StreamLimits limits{header->expandedLength, ToolError::ExpandedLengthDiffers,
                                  header->streamLength};
        const ToolError error = inflateInto(input.subspan(ContainerHeader::Size), limits,
                                            header->expandedLength, expanded);
        if (error != ToolError::None)
            return error;
        return expanded.size() == header->expandedLength ? ToolError::None
                                                         : ToolError::ExpandedLengthDiffers;
    }

    if (hasZlibStreamHeader(input))
        return inflateInto(input, StreamLimits{}, 0, expanded);

    return ToolError::UnrecognisedInput;
}

} // namespace

bool hasZlibStreamHeader(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < 2)
        return false;
    const std::uint8_t cmf = bytes[0];
    const std::uint8_t flg = bytes[1];
    return (cmf & CompressionMethodMask) == DeflateMethod
        && unsigned(cmf >> 4) <= MaxWindowInfo
        && ((unsigned(cmf) << 8) | flg) % HeaderCheckDivisor == 0
        && (flg & PresetDictionaryFlag) == 0;
}

ToolError expandCompressed(std::span<const std::uint8_t> input, std::vector<std::uint8_t> &expanded)
{
    expanded.clear();
    const ToolError error = expandInto(input, expanded);
    if (error != ToolError::None) {
        expanded.clear();
        expanded.shrink_to_fit();
    }
    return error;
}

} // namespace quillmoor::zlibtool
