#include "ToolRun.h"

#include "AtomicFileOutput.h"
#include "Compressor.h"
#include "Expander.h"
#include "FileInput.h"
#include "ToolLimits.h"

#include <cstdint>
#include <exception>
#include <new>
#include <string>
#include <vector>

namespace quillmoor::zlibtool {

namespace {

constexpr std::string_view MessagePrefix = "zlibtool: ";

void writeLine(std::ostream &errors, std::string_view text)
{
    std::string line(MessagePrefix);
    line += text;
    line += '\n';
    errors << line << std::flush;
}

ToolError carryOut(const ToolCommand &command)
{
    const std::filesystem::path output = command.output();
    ToolError error = removeOldOutput(output);
    if (error != ToolError::None)
        return error;

    const bool expanding = command.mode == ToolCommand::Mode::Expand;
    std::vector<std::uint8_t> input;
    error = readInputFile(command.input, expanding ? MaxCompressedInputSize : MaxPlainInputSize, input);
    if (error != ToolError::None)
        return error;

    std::vector<std::uint8_t> result;
    error = expanding ? expandCompressed(input, result) : compressToContainer(input, result);
    if (error != ToolError::None)
        return error;

    return writeFileAtomically(output, result);
}

} // namespace

int runTool(const ToolCommand &command, std::ostream &errors)
{
    ToolError error = ToolError::UnexpectedFailure;
    try {
        error = carryOut(command);
    } catch (const std::bad_alloc &) {
        error = ToolError::OutOfMemory;
    } catch (const std::exception &) {
        error = ToolError::UnexpectedFailure;
    }
    if (error == ToolError::None)
        return ExitSuccess;
    writeLine(errors, toolErrorText(error));
    return ExitFailure;
}

int reportUsage(std::ostream &errors)
{
    errors << UsageText << '\n' << std::flush;
    return ExitUsage;
}

} // namespace quillmoor::zlibtool
