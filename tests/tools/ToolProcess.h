#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quillmoor::zlibtool::test {

// How a run of the built tool ended.
struct ToolProcess
{
    int exitCode = -1;      // -1 when the tool did not exit normally
    std::string errorText;  // everything it wrote to stderr

    // Runs the tool under test with exactly `arguments` (no shell involved),
    // in the working folder `workFolder`, and waits for it. Returns exitCode
    // -1 when the tool could not be started or was killed.
    //
    // The tool under test is the one built beside these tests, unless the
    // environment names another build of it: QUILLMOOR_TOOL is its path and
    // QUILLMOOR_TOOL_LAUNCHER, when set, a program that runs it with the
    // same arguments (so that `wine zlibtool.exe ...` tests the Windows build).
    static ToolProcess run(const std::vector<std::string> &arguments,
                           const std::filesystem::path &workFolder);

    // Whether the tool run is the Windows one (started through a launcher).
    static bool windowsProgram();
};

} // namespace quillmoor::zlibtool::test
