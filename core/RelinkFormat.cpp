#include "RelinkFormat.h"

#include "LittleEndian.h"

#include <iterator>

namespace quillmoor::relink {

namespace {

// Pole5..Pole12 in file order, so that the coders walk them as one table.
constexpr std::int32_t RelinkRecord::*Int32Fields[] = {
    &RelinkRecord::Pole5, &RelinkRecord::Pole6, &RelinkRecord::Pole7, &RelinkRecord::Pole8,
    &RelinkRecord::Pole9, &RelinkRecord::Pole10, &RelinkRecord::Pole11, &RelinkRecord::Pole12,
};

constexpr std::int16_t RelinkRecord::*Int16Fields[] = {
    &RelinkRecord::ID, &RelinkRecord::Pole, &RelinkRecord::FirstValue, &RelinkRecord::Pole2,
    &RelinkRecord::TwoValue, &RelinkRecord::Pole3, &RelinkRecord::ThreeValue, &RelinkRecord::Pole4,
};

constexpr std::int32_t RelinkHeader::*HeaderFields[] = {
    &RelinkHeader::SignatureA, &RelinkHeader::SignatureB, &RelinkHeader::DataOffset,
    &RelinkHeader::DataSize, &RelinkHeader::SignatureC, &RelinkHeader::ReservedA,
    &RelinkHeader::ReservedB, &RelinkHeader::ReservedC, &RelinkHeader::RecordCount,
};

static_assert(std::size(HeaderFields) * 4 == HeaderSize);
static_assert(std::size(Int16Fields) * 2 + std::size(Int32Fields) * 4 == RecordSize);
static_assert(std::size(Int16Fields) * 2 == OffPole5);

} // namespace

RelinkHeader headerFor(std::int32_t records)
{
    RelinkHeader header;
    header.DataSize = dataSizeFor(records);
    header.RecordCount = records;
    return header;
}

RelinkHeader decodeHeader(const std::uint8_t *bytes)
{
    RelinkHeader header;
    for (auto field : HeaderFields) {
        header.*field = readInt32LE(bytes);
        bytes += 4;
    }
    return header;
}

void encodeHeader(const RelinkHeader &header, std::uint8_t *bytes)
{
    for (auto field : HeaderFields) {
        writeInt32LE(bytes, header.*field);
        bytes += 4;
    }
}

RelinkRecord decodeRecord(const std::uint8_t *bytes)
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

void encodeRecord(const RelinkRecord &record, std::uint8_t *bytes)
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

} // namespace quillmoor::relink
