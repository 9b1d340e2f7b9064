/*
 * Flattens the records into a list of sound uses, two for each record in table order, so that rows
 * 0 and 1 give entries for 0, 0, 1, 1.
 */
#include "SoundUses.h"

#include "RecordTable.h"

namespace quillmoor {

std::vector<sound::SoundUse> soundUsesOf(const RecordTable &table)
{
    std::vector<sound::SoundUse> uses;
    const std::vector<RelinkRecord> &records = table.Records();
    uses.reserve(records.size() * 2);
    for (std::size_t row = 0; row < records.size(); ++row) {
        const RelinkRecord &record = records[row];
        uses.push_back({record.FirstValue, int(row), record.ID});
        uses.push_back({record.TwoValue, int(row), record.ID});
    }
    return uses;
}

} // namespace quillmoor
