#include "ConsoleOutput.h"
#include "ToolCommand.h"
#include "ToolRun.h"

#include <filesystem>
#include <iostream>
#include <vector>

// Arguments are taken in the platform's native form (wide on Windows) so
// that any file name reaches the file system unchanged.
#ifdef _WIN32
int wmain(int argc, wchar_t **argv)
#else
int main(int argc, char **argv)
#endif
{
    using namespace quillmoor::zlibtool;
    // The system's reasons are in the user's language, in any script.
    quillmoor::writeConsolesAsUtf16();
    std::vector<std::filesystem::path::string_type> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);

    const auto command = ToolCommand::parse(arguments);
    if (!command)
        return reportUsage(std::cerr);
    return runTool(*command, std::cerr);
}
