#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>

namespace quillmoor {

// One record of the relink table, its fields in the file's order. In memory
// a record has the file's layout (only the byte order may differ), so that
// a table is read straight into its records.
struct RelinkRecord
{
    std::int16_t ID = 0;
    std::int16_t Pole = 0;
    std::int16_t FirstValue = 0;
    std::int16_t Pole2 = 0;
    std::int16_t TwoValue = 0;
    std::int16_t Pole3 = 0;
    std::int16_t ThreeValue = 0;
    std::int16_t Pole4 = 0;
    std::int32_t Pole5 = 0;
    std::int32_t Pole6 = 0;
    std::int32_t Pole7 = 0;
    std::int32_t Pole8 = 0;
    std::int32_t Pole9 = 0;
    std::int32_t Pole10 = 0;
    std::int32_t Pole11 = 0;
    std::int32_t Pole12 = 0;

    bool operator==(const RelinkRecord &) const = default;
};

// A field of a record, as every layer names, shows and stores it.
struct RecordField
{
    std::string_view name;    // the member's own name
    std::string_view csvName; // in CSV files and the companion's output
    // The table window's column title, in English; model/TableTexts.h marks
    // it for translation, as core is free of Qt.
    std::string_view title;
    std::size_t offset; // in the record and in the file's record alike
    std::size_t width;  // bytes: 2 or 4
    bool editable;      // the table window and a CSV import may change it
    // Carried through unchanged: hidden in the table unless asked for, not
    // in CSV files.
    bool carried;
};

// Every field, in the table window's column order; the others follow it.
inline constexpr std::array<RecordField, 16> RecordFields{{
    {"ID", "id", "ID", 0, 2, false, false},
    {"Pole", "status", "Status", 2, 2, true, false},
    {"FirstValue", "first_sound", "First sound", 4, 2, true, false},
    {"TwoValue", "second_name_sound", "Second-name sound", 8, 2, true, false},
    {"ThreeValue", "other_sounds_id", "Other-sounds ID", 12, 2, false, false},
    {"Pole2", "Pole2", "Field 2", 6, 2, false, true},
    {"Pole3", "Pole3", "Field 3", 10, 2, false, true},
    {"Pole4", "Pole4", "Field 4", 14, 2, false, true},
    {"Pole5", "Pole5", "Field 5", 16, 4, false, true},
    {"Pole6", "Pole6", "Field 6", 20, 4, false, true},
    {"Pole7", "Pole7", "Field 7", 24, 4, false, true},
    {"Pole8", "Pole8", "Field 8", 28, 4, false, true},
    {"Pole9", "Pole9", "Field 9", 32, 4, false, true},
    {"Pole10", "Pole10", "Field 10", 36, 4, false, true},
    {"Pole11", "Pole11", "Field 11", 40, 4, false, true},
    {"Pole12", "Pole12", "Field 12", 44, 4, false, true},
}};

inline constexpr std::size_t FieldCount = RecordFields.size();

// The positions in RecordFields of the fields in file order, for whatever
// lists a record's fields as they are stored (the companion's diff).
inline constexpr std::array<std::size_t, FieldCount> FieldsInFileOrder = [] {
    std::array<std::size_t, FieldCount> order{};
    for (std::size_t i = 0; i < FieldCount; ++i)
        order[i] = i;
    for (std::size_t i = 0; i < FieldCount; ++i) {
        for (std::size_t j = i + 1; j < FieldCount; ++j) {
            if (RecordFields[order[j]].offset < RecordFields[order[i]].offset)
                std::swap(order[i], order[j]);
        }
    }
    return order;
}();

// The position in RecordFields of the field named `name`; FieldCount for none.
constexpr std::size_t fieldIndex(std::string_view name)
{
    for (std::size_t i = 0; i < FieldCount; ++i) {
        if (RecordFields[i].name == name)
            return i;
    }
    return FieldCount;
}

// The fields follow each other in the file with no gap or overlap, each
// aligned to its width, and fill the record exactly.
constexpr bool fieldsFillTheRecord()
{
    std::size_t end = 0;
    for (const std::size_t i : FieldsInFileOrder) {
        const RecordField &field = RecordFields[i];
        if (field.offset != end || (field.width != 2 && field.width != 4) || field.offset % field.width != 0)
            return false;
        end += field.width;
    }
    return end == sizeof(RelinkRecord);
}

static_assert(std::is_standard_layout_v<RelinkRecord> && std::is_trivially_copyable_v<RelinkRecord>);
static_assert(fieldsFillTheRecord());
static_assert(offsetof(RelinkRecord, ThreeValue) == RecordFields[fieldIndex("ThreeValue")].offset
              && offsetof(RelinkRecord, Pole5) == RecordFields[fieldIndex("Pole5")].offset
              && offsetof(RelinkRecord, Pole12) == RecordFields[fieldIndex("Pole12")].offset);

// A field's value, widened to 32 bits.
inline std::int32_t valueOf(const RelinkRecord &record, const RecordField &field)
{
    const auto *at = reinterpret_cast<const unsigned char *>(&record) + field.offset;
    if (field.width == 2) {
        std::int16_t value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    std::int32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// Sets a field; a 2-byte field takes the low 16 bits of `value`.
inline void setValue(RelinkRecord &record, const RecordField &field, std::int32_t value)
{
    auto *at = reinterpret_cast<unsigned char *>(&record) + field.offset;
    if (field.width == 2) {
        const auto narrow = static_cast<std::int16_t>(value);
        std::memcpy(at, &narrow, sizeof narrow);
    } else {
        std::memcpy(at, &value, sizeof value);
    }
}

} // namespace quillmoor
