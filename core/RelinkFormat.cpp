/*
 * Converts relink headers and whole tables between values and the file's little-endian bytes.
 * Reading and writing a header walk the same HeaderFields, so the two cannot disagree on an
 * offset. encodeTable() derives the header from the record count and puts the records right behind
 * it.
 */
#include "RelinkFormat.h"

#include "LittleEndian.h"

namespace quillmoor::relink {

// Two records give a DataSize of 2 * 48 + 4 = 100; fields not set here keep their defaults.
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
    for (const auto &field : HeaderFields)
        header.*field.member = readInt32LE(bytes + field.offset);
    return header;
}

void encodeHeader(const RelinkHeader &header, std::uint8_t *bytes)
{
    for (const auto &field : HeaderFields)
        writeInt32LE(bytes + field.offset, header.*field.member);
}

void encodeTable(std::span<const RelinkRecord> records, std::uint8_t *bytes)
{
    encodeHeader(headerFor(static_cast<std::int32_t>(records.size())), bytes);
    bytes += HeaderSize;
    for (const RelinkRecord &record : records) {
        encodeRecord(record, bytes);
        bytes += RecordSize;
    }
}

} // namespace quillmoor::relink
