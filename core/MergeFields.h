#pragma once

#include "RelinkCsv.h"
#include "RelinkFormat.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace quillmoor {

// The fields a merge compares, record by record: every field but the ID,
// which is what records are matched by, in file order. The editable ones
// are named by their CSV columns, the carried-through ones by their own
// names, as the companion's diff names them. Each is read and written as a
// 32-bit value whatever its width, so that the merge walks one list.
struct MergeField
{
    std::string_view name;
    std::int32_t (*get)(const RelinkRecord &);
    void (*set)(RelinkRecord &, std::int32_t);
};

template <auto Member>
constexpr MergeField mergeField(std::string_view name)
{
    using Int = std::remove_cvref_t<decltype(std::declval<RelinkRecord &>().*Member)>;
    return {name, [](const RelinkRecord &record) -> std::int32_t { return record.*Member; },
            [](RelinkRecord &record, std::int32_t value) { record.*Member = static_cast<Int>(value); }};
}

inline constexpr std::array<MergeField, 15> MergeFields{{
    mergeField<&RelinkRecord::Pole>(csvColumnName(CsvColumn::Status)),
    mergeField<&RelinkRecord::FirstValue>(csvColumnName(CsvColumn::FirstSound)),
    mergeField<&RelinkRecord::Pole2>("Pole2"),
    mergeField<&RelinkRecord::TwoValue>(csvColumnName(CsvColumn::SecondNameSound)),
    mergeField<&RelinkRecord::Pole3>("Pole3"),
    mergeField<&RelinkRecord::ThreeValue>(csvColumnName(CsvColumn::OtherSoundsId)),
    mergeField<&RelinkRecord::Pole4>("Pole4"),
    mergeField<&RelinkRecord::Pole5>("Pole5"),
    mergeField<&RelinkRecord::Pole6>("Pole6"),
    mergeField<&RelinkRecord::Pole7>("Pole7"),
    mergeField<&RelinkRecord::Pole8>("Pole8"),
    mergeField<&RelinkRecord::Pole9>("Pole9"),
    mergeField<&RelinkRecord::Pole10>("Pole10"),
    mergeField<&RelinkRecord::Pole11>("Pole11"),
    mergeField<&RelinkRecord::Pole12>("Pole12"),
}};

inline constexpr std::size_t MergeFieldCount = MergeFields.size();

} // namespace quillmoor
