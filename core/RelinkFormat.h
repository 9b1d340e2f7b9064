#pragma once

#include "LittleEndian.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

namespace quillmoor {

// The expanded relink file: a 36-byte header, then 48-byte records.
// All integers little-endian two's complement.

struct RelinkHeader
{
    std::int32_t SignatureA = 1;
    std::int32_t SignatureB = 8;
    std::int32_t DataOffset = 32;
    std::int32_t DataSize = 4;
    std::int32_t SignatureC = -16;
    std::int32_t ReservedA = 0;
    std::int32_t ReservedB = 0;
    std::int32_t ReservedC = 0;
    std::int32_t RecordCount = 0;

    bool operator==(const RelinkHeader &) const = default;
};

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

namespace relink {

inline constexpr std::size_t HeaderSize = 36;
inline constexpr std::size_t RecordSize = 48;

inline constexpr std::int32_t SignatureA = 1;
inline constexpr std::int32_t SignatureB = 8;
inline constexpr std::int32_t DataOffset = 32;
inline constexpr std::int32_t SignatureC = -16;

// DataSize counts RecordCount's 4 bytes plus the records.
inline constexpr std::int32_t dataSizeFor(std::int32_t records)
{
    return static_cast<std::int32_t>(RecordSize) * records + 4;
}

// The header Zapisz writes for a table of `records` entries.
RelinkHeader headerFor(std::int32_t records);

// The size of the file that holds `records` records.
inline constexpr std::size_t fileSizeFor(std::size_t records)
{
    return HeaderSize + records * RecordSize;
}

// Writes the whole file of `records` (header, then every record in order)
// into `bytes`, which holds fileSizeFor(records.size()) bytes.
void encodeTable(std::span<const RelinkRecord> records, std::uint8_t *bytes);

RelinkHeader decodeHeader(const std::uint8_t *bytes);
void encodeHeader(const RelinkHeader &header, std::uint8_t *bytes);

// A field of a record or header and its offset in the file.
template <class Owner, class Int>
struct Field
{
    Int Owner::*member;
    std::size_t offset;
};

// The fields in file order, with their offsets; the coders walk these tables.
inline constexpr Field<RelinkHeader, std::int32_t> HeaderFields[] = {
    {&RelinkHeader::SignatureA, 0}, {&RelinkHeader::SignatureB, 4},
    {&RelinkHeader::DataOffset, 8}, {&RelinkHeader::DataSize, 12},
    {&RelinkHeader::SignatureC, 16}, {&RelinkHeader::ReservedA, 20},
    {&RelinkHeader::ReservedB, 24}, {&RelinkHeader::ReservedC, 28},
    {&RelinkHeader::RecordCount, 32},
};

inline constexpr Field<RelinkRecord, std::int16_t> Int16Fields[] = {
    {&RelinkRecord::ID, 0}, {&RelinkRecord::Pole, 2},
    {&RelinkRecord::FirstValue, 4}, {&RelinkRecord::Pole2, 6},
    {&RelinkRecord::TwoValue, 8}, {&RelinkRecord::Pole3, 10},
    {&RelinkRecord::ThreeValue, 12}, {&RelinkRecord::Pole4, 14},
};

inline constexpr Field<RelinkRecord, std::int32_t> Int32Fields[] = {
    {&RelinkRecord::Pole5, 16}, {&RelinkRecord::Pole6, 20},
    {&RelinkRecord::Pole7, 24}, {&RelinkRecord::Pole8, 28},
    {&RelinkRecord::Pole9, 32}, {&RelinkRecord::Pole10, 36},
    {&RelinkRecord::Pole11, 40}, {&RelinkRecord::Pole12, 44},
};

// True when the fields follow each other with no gap from `start` to `end`.
template <class Owner, class Int, std::size_t N>
constexpr bool contiguous(const Field<Owner, Int> (&fields)[N], std::size_t start, std::size_t end)
{
    for (const auto &field : fields) {
        if (field.offset != start)
            return false;
        start += sizeof(Int);
    }
    return start == end;
}

static_assert(contiguous(HeaderFields, 0, HeaderSize));
static_assert(contiguous(Int16Fields, 0, Int32Fields[0].offset));
static_assert(contiguous(Int32Fields, Int32Fields[0].offset, RecordSize));

// A table is read straight into its records: in memory a record has the
// file's field order, offsets and size, and only the byte order may differ.
static_assert(std::is_standard_layout_v<RelinkRecord> && std::is_trivially_copyable_v<RelinkRecord>);
static_assert(sizeof(RelinkRecord) == RecordSize && offsetof(RelinkRecord, Pole4) == 14
              && offsetof(RelinkRecord, Pole5) == 16 && offsetof(RelinkRecord, Pole12) == 44);

// Inline: loading decodes every record of a table in one loop.
inline RelinkRecord decodeRecord(const std::uint8_t *bytes)
{
    RelinkRecord record;
    for (const auto &field : Int16Fields)
        record.*field.member = readInt16LE(bytes + field.offset);
    for (const auto &field : Int32Fields)
        record.*field.member = readInt32LE(bytes + field.offset);
    return record;
}

// Turns records that hold the file's bytes as read into their values;
// nothing to do on a little-endian host.
inline void decodeRecordsInPlace(std::span<RelinkRecord> records)
{
    if constexpr (std::endian::native != std::endian::little) {
        for (RelinkRecord &record : records) {
            std::uint8_t bytes[RecordSize];
            std::memcpy(bytes, &record, RecordSize);
            record = decodeRecord(bytes);
        }
    }
}

inline void encodeRecord(const RelinkRecord &record, std::uint8_t *bytes)
{
    for (const auto &field : Int16Fields)
        writeInt16LE(bytes + field.offset, record.*field.member);
    for (const auto &field : Int32Fields)
        writeInt32LE(bytes + field.offset, record.*field.member);
}

} // namespace relink
} // namespace quillmoor
