#include "Catalogue.h"
#include "CliExit.h"
#include "Commands.h"
#include "LeftoverFiles.h"
#include "Messages.h"
#include "ReplaceCheck.h"
#include "TableFile.h"

#include "PatchPlan.h"
#include "RelinkCsv.h"

namespace quillmoor::cli {

namespace {

namespace fs = std::filesystem;

// `-o -`: the CSV goes where it goes without -o.
constexpr std::string_view StandardOutput = "-";

// Whether `output` is a table this export reads, by whatever name: another
// spelling of its path, a link to it, another of its names (hard links).
bool isInput(const fs::path &output, const ExportOptions &options)
{
    for (const std::string *input : {&options.file, &options.originalFile}) {
        if (!input->empty() && sameFile(output, pathFromArgument(*input)))
            return true;
    }
    return false;
}

// The file the CSV replaces, held to the rules of every other write; a path
// that names nothing yet is a new file. Returns the reason for a refusal.
std::optional<std::string> checkOutput(const fs::path &path, const ExportOptions &options, fs::path &target)
{
    if (isInput(path, options))
        return std::string(QT_TRANSLATE_NOOP("quillmoor-cli", "it is a table this export reads"));
    return checkWritable(path, options.breakHardLinks, target);
}

} // namespace

int runExport(const ExportOptions &options, const Output &output)
{
    const bool intoFile = !options.outputFile.empty() && options.outputFile != StandardOutput;
    const auto failed = [&](const std::string &name, const std::string &reason) {
        reportFileError(output.errors, name, reason);
        if (intoFile)
            reportError(output.errors, translate("quillmoor-cli", "no file was changed"));
        return ExitFailure;
    };

    const TableRead read = readTableFile(options.file);
    if (!read.file)
        return failed(options.file, read.reason);
    std::string csv;
    if (options.originalFile.empty()) {
        csv = writeRelinkCsv(read.file->records);
    } else {
        const TableRead original = readTableFile(options.originalFile);
        if (!original.file)
            return failed(options.originalFile, original.reason);
        csv = writeRelinkCsv(recordsChangedSince(read.file->records, original.file->records));
    }

    if (!intoFile) {
        output.out << csv << std::flush;
        return output.out ? ExitSuccess : ExitFailure;
    }
    fs::path target;
    if (const auto reason = checkOutput(pathFromArgument(options.outputFile), options, target))
        return failed(options.outputFile, *reason);
    // What a killed run left beside the file goes before this run adds its
    // own.
    removeLeftoverTemporaryFiles(target.parent_path());
    const std::vector<std::uint8_t> bytes(csv.begin(), csv.end());
    if (const auto reason = checkRoom(target.parent_path(), bytes.size()))
        return failed(options.outputFile, *reason);
    if (const auto reason = replaceFile(target, bytes))
        return failed(options.outputFile, *reason);
    return ExitSuccess;
}

} // namespace quillmoor::cli
