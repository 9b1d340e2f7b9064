/*
 * Merges mods into a base table and writes the merged table, a report of the merge, or both.
 * runMerge checks the arguments, has readMergeInputs turn the mods into full lists of records,
 * merges these and settles conflicts by the preferences given. Only when no conflict is left does
 * it go on to writing, and it checks both destinations before it replaces either. The table is
 * written before the report.
 */
#include "Catalogue.h"
#include "CliExit.h"
#include "Commands.h"
#include "LeftoverFiles.h"
#include "MergeInputs.h"
#include "MergeReport.h"
#include "Messages.h"
#include "ReplaceCheck.h"
#include "TableFile.h"

#include "RelinkMerge.h"
#include "VisibleText.h"

namespace quillmoor::cli {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view StandardOutput = "-";

// One file by any name, or one name of a file not there yet.
bool oneFile(const std::string &a, const std::string &b)
{
    const fs::path pathA = pathFromArgument(a);
    const fs::path pathB = pathFromArgument(b);
    // The second comparison looks at the spelling alone, so it also works for paths that do not
    // exist yet: `out/../a.bin` and `a.bin` both normalise to `a.bin`.
    return sameFile(pathA, pathB) || pathA.lexically_normal() == pathB.lexically_normal();
}

// A file given twice among the base and the mods, named at its second
// place. Returns false when there is one.
bool eachGivenOnce(const MergeOptions &options, std::ostream &errors)
{
    // The base stands at index 0, so one loop catches both a mod that is the base and a mod given
    // twice.
    std::vector<std::string> names{options.baseFile};
    names.insert(names.end(), options.mods.begin(), options.mods.end());
    bool once = true;
    for (std::size_t later = 1; later < names.size(); ++later) {
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            if (oneFile(names[earlier], names[later])) {
                reportFileError(errors, names[later],
                                format(translate("quillmoor-cli", "it is the same file as %1"), {visibleText(names[earlier])}));
                once = false;
                // One earlier match is enough: a file given three times is reported at its second
                // and its third place, once each.
                break;
            }
        }
    }
    return once;
}

// The mods --prefer names, in its order; none when one names no mod.
std::optional<std::vector<std::size_t>> preferredMods(const MergeOptions &options, std::ostream &errors)
{
    std::vector<std::size_t> preferred;
    for (const std::string &name : options.preferred) {
        std::size_t mod = 0;
        while (mod < options.mods.size() && !oneFile(name, options.mods[mod]))
            ++mod;
        // The search ran off the end, so no mod matched. The caller takes the missing value as a
        // usage error, whereas an empty list just means that nothing was preferred.
        if (mod == options.mods.size()) {
            reportError(errors, format(translate("quillmoor-cli", "--prefer %1 names none of the mods"), {visibleText(name)}));
            return std::nullopt;
        }
        preferred.push_back(mod);
    }
    return preferred;
}

// Why `name` may not be written as the merge's output (or its report,
// `forReport`); none when it may.
std::optional<std::string> checkOutput(const std::string &name, const MergeOptions &options, bool forReport,
                                       fs::path &target)
{
    // Only the table of an in-place merge may land on an input, as there the base is the
    // destination. A report is held against the base and the mods in either mode.
    if (!options.inPlace || forReport) {
        if (oneFile(name, options.baseFile))
            return std::string(forReport ? translate("quillmoor-cli", "it is a file this merge reads")
                                         : translate("quillmoor-cli", "it is the base this merge reads; --in-place writes over it"));
        for (const std::string &mod : options.mods) {
            if (oneFile(name, mod))
                return translate("quillmoor-cli", "it is a file this merge reads");
        }
    }
    // The report is written after the table and would replace it if both had one name. For an
    // in-place merge the comparison with the base above covers this.
    if (forReport && !options.outputFile.empty() && oneFile(name, options.outputFile))
        return translate("quillmoor-cli", "it is the merged table's file");
    // Writing in place goes through the check for a file that is to be replaced. `facts` is filled
    // for that call and not used here.
    if (options.inPlace && !forReport) {
        FileFacts facts;
        return checkReplaceable(pathFromArgument(name), options.breakHardLinks, target, facts);
    }
    return checkWritable(pathFromArgument(name), options.breakHardLinks, target);
}

std::string leftText(std::size_t left)
{
    return translate("quillmoor-cli", "%n conflicts are left unsettled; settle them with --prefer MOD or --order",
                     nullptr, left);
}

} // namespace

int runMerge(const MergeOptions &options, const Output &output)
{
    // For failures that come before any file is replaced. Once the table may have been written
    // this must not be used, which is why a failed report write at the end returns its code
    // directly.
    const auto unchanged = [&](int code) {
        reportError(output.errors, translate("quillmoor-cli", "no file was changed"));
        return code;
    };
    if (options.mods.empty()) {
        reportError(output.errors, translate("quillmoor-cli", "merge needs at least one mod"));
        return ExitUsage;
    }
    if (options.mods.size() > MaxMods) {
        reportError(output.errors, translate("quillmoor-cli", "merge takes at most %n mods", nullptr, MaxMods));
        return ExitUsage;
    }
    // A dry run writes no file and so needs no destination.
    if (!options.dryRun && options.outputFile.empty() && !options.inPlace) {
        reportError(output.errors, translate("quillmoor-cli", "merge needs -o FILE, --in-place or --dry-run"));
        return ExitUsage;
    }
    if (!eachGivenOnce(options, output.errors))
        return unchanged(ExitUsage);
    const auto preferred = preferredMods(options, output.errors);
    if (!preferred)
        return unchanged(ExitUsage);

    std::optional<MergeInputs> inputs = readMergeInputs(options.baseFile, options.mods, output.errors);
    if (!inputs)
        return unchanged(ExitFailure);
    // The base's records and the mods are given up to the merge here. Later code must take the
    // base's records from result.tables[BaseSide], not from `inputs`; the rest of inputs->base is
    // still needed for encoding.
    MergeResult result = mergeTables(std::move(inputs->base.records), std::move(inputs->mods));
    // This is a notice, not a failure: the merge goes on with the other mods.
    for (const std::size_t mod : result.unchangingMods)
        reportFileError(output.errors, options.mods[mod], translate("quillmoor-cli", "it holds the base's records, so it changes nothing"));
    settleConflicts(result, *preferred, options.laterWins);

    // The report on standard output is the CSV alone, so that it can be
    // read as it comes, conflicts left or not.
    const bool reportOnOutput = options.reportFile == StandardOutput;
    // Written before the check for conflicts left, so that the user sees them even when the run
    // ends with ExitConflicts.
    output.out << (reportOnOutput ? mergeReportCsv(result, inputs->modNames) : conflictLines(result, inputs->modNames))
               << std::flush;
    // This comes before the dry-run branch, so a dry run with unsettled conflicts also answers
    // ExitConflicts and can be used to test for them.
    if (const std::size_t left = result.conflictsLeft(); left > 0) {
        reportError(output.errors, leftText(left));
        return unchanged(ExitConflicts);
    }
    // --in-place takes precedence over an output file. A dry run that names neither speaks of the
    // base in its summary.
    const std::string &outputName = options.inPlace || options.outputFile.empty() ? options.baseFile
                                                                                  : options.outputFile;
    const std::string summary = mergeSummary(result, visibleText(outputName));
    // A dry run ends before the destinations are checked, so its success does not say that they
    // can be written. A report file named in the options is not written either.
    if (options.dryRun) {
        if (!reportOnOutput)
            output.out << summary + " (dry run)\n" << std::flush;
        return ExitSuccess;
    }
    const std::vector<RelinkRecord> merged = mergedRecords(result);

    // Every refusal that can be foreseen comes before the first write.
    fs::path target;
    // `target` receives the path that is really written; the messages keep the name as the user
    // typed it.
    if (const auto reason = checkOutput(outputName, options, false, target)) {
        reportFileError(output.errors, outputName, *reason);
        return unchanged(ExitFailure);
    }
    // The report's destination is checked now, although it is written last, so that a refusal here
    // leaves the table untouched.
    const bool writeReport = !options.reportFile.empty() && !reportOnOutput;
    fs::path reportTarget;
    if (writeReport) {
        if (const auto reason = checkOutput(options.reportFile, options, true, reportTarget)) {
            reportFileError(output.errors, options.reportFile, *reason);
            return unchanged(ExitFailure);
        }
    }
    std::vector<std::uint8_t> bytes;
    // The whole file is encoded in memory first, so an encoding failure cannot leave a
    // half-written table.
    if (const auto reason = encodeTableFile(inputs->base, merged, bytes)) {
        reportFileError(output.errors, outputName, *reason);
        return unchanged(ExitFailure);
    }

    // A base no mod changes is not written over.
    const bool writeTable = !(options.inPlace && merged == result.tables[BaseSide]);
    // Room for the table on its disk before anything is written.
    if (const auto reason = writeTable ? checkRoom(target.parent_path(), bytes.size()) : std::nullopt) {
        reportFileError(output.errors, outputName, *reason);
        return unchanged(ExitFailure);
    }
    if (writeTable) {
        removeLeftoverTemporaryFiles(target.parent_path());
        if (const auto reason = replaceFile(target, bytes)) {
            reportFileError(output.errors, outputName, *reason);
            return unchanged(ExitFailure);
        }
    }
    // The report is written even when an unchanged base was left alone above.
    if (writeReport) {
        const std::string csv = mergeReportCsv(result, inputs->modNames);
        removeLeftoverTemporaryFiles(reportTarget.parent_path());
        if (const auto reason = replaceFile(reportTarget, std::vector<std::uint8_t>(csv.begin(), csv.end()))) {
            reportFileError(output.errors, options.reportFile, *reason);
            // The table may already be replaced at this point, so the message says what became of
            // each file. When the table was skipped, "none" stands in place of its name.
            reportError(output.errors, format(translate("quillmoor-cli", "replaced: %1; not replaced: %2"),
                                              {writeTable ? visibleText(outputName) : "none",
                                               visibleText(options.reportFile)}));
            return ExitFailure;
        }
    }
    if (!reportOnOutput)
        output.out << summary + "\n" << std::flush;
    return ExitSuccess;
}

} // namespace quillmoor::cli
