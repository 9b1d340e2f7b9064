#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quillmoor::cli {

// Where a command writes: results on `out`, messages on `errors`.
struct Output
{
    std::ostream &out;
    std::ostream &errors;
};

// Each returns the program's exit code (CliExit.h).

int runShow(const std::string &file, const Output &output);

struct ExportOptions
{
    std::string file;
    std::string outputFile;   // empty or "-": standard output
    std::string originalFile; // empty: every record
    bool breakHardLinks = false; // replace an output file that has other names
};
int runExport(const ExportOptions &options, const Output &output);

struct ApplyOptions
{
    std::string patchFile;
    std::vector<std::string> files;
    bool dryRun = false;
    bool breakHardLinks = false; // replace a file that has other names
};
int runApply(const ApplyOptions &options, const Output &output);

// The values of `set`, as typed; unset ones are left as they are.
struct SetOptions
{
    std::vector<std::string> files;
    std::string id;
    std::optional<std::string> status;
    std::optional<std::string> firstSound;
    std::optional<std::string> secondNameSound;
    bool breakHardLinks = false;
};
int runSet(const SetOptions &options, const Output &output);

struct MergeOptions
{
    std::string baseFile;
    std::vector<std::string> mods;
    std::string outputFile;          // empty: none
    bool inPlace = false;            // write over the base instead
    std::vector<std::string> preferred; // mods, the first preferred most
    bool laterWins = false;
    std::string reportFile; // empty: none; "-": standard output
    bool dryRun = false;
    bool breakHardLinks = false;
};
int runMerge(const MergeOptions &options, const Output &output);

int runDiff(const std::string &fileA, const std::string &fileB, const Output &output);

} // namespace quillmoor::cli
