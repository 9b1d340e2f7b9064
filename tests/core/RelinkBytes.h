#pragma once

// Builds relink file bytes field by field, independently of the code under
// test, so that a fault in the coders shows.

#include "RelinkFormat.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quillmoor::test {

// Writes the low byte first: 1000 is 0x03E8, so width 2 gives E8 03.
inline void putLE(std::string &bytes, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

struct HeaderFields
{
    // The defaults describe a file without records: the fourth value is 48 * 0 + 4 and the last,
    // the count, is 0.
    std::int32_t values[9] = {1, 8, 32, 4, -16, 0, 0, 0, 0};
};

inline std::string headerBytes(const HeaderFields &fields)
{
    std::string bytes;
    for (std::int32_t value : fields.values)
        putLE(bytes, static_cast<std::uint32_t>(value), 4);
    return bytes;
}

// A record whose every field holds a distinct value derived from `seed`,
// negative ones included.
inline RelinkRecord sampleRecord(int seed)
{
    RelinkRecord r;
    r.ID = static_cast<std::int16_t>(seed);
    r.Pole = static_cast<std::int16_t>(seed % 3);
    r.FirstValue = static_cast<std::int16_t>(1000 + seed);
    r.Pole2 = static_cast<std::int16_t>(-seed);
    r.TwoValue = static_cast<std::int16_t>(2000 + seed);
    // This field and Pole4 start at the two ends of the 16-bit range and move inwards, so a seed
    // must not be negative.
    r.Pole3 = static_cast<std::int16_t>(0x7FFF - seed);
    r.ThreeValue = static_cast<std::int16_t>(3000 + seed);
    r.Pole4 = static_cast<std::int16_t>(-0x8000 + seed);
    r.Pole5 = 0x01020304 + seed;
    r.Pole6 = -1 - seed;
    r.Pole7 = 0x7FFFFFFF - seed;
    // Written as -0x7FFFFFFF - 1 because the lowest 32-bit value has no signed 32-bit literal of
    // its own.
    r.Pole8 = -0x7FFFFFFF - 1 + seed;
    r.Pole9 = seed * 7;
    r.Pole10 = seed * -11;
    r.Pole11 = 0x00FF00FF;
    r.Pole12 = seed;
    return r;
}

inline std::string recordBytes(const RelinkRecord &r)
{
    std::string bytes;
    // One after the other, in file order: the fields' offsets are not used.
    for (const std::size_t i : FieldsInFileOrder) {
        const RecordField &field = RecordFields[i];
        putLE(bytes, static_cast<std::uint32_t>(valueOf(r, field)), int(field.width));
    }
    return bytes;
}

// A well-formed file holding `records`.
inline std::string relinkFile(const std::vector<RelinkRecord> &records)
{
    HeaderFields fields;
    const auto n = static_cast<std::int32_t>(records.size());
    // Three records give 48 * 3 + 4 = 148.
    fields.values[3] = 48 * n + 4;
    fields.values[8] = n;
    std::string bytes = headerBytes(fields);
    for (const RelinkRecord &record : records)
        bytes += recordBytes(record);
    return bytes;
}

inline std::vector<RelinkRecord> sampleRecords(int count)
{
    std::vector<RelinkRecord> records;
    // Seeds start at 1, so the record at index 20 has ID 21.
    for (int i = 1; i <= count; ++i)
        records.push_back(sampleRecord(i));
    return records;
}

} // namespace quillmoor::test
