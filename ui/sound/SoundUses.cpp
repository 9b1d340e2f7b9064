/*
 * Lists the two sound values of each record with its position and team ID.
 */
#include "SoundUses.h"

#include "Baza.h"

namespace quillmoor {

std::vector<sound::SoundUse> soundUsesOf(const Baza &table)
{
    std::vector<sound::SoundUse> uses;
    const std::int32_t count = table.Count();
    uses.reserve(std::size_t(count) * 2);
    for (std::int32_t record = 0; record < count; ++record) {
        const std::int16_t team = table.Get_ID(record);
        // Values go in unfiltered, so equal values in one record give two uses.
        uses.push_back({table.Get_FirstValue(record), int(record), team});
        uses.push_back({table.Get_TwoValue(record), int(record), team});
    }
    return uses;
}

} // namespace quillmoor
