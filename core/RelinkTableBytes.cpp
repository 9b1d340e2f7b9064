#include "RelinkTableBytes.h"

#include "NumberText.h"

#include <algorithm>

namespace quillmoor {

namespace {

struct HeaderTest
{
    bool (*passes)(const RelinkHeader &);
    LoadError error;
};

// As in Baza.cpp; a core test checks that both give the same reasons.
constexpr HeaderTest HeaderTests[] = {
    {[](const RelinkHeader &h) { return h.SignatureA == relink::SignatureA; }, LoadError::BadSignatureA},
    {[](const RelinkHeader &h) { return h.SignatureB == relink::SignatureB; }, LoadError::BadSignatureB},
    {[](const RelinkHeader &h) { return h.DataOffset == relink::DataOffset; }, LoadError::BadDataOffset},
    {[](const RelinkHeader &h) { return h.SignatureC == relink::SignatureC; }, LoadError::BadSignatureC},
    {[](const RelinkHeader &h) { return h.ReservedA == 0; }, LoadError::BadReservedA},
    {[](const RelinkHeader &h) { return h.ReservedB == 0; }, LoadError::BadReservedB},
    {[](const RelinkHeader &h) { return h.ReservedC == 0; }, LoadError::BadReservedC},
    {[](const RelinkHeader &h) { return h.RecordCount > 0; }, LoadError::BadRecordCount},
    {[](const RelinkHeader &h) { return h.DataSize > 0; }, LoadError::BadDataSize},
};

LoadError decodeInto(std::span<const std::uint8_t> bytes, std::vector<RelinkRecord> &records)
{
    std::uint8_t headerBytes[relink::HeaderSize] = {};
    std::copy_n(bytes.begin(), std::min(bytes.size(), relink::HeaderSize), headerBytes);
    const RelinkHeader header = relink::decodeHeader(headerBytes);
    for (const HeaderTest &test : HeaderTests) {
        if (!test.passes(header))
            return test.error;
    }
    const auto count = static_cast<std::int64_t>(
        roundHalfEven(double(header.DataSize) / double(relink::RecordSize)));
    if (count <= 0)
        return LoadError::NoRecords;
    const auto total = static_cast<std::size_t>(count);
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
