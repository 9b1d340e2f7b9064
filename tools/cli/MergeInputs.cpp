/*
 * Reads the base and the mods of a merge and brings them all to one form, lists of records. A mod
 * may be a relink table or a CSV patch; readInput tells them apart by content, and the base must
 * be a table. readMergeInputs reads every file before it gives up, then turns each patch into a
 * table by applying it to a copy of the base's records.
 */
#include "MergeInputs.h"

#include "Catalogue.h"
#include "CoreReasons.h"
#include "Messages.h"

#include "FileInput.h"
#include "PatchPlan.h"
#include "RelinkPatch.h"
#include "ToolLimits.h"
#include "VisibleText.h"

namespace quillmoor::cli {

namespace {

constexpr std::int64_t HeaderCountBytes = 4; // RecordCount's, counted in DataSize

// At most one of `table` and `patch` is set. When neither is, `reason` says why.
struct ReadInput
{
    std::optional<TableFile> table;
    std::optional<RelinkPatch> patch;
    std::string reason;
};

ReadInput readTable(const std::string &name, const std::vector<std::uint8_t> &bytes, std::vector<std::uint8_t> &expanded)
{
    TableRead read = decodeTableFile(name, bytes, expanded);
    if (!read.file)
        return {std::nullopt, std::nullopt, read.reason};
    if (auto fault = recordSizeFault(read.file->header))
        return {std::nullopt, std::nullopt, *fault};
    return {std::move(read.file), std::nullopt, {}};
}

// `expanded` is the buffer each table is expanded into in turn.
ReadInput readInput(const std::string &name, bool tableOnly, std::vector<std::uint8_t> &expanded)
{
    std::vector<std::uint8_t> bytes;
    const zlibtool::ToolFailure failure =
        zlibtool::readInputFile(pathFromArgument(name), zlibtool::MaxCompressedInputSize, bytes);
    if (failure.failed())
        return {std::nullopt, std::nullopt, toolFailureText(failure)};
    // A base goes to the table reader whatever it holds, so a CSV given as the base is refused
    // with that reader's reason.
    if (tableOnly || looksLikeTable(bytes))
        return readTable(name, bytes, expanded);

    PatchText patch = readRelinkPatch(std::string_view(reinterpret_cast<const char *>(bytes.data()), bytes.size()));
    if (patch.error) {
        return {std::nullopt, std::nullopt,
                format(translate("quillmoor-cli", "it is neither a relink table nor a CSV patch (as a patch, line %1: %2)"),
                       {std::to_string(patch.error->line), csvReasonText(*patch.error)})};
    }
    // A column that the merge cannot take refuses the whole patch, so that its values are not
    // dropped unnoticed.
    if (!patch.patch.unknownColumns.empty()) {
        std::string names;
        for (const std::string &column : patch.patch.unknownColumns)
            names += (names.empty() ? "" : ", ") + visibleText(column);
        return {std::nullopt, std::nullopt,
                format(translate("quillmoor-cli", "the patch names columns of no field a merge takes: %1"), {names})};
    }
    return {std::nullopt, std::move(patch.patch), {}};
}

} // namespace

std::optional<std::string> recordSizeFault(const RelinkHeader &header)
{
    // DataSize must be 4 + 48 * RecordCount: 100 records need 4804. With 5204 the remaining 5200
    // bytes divide evenly into 52-byte records, and that size is named; with 4810 they do not
    // divide, and both header values are quoted instead. The 64-bit arithmetic keeps the product
    // from overflowing.
    const std::int64_t recordBytes = std::int64_t(header.DataSize) - HeaderCountBytes;
    const std::int64_t count = header.RecordCount;
    if (count > 0 && recordBytes == count * std::int64_t(relink::RecordSize))
        return std::nullopt;
    if (count > 0 && recordBytes > 0 && recordBytes % count == 0) {
        const std::int64_t recordSize = recordBytes / count;
        return translate("quillmoor-cli", "its records are %n bytes long, not the 48 of a relink table", nullptr,
                         recordSize);
    }
    return format(translate("quillmoor-cli", "its header does not give 48-byte records (data size %1, record count %2)"),
                  {std::to_string(header.DataSize), std::to_string(header.RecordCount)});
}

std::optional<MergeInputs> readMergeInputs(const std::string &base, const std::vector<std::string> &mods,
                                           std::ostream &errors)
{
    MergeInputs inputs;
    bool readable = true;
    std::vector<std::uint8_t> expanded;
    ReadInput read = readInput(base, true, expanded);
    if (read.table) {
        inputs.base = std::move(*read.table);
    } else {
        reportFileError(errors, base, read.reason);
        readable = false;
    }
    // Patches are planned on the base: each read first, then made tables.
    std::vector<std::optional<RelinkPatch>> patches;
    // modNames, mods and patches get one entry per mod, in the order given, so that one index fits
    // all three. For a patch the list of records stays empty until the last loop.
    for (const std::string &name : mods) {
        read = readInput(name, false, expanded);
        if (!read.table && !read.patch) {
            reportFileError(errors, name, read.reason);
            readable = false;
        }
        inputs.modNames.push_back(visibleText(name));
        inputs.mods.push_back(read.table ? std::move(read.table->records) : std::vector<RelinkRecord>{});
        patches.push_back(std::move(read.patch));
    }
    // This must come before the patches are applied, as they need a base that was read.
    if (!readable)
        return std::nullopt;
    for (std::size_t i = 0; i < patches.size(); ++i) {
        if (patches[i]) {
            // The plan is made against the untouched base and applied to a copy, so one patch does
            // not see another's changes.
            inputs.mods[i] = inputs.base.records;
            applyPatchPlan(inputs.mods[i], planPatch(inputs.base.records, *patches[i]));
        }
    }
    return inputs;
}

} // namespace quillmoor::cli
