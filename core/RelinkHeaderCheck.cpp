/*
 * Judges a decoded header by an ordered list of tests, and works out a record count from a data
 * size.
 */
#include "RelinkHeaderCheck.h"

#include "NumberText.h"

namespace quillmoor {

namespace {

struct HeaderTest
{
    bool (*passes)(const RelinkHeader &);
    LoadError error;
};

// The order decides which error is reported: a header with a wrong SignatureA and a RecordCount of
// 0 gives BadSignatureA. RecordCount and DataSize are each tested for being above zero, not
// against each other.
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

} // namespace

LoadError checkRelinkHeader(const RelinkHeader &header)
{
    for (const HeaderTest &test : HeaderTests) {
        if (!test.passes(header))
            return test.error;
    }
    return LoadError::None;
}

// Rounding absorbs the 4 count bytes that DataSize includes: two records give 100, and 100 / 48 =
// 2.08 goes to 2. Dividing as double keeps the fraction that the rounding needs.
std::int64_t relinkRecordCountFor(std::int32_t dataSize)
{
    return static_cast<std::int64_t>(roundHalfEven(double(dataSize) / double(relink::RecordSize)));
}

} // namespace quillmoor
