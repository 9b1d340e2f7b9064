#pragma once

#include "LittleEndian.h"
#include "RelinkRecord.h"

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

namespace relink {

inline constexpr std::size_t HeaderSize = 36;
inline constexpr std::size_t RecordSize = sizeof(RelinkRecord);
static_assert(RecordSize == 48);

inline constexpr std::int32_t SignatureA = 1;
inline constexpr std::int32_t SignatureB = 8;
inline constexpr std::int32_t DataOffset = 32;
inline constexpr std::int32_t SignatureC = -16;

// DataSize counts RecordCount's 4 bytes plus the records.
inline constexpr std::int32_t dataSizeFor(std::int32_t records)
{
    return static_cast<std::int32_t>(RecordSize) * records + 4;
}

// The header a save writes for a table of `records` entries.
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

// A field of the header and its offset in the file.
template <class Owner, class Int>
struct Field
{
    Int Owner::*member;
    std::size_t offset;
};

// The header's fields in file order, with their offsets; the coders walk
// this table, and a record's coders walk RecordFields.
inline constexpr Field<RelinkHeader, std::int32_t> HeaderFields[] = {
    {&RelinkHeader::SignatureA, 0}, {&RelinkHeader::SignatureB, 4},
    {&RelinkHeader::DataOffset, 8}, {&RelinkHeader::DataSize, 12},
    {&RelinkHeader::SignatureC, 16}, {&RelinkHeader::ReservedA, 20},
    {&RelinkHeader::ReservedB, 24}, {&RelinkHeader::ReservedC, 28},
    {&RelinkHeader::RecordCount, 32},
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

// Inline: loading decodes every record of a table in one loop.
inline RelinkRecord decodeRecord(const std::uint8_t *bytes)
{
    RelinkRecord record;
    for (const RecordField &field : RecordFields) {
        const std::uint8_t *at = bytes + field.offset;
        setValue(record, field, field.width == 2 ? readInt16LE(at) : readInt32LE(at));
    }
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
    for (const RecordField &field : RecordFields) {
        if (field.width == 2)
            writeInt16LE(bytes + field.offset, static_cast<std::int16_t>(valueOf(record, field)));
        else
            writeInt32LE(bytes + field.offset, valueOf(record, field));
    }
}

} // namespace relink
} // namespace quillmoor
