// The compression tool's expander on arbitrary bytes as a compressed file.
// Either it refuses with a named reason and no output, or its output stays
// under the tool's limit and compresses and expands back to itself. Run with
// -malloc_limit_mb and -rss_limit_mb so that an allocation or a footprint
// beyond the limit is a crash as well.

#include "FuzzCheck.h"

#include "Compressor.h"
#include "Expander.h"
#include "ToolError.h"
#include "ToolLimits.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace {

using namespace quillmoor::zlibtool;
using quillmoor::fuzz::require;

// What the tool says of a reason it does not know.
constexpr std::string_view UnknownErrorText = "unknown error";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::vector<std::uint8_t> expanded;
    const ToolError error = expandCompressed(std::span(data, size), expanded);
    if (error != ToolError::None) {
        require(toolErrorText(error) != UnknownErrorText, "a refusal names a known reason");
        require(expanded.empty(), "a refusal leaves no output");
        return 0;
    }
    require(expanded.size() <= MaxExpandedSize, "the output stays within the limit");

    std::vector<std::uint8_t> container;
    require(compressToContainer(expanded, container) == ToolError::None, "an expanded output compresses");
    std::vector<std::uint8_t> again;
    require(expandCompressed(container, again) == ToolError::None, "a compressed output expands");
    require(again == expanded, "an output compresses and expands back to itself");
    return 0;
}
