/*
 * Turns the command-line arguments into a checked command and derives the output path from its
 * input and mode.
 */
#include "ToolCommand.h"

#include <string>

namespace quillmoor::zlibtool {

std::filesystem::path ToolCommand::output() const
{
    std::filesystem::path result = input;
    // Appending keeps the old extension: a.txt gives a.txt.zlib.
    result += std::string(mode == Mode::Expand ? ExpandedSuffix : CompressedSuffix);
    return result;
}

std::optional<ToolCommand> ToolCommand::parse(std::span<const std::filesystem::path::string_type> arguments)
{
    if (arguments.empty() || arguments.size() > 2 || arguments[0].empty())
        return std::nullopt;

    ToolCommand command;
    command.input = std::filesystem::path(arguments[0]);
    if (arguments.size() == 2) {
        // Goes through path to get the native character type, wide on Windows, that the arguments
        // use.
        const auto option = std::filesystem::path(std::string(ExpandOption)).native();
        if (arguments[1] != option)
            return std::nullopt;
        command.mode = Mode::Expand;
    }
    return command;
}

} // namespace quillmoor::zlibtool
