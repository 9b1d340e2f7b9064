#pragma once

#include "LoadError.h"
#include "RelinkFormat.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace quillmoor {

// The value boxes' edit rule: status and both sounds set, and the
// other-sounds ID following the first sound.
inline void editValuesOf(RelinkRecord &record, std::int16_t Pole, std::int16_t FirstValue, std::int16_t TwoValue)
{
    record.Pole = Pole;
    record.FirstValue = FirstValue;
    record.TwoValue = TwoValue;
    record.ThreeValue = FirstValue;
}

// The ID a typed new ID stands for: the number less one, rounded (so 2.5
// gives 3 and 1.5 gives 1), plus one; nullopt unless that lies in 1..32767.
std::optional<std::int16_t> typedNewId(std::u16string_view typed);

// The records of one relink table, in file order, records added since at the
// end; the file itself is read and written by the codec (RelinkCodec.h).
// Records are addressed by 0-based position (the ID list's row), never by
// ID. The table holds either no record or at least one, which never leaves.
class RecordTable
{
public:
    std::int32_t Count() const { return static_cast<std::int32_t>(m_records.size()); }
    // Every record, in table order.
    const std::vector<RelinkRecord> &Records() const { return m_records; }

    // -1 when the table is empty, otherwise `index` clamped to 0..Count()-1.
    std::int32_t clampIndex(std::int32_t index) const;
    // The record at the clamped index; every field 0 when the table is empty.
    RelinkRecord recordAt(std::int32_t index) const;

    // Loads the expanded relink file at `path`, as readRelinkFile does.
    LoadError load(const std::filesystem::path &path);
    // Writes the table at `path`, as writeRelinkFile does.
    bool save(const std::filesystem::path &path) const;

    // The edit rule on the record at the clamped index. False, changing
    // nothing, when the table is empty.
    bool editValues(std::int32_t index, std::int16_t Pole, std::int16_t FirstValue, std::int16_t TwoValue);

    // Appends a record with `id` and every other field 0. Returns `id`, or 0
    // (adding nothing) when the table is empty or `id` does not lie in
    // 1..32767.
    std::int16_t appendRecord(std::int16_t id);
    // Whether appendRecord(id) would add a record.
    bool canAppend(std::int16_t id) const { return Count() > 0 && id > 0; }

    // Removes the last record (the way back from an append). False, changing
    // nothing, when the table holds no more than one record.
    bool removeLastRecord();

    // Puts `record` whole in place of the record at `index` (no clamping).
    // False, changing nothing, when index is not a record's position.
    bool setRecord(std::int32_t index, const RelinkRecord &record);

    // Puts `records` in place of the whole table; an empty list empties it.
    void setRecords(std::vector<RelinkRecord> records) { m_records = std::move(records); }

private:
    std::vector<RelinkRecord> m_records;
};

} // namespace quillmoor
