// The table window's CSV import on an arbitrary file and a small open
// table: the first byte gives the table's record count (modulo 17), then
// each record's ID, status, first and second-name sound (16 bits each,
// little-endian; missing bytes read as zero), and the rest is the CSV file.
// Either the import is refused with a message and no plan, or its plan
// changes only fields that differ, adds only IDs the table lacks, applies
// as it says, and shows one preview row per change and per added record.

#include "FuzzCheck.h"
#include "ScratchFolder.h"

#include "CsvFiles.h"
#include "ImportPreviewModel.h"
#include "PatchPlan.h"
#include "RelinkPatch.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <set>
#include <tuple>
#include <vector>

namespace {

using namespace quillmoor;
using quillmoor::fuzz::require;

constexpr std::size_t MaxRecords = 16;
constexpr std::size_t RecordBytes = 8;

std::vector<RelinkRecord> tableOf(const std::uint8_t *data, std::size_t size)
{
    auto int16At = [&](std::size_t at) {
        const int low = at < size ? data[at] : 0;
        const int high = at + 1 < size ? data[at + 1] : 0;
        return std::int16_t(std::uint16_t(low | (high << 8)));
    };
    std::vector<RelinkRecord> records(size == 0 ? 0 : data[0] % (MaxRecords + 1));
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::size_t at = 1 + i * RecordBytes;
        RelinkRecord &record = records[i];
        record.ID = int16At(at);
        record.Pole = int16At(at + 2);
        record.FirstValue = int16At(at + 4);
        record.TwoValue = int16At(at + 6);
        // Not the first sound, as a file may have it: the next edit sets it.
        record.ThreeValue = std::int16_t(record.FirstValue ^ 0x5A5A);
        record.Pole12 = std::int32_t(i + 1);
    }
    return records;
}

void checkPlan(const std::vector<RelinkRecord> &records, const PatchPlan &plan)
{
    for (std::size_t i = 0; i < plan.changes.size(); ++i) {
        const FieldChange &change = plan.changes[i];
        require(change.position < records.size(), "a change names a record of the table");
        require(records[change.position].*plannedMember(change.field) == change.oldValue,
                "a change starts from the record's value");
        require(change.oldValue != change.newValue, "a change changes something");
        require(i == 0
                    || std::tie(plan.changes[i - 1].position, plan.changes[i - 1].field)
                           < std::tie(change.position, change.field),
                "changes come by record, then field, once each");
    }
    std::set<std::int16_t> added;
    for (const RelinkRecord &record : plan.added) {
        require(record.ID >= MinPatchId && added.insert(record.ID).second, "an added ID is valid and added once");
        require(std::none_of(records.begin(), records.end(), [&](const RelinkRecord &r) { return r.ID == record.ID; }),
                "only an ID without a record is added");
    }

    std::vector<RelinkRecord> expected = records;
    for (const FieldChange &change : plan.changes)
        expected[change.position].*plannedMember(change.field) = change.newValue;
    expected.insert(expected.end(), plan.added.begin(), plan.added.end());
    std::vector<RelinkRecord> applied = records;
    applyPatchPlan(applied, plan);
    require(applied == expected, "a plan applies as it says");
}

void checkPreview(const std::vector<RelinkRecord> &records, const PatchPlan &plan)
{
    const ImportPreviewModel preview(plan, records);
    require(std::size_t(preview.rowCount()) == plan.changes.size() + plan.added.size(),
            "the preview shows a row per change and per added record");
    for (int row = 0; row < preview.rowCount(); ++row) {
        const bool isChange = std::size_t(row) < plan.changes.size();
        const std::size_t position = isChange ? plan.changes[std::size_t(row)].position
                                              : records.size() + std::size_t(row) - plan.changes.size();
        require(preview.data(preview.index(row, ImportPreviewModel::Record)).toULongLong() == position + 1,
                "a preview row names its record");
        const std::int16_t id = isChange ? records[position].ID : plan.added[position - records.size()].ID;
        require(preview.data(preview.index(row, ImportPreviewModel::Id)).toInt() == id, "a preview row names its ID");
        for (int column = ImportPreviewModel::Team; column < preview.columnCount(); ++column)
            static_cast<void>(preview.data(preview.index(row, column)).toString());
        require(!preview.data(preview.index(row, ImportPreviewModel::Field)).toString().isEmpty(),
                "a preview row names what changes");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const quillmoor::fuzz::ScratchFolder scratch;
    const std::vector<RelinkRecord> records = tableOf(data, size);
    const std::size_t csvAt = std::min(size, 1 + records.size() * RecordBytes);
    const auto csv = scratch.folder / "import.csv";
    quillmoor::fuzz::writeFile(csv, data + csvAt, size - csvAt);

    const CsvImport import = readCsvImport(QString::fromStdString(csv.string()), records);
    if (import.error) {
        require(!import.error->isEmpty(), "a refused import says why");
        require(import.plan.empty(), "a refused import plans nothing");
        return 0;
    }
    checkPlan(records, import.plan);
    checkPreview(records, import.plan);
    return 0;
}
