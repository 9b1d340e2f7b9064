// The command-line companion's readers on arbitrary bytes: the first two
// bytes give the length of a table FILE (any form), the rest is PATCH.csv.
// Each is either refused with a reason (a CSV refusal naming a line within
// the text) or read; a read patch plans and applies to a read table as the
// plan says, the table is written back in its form and reads back as the
// patched records, and a table's own CSV export reads back as a patch that
// changes nothing.

#include "FuzzCheck.h"

#include "TableFile.h"

#include "PatchPlan.h"
#include "RelinkCsv.h"
#include "RelinkPatch.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

namespace {

using namespace quillmoor;
using quillmoor::fuzz::require;

// Exporting, planning and compressing cost time in proportion to the table;
// larger ones (a container may expand to 64 MiB) are only read.
constexpr std::size_t MaxRoundTripRecords = 4096;

bool idsAreUniqueAndInRange(const std::vector<RelinkRecord> &records)
{
    std::set<std::int16_t> ids;
    for (const RelinkRecord &record : records) {
        if (record.ID < MinPatchId || !ids.insert(record.ID).second)
            return false;
    }
    return true;
}

void checkPlan(const std::vector<RelinkRecord> &records, const PatchPlan &plan)
{
    for (const FieldChange &change : plan.changes) {
        require(change.position < records.size(), "a change names a record of the table");
        require(change.oldValue != change.newValue, "a change changes something");
    }
    for (const RelinkRecord &added : plan.added) {
        require(std::none_of(records.begin(), records.end(),
                             [&](const RelinkRecord &r) { return r.ID == added.ID; }),
                "only an ID without a record is added");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::size_t fileSize = std::min<std::size_t>(size - 2, data[0] | (data[1] << 8));
    const std::vector<std::uint8_t> fileBytes(data + 2, data + 2 + fileSize);
    const std::string_view csv(reinterpret_cast<const char *>(data + 2 + fileSize), size - 2 - fileSize);

    const PatchText patch = readRelinkPatch(csv);
    if (patch.error) {
        require(!patch.error->reason.empty(), "a CSV refusal has a reason");
        require(patch.error->line >= 1
                    && patch.error->line <= std::size_t(std::count(csv.begin(), csv.end(), '\n')
                                                        + std::count(csv.begin(), csv.end(), '\r') + 1),
                "a CSV refusal names a line of the text");
    }

    const cli::TableRead read = cli::decodeTableFile("FILE", fileBytes);
    if (!read.file) {
        require(!read.reason.empty(), "a refused file has a reason");
        return 0;
    }
    const std::vector<RelinkRecord> &records = read.file->records;
    require(!records.empty(), "a table read holds records");

    if (records.size() > MaxRoundTripRecords)
        return 0;
    if (idsAreUniqueAndInRange(records)) {
        const PatchText own = readRelinkPatch(writeRelinkCsv(records));
        require(!own.error, "a table's own export reads as a patch");
        require(planPatch(records, own.patch).empty(), "a table's own export changes nothing in it");
    }
    if (patch.error)
        return 0;

    const PatchPlan plan = planPatch(records, patch.patch);
    checkPlan(records, plan);
    std::vector<RelinkRecord> patched = records;
    applyPatchPlan(patched, plan);
    require(patched.size() == records.size() + plan.added.size(), "the added records are appended");

    std::vector<std::uint8_t> written;
    require(!cli::encodeTableFile(*read.file, patched, written), "a patched table can be written");
    const cli::TableRead again = cli::decodeTableFile("FILE", written);
    require(again.file.has_value(), "a written table reads back");
    require(again.file->form == read.file->form && again.file->flags == read.file->flags,
            "a table is written back in the form it was read");
    require(again.file->records == patched, "a written table reads back as the patched records");
    return 0;
}
