#pragma once

#include "LittleEndian.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>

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

// Header field offsets.
inline constexpr std::size_t OffSignatureA = 0;
inline constexpr std::size_t OffSignatureB = 4;
inline constexpr std::size_t OffDataOffset = 8;
inline constexpr std::size_t OffDataSize = 12;
inline constexpr std::size_t OffSignatureC = 16;
inline constexpr std::size_t OffReservedA = 20;
inline constexpr std::size_t OffReservedB = 24;
inline constexpr std::size_t OffReservedC = 28;
inline constexpr std::size_t OffRecordCount = 32;

// Record field offsets: eight int16 fields, then eight int32 fields.
inline constexpr std::size_t OffID = 0;
inline constexpr std::size_t OffPole = 2;
inline constexpr std::size_t OffFirstValue = 4;
inline constexpr std::size_t OffPole2 = 6;
inline constexpr std::size_t OffTwoValue = 8;
inline constexpr std::size_t OffPole3 = 10;
inline constexpr std::size_t OffThreeValue = 12;
inline constexpr std::size_t OffPole4 = 14;
inline constexpr std::size_t OffPole5 = 16; // Pole5..Pole12 follow, 4 bytes each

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

// The record's fields in file order; the coders walk them as tables.
inline constexpr std::int32_t RelinkRecord::*Int32Fields[] = {
    &RelinkRecord::Pole5, &RelinkRecord::Pole6, &RelinkRecord::Pole7, &RelinkRecord::Pole8,
    &RelinkRecord::Pole9, &RelinkRecord::Pole10, &RelinkRecord::Pole11, &RelinkRecord::Pole12,
};

inline constexpr std::int16_t RelinkRecord::*Int16Fields[] = {
    &RelinkRecord::ID, &RelinkRecord::Pole, &RelinkRecord::FirstValue, &RelinkRecord::Pole2,
    &RelinkRecord::TwoValue, &RelinkRecord::Pole3, &RelinkRecord::ThreeValue, &RelinkRecord::Pole4,
};

inline constexpr std::int32_t RelinkHeader::*HeaderFields[] = {
    &RelinkHeader::SignatureA, &RelinkHeader::SignatureB, &RelinkHeader::DataOffset,
    &RelinkHeader::DataSize, &RelinkHeader::SignatureC, &RelinkHeader::ReservedA,
    &RelinkHeader::ReservedB, &RelinkHeader::ReservedC, &RelinkHeader::RecordCount,
};

static_assert(std::size(HeaderFields) * 4 == HeaderSize);
static_assert(std::size(Int16Fields) * 2 + std::size(Int32Fields) * 4 == RecordSize);
static_assert(std::size(Int16Fields) * 2 == OffPole5);

// Inline: loading decodes every record of a table in one loop.
inline RelinkRecord decodeRecord(const std::uint8_t *bytes)
{
    RelinkRecord record;
    for (auto field : Int16Fields) {
        record.*field = readInt16LE(bytes);
        bytes += 2;
    }
    for (auto field : Int32Fields) {
        record.*field = readInt32LE(bytes);
        bytes += 4;
    }
    return record;
}

inline void encodeRecord(const RelinkRecord &record, std::uint8_t *bytes)
{
    for (auto field : Int16Fields) {
        writeInt16LE(bytes, record.*field);
        bytes += 2;
    }
    for (auto field : Int32Fields) {
        writeInt32LE(bytes, record.*field);
        bytes += 4;
    }
}

} // namespace relink
} // namespace quillmoor
