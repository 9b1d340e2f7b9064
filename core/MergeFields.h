#pragma once

#include "RelinkCsv.h"
#include "RelinkFormat.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace quillmoor {

// The fields a merge compares, record by record: every field but the ID,
// which is what records are matched by, in file order. The editable ones
// are named by their CSV columns, the carried-through ones by their own
// names, as the companion's diff names them. Each is read and written as a
// 32-bit value whatever its width, by its offset and width, so that the
// merge walks one list without a call per field.
struct MergeField
{
    std::string_view name;
    std::size_t offset; // in the file, and so in a record held in memory
    std::size_t width;  // 2 or 4 bytes

    std::int32_t get(const RelinkRecord &record) const
    {
        const auto *bytes = reinterpret_cast<const unsigned char *>(&record) + offset;
        if (width == sizeof(std::int16_t)) {
            std::int16_t value;
            std::memcpy(&value, bytes, sizeof value);
            return value;
        }
        std::int32_t value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }
    void set(RelinkRecord &record, std::int32_t value) const
    {
        auto *bytes = reinterpret_cast<unsigned char *>(&record) + offset;
        if (width == sizeof(std::int16_t)) {
            const auto narrow = static_cast<std::int16_t>(value);
            std::memcpy(bytes, &narrow, sizeof narrow);
        } else {
            std::memcpy(bytes, &value, sizeof value);
        }
    }
};

template <auto Member>
constexpr MergeField mergeField(std::string_view name, std::size_t offset)
{
    using Int = std::remove_cvref_t<decltype(std::declval<RelinkRecord &>().*Member)>;
    return {name, offset, sizeof(Int)};
}

// A record in memory has the file's offsets (RelinkFormat.h), which are
// checked against the members here.
inline constexpr std::array<MergeField, 15> MergeFields{{
    mergeField<&RelinkRecord::Pole>(csvColumnName(CsvColumn::Status), offsetof(RelinkRecord, Pole)),
    mergeField<&RelinkRecord::FirstValue>(csvColumnName(CsvColumn::FirstSound), offsetof(RelinkRecord, FirstValue)),
    mergeField<&RelinkRecord::Pole2>("Pole2", offsetof(RelinkRecord, Pole2)),
    mergeField<&RelinkRecord::TwoValue>(csvColumnName(CsvColumn::SecondNameSound), offsetof(RelinkRecord, TwoValue)),
    mergeField<&RelinkRecord::Pole3>("Pole3", offsetof(RelinkRecord, Pole3)),
    mergeField<&RelinkRecord::ThreeValue>(csvColumnName(CsvColumn::OtherSoundsId), offsetof(RelinkRecord, ThreeValue)),
    mergeField<&RelinkRecord::Pole4>("Pole4", offsetof(RelinkRecord, Pole4)),
    mergeField<&RelinkRecord::Pole5>("Pole5", offsetof(RelinkRecord, Pole5)),
    mergeField<&RelinkRecord::Pole6>("Pole6", offsetof(RelinkRecord, Pole6)),
    mergeField<&RelinkRecord::Pole7>("Pole7", offsetof(RelinkRecord, Pole7)),
    mergeField<&RelinkRecord::Pole8>("Pole8", offsetof(RelinkRecord, Pole8)),
    mergeField<&RelinkRecord::Pole9>("Pole9", offsetof(RelinkRecord, Pole9)),
    mergeField<&RelinkRecord::Pole10>("Pole10", offsetof(RelinkRecord, Pole10)),
    mergeField<&RelinkRecord::Pole11>("Pole11", offsetof(RelinkRecord, Pole11)),
    mergeField<&RelinkRecord::Pole12>("Pole12", offsetof(RelinkRecord, Pole12)),
}};

inline constexpr std::size_t MergeFieldCount = MergeFields.size();

} // namespace quillmoor
