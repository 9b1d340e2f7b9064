#include "Catalogue.h"
#include "CliExit.h"
#include "CoreReasons.h"
#include "Commands.h"
#include "Messages.h"
#include "RecordText.h"
#include "TableFile.h"

#include "FileInput.h"
#include "LeftoverFiles.h"
#include "ReplaceCheck.h"
#include "PatchPlan.h"
#include "RelinkPatch.h"
#include "ToolLimits.h"

#include <map>
#include <set>

namespace quillmoor::cli {

namespace {

// A file with everything it needs to be replaced: read, planned and
// encoded before the first file is touched.
struct PlannedFile
{
    TableFile file;
    PatchPlan plan;
    std::vector<std::uint8_t> bytes; // empty when nothing changes
    std::filesystem::path target;    // the file replaced: a link's target
    FileFacts facts;                 // the target's
};

// Whether the name stands for a file read already by another name (another
// spelling, a link, another letter case on Windows): each file is read,
// replaced and reported once, under its first name.
bool namedBefore(const std::string &name, std::vector<FileFacts> &seen)
{
    FileFacts facts;
    if (!identifyFile(pathFromArgument(name), facts))
        return false;
    for (const FileFacts &earlier : seen) {
        if (earlier.sameFileAs(facts))
            return true;
    }
    seen.push_back(facts);
    return false;
}

// Whether each disk has room for the new files, replaced one after another:
// each needs its new size free beside its old file, whose space its rename
// then gives back. Reports each file that would not fit.
bool roomForAll(const std::vector<PlannedFile> &files, const Output &output)
{
    std::map<std::uint64_t, std::int64_t> freed; // per disk, by the renames before
    bool room = true;
    for (const PlannedFile &planned : files) {
        if (planned.plan.empty())
            continue;
        std::int64_t &before = freed[planned.facts.device];
        const std::int64_t needed = std::int64_t(planned.bytes.size()) - before;
        if (needed > 0) {
            if (const auto reason = checkRoom(planned.target.parent_path(), std::uint64_t(needed))) {
                reportFileError(output.errors, planned.file.name, *reason);
                room = false;
            }
        }
        before += std::int64_t(planned.facts.size) - std::int64_t(planned.bytes.size());
    }
    return room;
}

std::string counts(const PatchPlan &plan)
{
    // Counts records, not fields. The singular is for exactly one: "1 record changed, 0 added",
    // but "0 records changed, 1 added".
    const std::size_t changed = plan.changedRecords();
    return std::to_string(changed) + (changed == 1 ? " record" : " records") + " changed, "
         + std::to_string(plan.added.size()) + " added";
}

std::string plannedLines(const PlannedFile &planned)
{
    const auto &records = planned.file.records;
    const std::string prefix = planned.file.name + ": ";
    std::string text;
    for (const FieldChange &change : planned.plan.changes) {
        // Positions index the records as they were read, so the label describes the record before
        // the change.
        text += prefix + recordLabel(change.position, records[change.position]) + ": "
              + std::string(plannedFieldName(change.field)) + " " + std::to_string(change.oldValue) + " -> "
              + std::to_string(change.newValue) + "\n";
    }
    for (std::size_t i = 0; i < planned.plan.added.size(); ++i) {
        const RelinkRecord &r = planned.plan.added[i];
        // Added records are numbered on from the existing ones: in a table of 4 records the first
        // added one gets position 4.
        text += prefix + recordLabel(records.size() + i, r) + ": added with status " + std::to_string(r.Pole)
              + ", first_sound " + std::to_string(r.FirstValue) + ", second_name_sound "
              + std::to_string(r.TwoValue) + ", other_sounds_id " + std::to_string(r.ThreeValue) + "\n";
    }
    return text;
}

std::string joined(const std::vector<std::string> &names)
{
    // Keeps the error message readable when the very first replacement fails: "replaced: none; not
    // replaced: ...".
    if (names.empty())
        return "none";
    std::string text;
    for (const std::string &name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

int applyPatch(const RelinkPatch &patch, const std::vector<std::string> &names, bool dryRun,
               bool breakHardLinks, const Output &output)
{
    // Every file is read, planned, encoded and checked for what its
    // replacement needs first: one that cannot be replaced changes none.
    std::vector<PlannedFile> files;
    std::vector<FileFacts> seen;
    bool readable = true;
    for (const std::string &name : names) {
        if (namedBefore(name, seen))
            continue;
        TableRead read = readTableFile(name);
        if (!read.file) {
            reportFileError(output.errors, name, read.reason);
            readable = false;
            continue;
        }
        PlannedFile planned{std::move(*read.file), {}, {}, {}, {}};
        planned.plan = planPatch(planned.file.records, patch);
        if (!planned.plan.empty() && !dryRun) {
            std::vector<RelinkRecord> records = planned.file.records;
            applyPatchPlan(records, planned.plan);
            std::optional<std::string> reason = encodeTableFile(planned.file, records, planned.bytes);
            if (!reason)
                reason = checkReplaceable(planned.file.path, breakHardLinks, planned.target, planned.facts);
            if (reason) {
                reportFileError(output.errors, name, *reason);
                readable = false;
            }
        }
        files.push_back(std::move(planned));
    }
    if (readable && !dryRun)
        readable = roomForAll(files, output);
    if (!readable) {
        reportError(output.errors, translate("quillmoor-cli", "no file was changed"));
        return ExitFailure;
    }

    if (dryRun) {
        std::string text;
        for (const PlannedFile &planned : files)
            text += plannedLines(planned) + planned.file.name + ": " + counts(planned.plan) + " (dry run)\n";
        output.out << text << std::flush;
        return ExitSuccess;
    }

    // What a killed run left beside these tables goes before this run adds
    // its own.
    std::set<std::filesystem::path> folders;
    for (const PlannedFile &planned : files) {
        if (!planned.plan.empty())
            folders.insert(planned.target.parent_path());
    }
    for (const std::filesystem::path &folder : folders)
        removeLeftoverTemporaryFiles(folder);

    std::vector<std::string> replaced;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const PlannedFile &planned = files[i];
        if (!planned.plan.empty()) {
            if (const auto reason = replaceFile(planned.target, planned.bytes)) {
                reportFileError(output.errors, planned.file.name, *reason);
                std::vector<std::string> left;
                for (std::size_t j = i; j < files.size(); ++j) {
                    if (!files[j].plan.empty())
                        left.push_back(files[j].file.name);
                }
                reportError(output.errors, format(translate("quillmoor-cli", "replaced: %1; not replaced: %2"), {joined(replaced), joined(left)}));
                return ExitFailure;
            }
            replaced.push_back(planned.file.name);
        }
        output.out << planned.file.name + ": " + counts(planned.plan) + "\n" << std::flush;
    }
    return ExitSuccess;
}

// A CSV cell holding `value` as typed.
std::string quotedCell(const std::string &value)
{
    // Quotes around the cell keep a comma or line break inside it, and a quote in the value is
    // doubled: 5"6 becomes "5""6".
    std::string cell = "\"";
    for (const char c : value) {
        if (c == '"')
            cell += '"';
        cell += c;
    }
    return cell + "\"";
}

} // namespace

int runApply(const ApplyOptions &options, const Output &output)
{
    std::vector<std::uint8_t> bytes;
    const zlibtool::ToolFailure failure =
        zlibtool::readInputFile(pathFromArgument(options.patchFile), zlibtool::MaxExpandedSize, bytes);
    if (failure.failed()) {
        reportFileError(output.errors, options.patchFile, toolFailureText(failure));
        reportError(output.errors, translate("quillmoor-cli", "no file was changed"));
        return ExitFailure;
    }
    const PatchText patch = readRelinkPatch(std::string_view(reinterpret_cast<const char *>(bytes.data()), bytes.size()));
    if (patch.error) {
        reportCsvError(output.errors, options.patchFile, patch.error->line, csvReasonText(*patch.error));
        reportError(output.errors, translate("quillmoor-cli", "no file was changed"));
        return ExitFailure;
    }
    return applyPatch(patch.patch, options.files, options.dryRun, options.breakHardLinks, output);
}

int runSet(const SetOptions &options, const Output &output)
{
    // A one-row patch, read by the patch reader itself, so that the values
    // follow exactly the rules of a CSV cell.
    std::string header = "id";
    std::string row = quotedCell(options.id);
    for (const auto &[column, value] : {std::pair{"status", &options.status},
                                        std::pair{"first_sound", &options.firstSound},
                                        std::pair{"second_name_sound", &options.secondNameSound}}) {
        if (*value) {
            header += ',';
            header += column;
            row += ',';
            row += quotedCell(**value);
        }
    }
    const PatchText patch = readRelinkPatch(header + "\n" + row + "\n");
    if (patch.error || patch.patch.rows.size() != 1) {
        reportError(output.errors, "set: " + (patch.error ? csvReasonText(*patch.error) : std::string(tr(CsvReasons[4]))));
        return ExitUsage;
    }
    return applyPatch(patch.patch, options.files, false, options.breakHardLinks, output);
}

} // namespace quillmoor::cli
