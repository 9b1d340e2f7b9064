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
    // Built whole first, so that prefix, text and line end reach the stream in one insertion.
    std::string line(MessagePrefix);
    line += text;
    line += '\n';
    errors << line << std::flush;
}

ToolFailure carryOut(const ToolCommand &command)
{
    const std::filesystem::path output = command.output();
    ToolFailure failure = checkOutputPlace(output);
    if (failure.failed())
        return failure;

    const bool expanding = command.mode == ToolCommand::Mode::Expand;
    std::vector<std::uint8_t> input;
    failure = readInputFile(command.input, expanding ? MaxCompressedInputSize : MaxPlainInputSize, input);
    if (failure.failed())
        return failure;

    std::vector<std::uint8_t> result;
    const ToolError error = expanding ? expandCompressed(input, result) : compressToContainer(input, result);
    if (error != ToolError::None)
        return error;

    return writeFileAtomically(output, result);
}

} // namespace

int runTool(const ToolCommand &command, std::ostream &errors)
{
    ToolFailure failure = ToolError::UnexpectedFailure;
    try {
        failure = carryOut(command);
    } catch (const std::bad_alloc &) {
        // This handler must precede the one for std::exception, from which bad_alloc derives, or
        // it would never run.
        failure = ToolError::OutOfMemory;
    } catch (const std::exception &) {
        failure = ToolError::UnexpectedFailure;
    }
    if (!failure.failed())
        return ExitSuccess;
    writeLine(errors, describe(failure));
    return ExitFailure;
}

int reportUsage(std::ostream &errors)
{
    errors << UsageText << '\n' << std::flush;
    return ExitUsage;
}

} // namespace quillmoor::zlibtool
