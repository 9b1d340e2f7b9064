#include "RelinkFormat.h"

#include "LittleEndian.h"

namespace quillmoor::relink {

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
