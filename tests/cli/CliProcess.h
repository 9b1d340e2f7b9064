#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quillmoor::cli::test {

// The exit codes the companion documents, written out here so that a
// change to them in the program shows.
inline constexpr int ExitSuccess = 0;
inline constexpr int ExitFailure = 1;
inline constexpr int ExitUsage = 2;
inline constexpr int ExitConflicts = 3;

// How a run of the built quillmoor-cli ended.
struct CliProcess
{
    int exitCode = -1; // -1 when it did not exit normally (or ran too long)
    std::string out;   // everything on standard output
    std::string errors; // everything on standard error

    // Runs the built program with exactly `arguments` (no shell), in
    // `workFolder`, and waits for it, for 30 seconds at most.
    static CliProcess run(const std::vector<std::string> &arguments, const std::filesystem::path &workFolder);

    // The same with standard input, output and error on a terminal, as from
    // a console window: `out` is the text the terminal showed of both
    // streams, its lines ended in LF.
    static CliProcess runOnTerminal(const std::vector<std::string> &arguments,
                                    const std::filesystem::path &workFolder);

    // Whether the program run is the Windows one (started through a
    // launcher, wine), which follows Windows' file rules.
    static bool windowsProgram();
};

} // namespace quillmoor::cli::test
