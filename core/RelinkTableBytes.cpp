/*
 * Turns the bytes of a relink table into records and back. Decoding goes through decodeInto, which
 * checks the header and then the record count before it reads a record; the public function wraps
 * it so that a refusal leaves no old or partial records behind.
 */
#include "RelinkTableBytes.h"

#include "RelinkHeaderCheck.h"

#include <algorithm>

namespace quillmoor {

namespace {

LoadError decodeInto(std::span<const std::uint8_t> bytes, std::vector<RelinkRecord> &records)
{
    std::uint8_t headerBytes[relink::HeaderSize] = {};
    std::copy_n(bytes.begin(), std::min(bytes.size(), relink::HeaderSize), headerBytes);
    const RelinkHeader header = relink::decodeHeader(headerBytes);
    if (const LoadError error = checkRelinkHeader(header); error != LoadError::None)
        return error;
    const std::int64_t count = relinkRecordCountFor(header.DataSize);
    if (count <= 0)
        return LoadError::NoRecords;
    const auto total = static_cast<std::size_t>(count);
    // The size test stands first because the subtraction is unsigned and would wrap on an input
    // shorter than the header. Dividing the remainder, instead of multiplying `total`, cannot
    // overflow, and a false count is refused before reserve() asks for memory.
    if (bytes.size() < relink::HeaderSize || (bytes.size() - relink::HeaderSize) / relink::RecordSize < total)
        return LoadError::Truncated;
    records.reserve(total);
    const std::uint8_t *record = bytes.data() + relink::HeaderSize;
    for (std::size_t i = 0; i < total; ++i, record += relink::RecordSize)
        records.push_back(relink::decodeRecord(record));
    return LoadError::None;
}

} // namespace

LoadError decodeRelinkTable(std::span<const std::uint8_t> bytes, std::vector<RelinkRecord> &records)
{
    records.clear();
    const LoadError error = decodeInto(bytes, records);
    if (error != LoadError::None) {
        records.clear();
        records.shrink_to_fit();
    }
    return error;
}

std::vector<std::uint8_t> encodeRelinkTable(std::span<const RelinkRecord> records)
{
    std::vector<std::uint8_t> bytes(relink::fileSizeFor(records.size()));
    relink::encodeTable(records, bytes.data());
    return bytes;
}

} // namespace quillmoor
