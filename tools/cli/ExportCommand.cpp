/*
 * Turns a table into CSV, either whole or just the records changed since another table, and sends
 * it to standard output or to a file. A table that cannot be read ends the run before anything is
 * written.
 */
#include "CliExit.h"
#include "Commands.h"
#include "Messages.h"
#include "TableFile.h"

#include "PatchPlan.h"
#include "RelinkCsv.h"

namespace quillmoor::cli {

int runExport(const ExportOptions &options, const Output &output)
{
    const TableRead read = readTableFile(options.file);
    if (!read.file) {
        reportFileError(output.errors, options.file, read.reason);
        return ExitFailure;
    }
    std::string csv;
    // An empty name means the option was not given.
    if (options.originalFile.empty()) {
        csv = writeRelinkCsv(read.file->records);
    } else {
        const TableRead original = readTableFile(options.originalFile);
        if (!original.file) {
            reportFileError(output.errors, options.originalFile, original.reason);
            return ExitFailure;
        }
        csv = writeRelinkCsv(recordsChangedSince(read.file->records, original.file->records));
    }

    if (options.outputFile.empty()) {
        output.out << csv << std::flush;
        // The stream is tested after the flush, so a write that failed gives a failing exit
        // status.
        return output.out ? ExitSuccess : ExitFailure;
    }
    const std::vector<std::uint8_t> bytes(csv.begin(), csv.end());
    if (const auto reason = replaceFile(pathFromArgument(options.outputFile), bytes)) {
        reportFileError(output.errors, options.outputFile, *reason);
        return ExitFailure;
    }
    return ExitSuccess;
}

} // namespace quillmoor::cli
