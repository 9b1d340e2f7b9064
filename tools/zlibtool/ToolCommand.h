#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace quillmoor::zlibtool {

// One run of the tool, taken from its argument list: "FILE" compresses
// FILE into FILE.zlib, "FILE -d" expands FILE into FILE.unzlib.
struct ToolCommand
{
    enum class Mode { Compress, Expand };

    static constexpr std::string_view ExpandOption = "-d";
    static constexpr std::string_view CompressedSuffix = ".zlib";
    static constexpr std::string_view ExpandedSuffix = ".unzlib";

    Mode mode = Mode::Compress;
    std::filesystem::path input;

    // Returns the input's full path with the mode's suffix appended.
    std::filesystem::path output() const;

    // `arguments` excludes the program name. Only an exact second argument
    // "-d" is the option; the first is always a file name, even when it
    // starts with a dash. Returns nullopt for any other list, and for an
    // empty file name.
    static std::optional<ToolCommand> parse(std::span<const std::filesystem::path::string_type> arguments);
};

} // namespace quillmoor::zlibtool
