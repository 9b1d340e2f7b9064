/*
 * Makes the input data for the benchmarks: a table is filled from a seeded engine, encoded to
 * bytes in memory, and written out separately by writeBytes. The output depends only on the record
 * count, so runs can be compared with each other.
 */
#include "RelinkFixture.h"

#include "RelinkFormat.h"

#include <fstream>
#include <random>

namespace quillmoor::bench {

namespace {

constexpr std::int32_t MaxTeamId = 32'767;
constexpr std::uint32_t Seed = 1855;
constexpr std::uint32_t SoundCount = 5'000;
constexpr std::uint32_t SpareFieldEvery = 16;

} // namespace

std::vector<std::uint8_t> relinkFileBytes(std::int32_t records)
{
    // A fixed engine and plain modulo keep the bytes the same on every
    // standard library, unlike the distributions.
    std::mt19937 random(Seed);
    std::vector<RelinkRecord> table(static_cast<std::size_t>(records));
    for (std::size_t i = 0; i < table.size(); ++i) {
        RelinkRecord &record = table[i];
        // IDs run from 1 to 32,767 and stay within int16: index 32,766 gives 32,767, and index
        // 32,767 gives 1 again.
        record.ID = static_cast<std::int16_t>(std::int32_t(i) % MaxTeamId + 1);
        // The draws share one engine, so adding, removing or reordering one changes the values
        // that follow it.
        record.Pole = static_cast<std::int16_t>(random() % 2);
        record.FirstValue = static_cast<std::int16_t>(random() % SoundCount);
        record.TwoValue = static_cast<std::int16_t>(random() % SoundCount);
        record.ThreeValue = record.FirstValue;
        if (random() % SpareFieldEvery == 0)
            record.Pole5 = static_cast<std::int32_t>(random() % SoundCount);
    }
    std::vector<std::uint8_t> bytes(relink::fileSizeFor(table.size()));
    relink::encodeTable(table, bytes.data());
    return bytes;
}

bool writeBytes(const std::filesystem::path &path, std::span<const std::uint8_t> bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes the buffered bytes, so a late write error is seen by the check below.
    file.close();
    return !file.fail();
}

std::string countLabel(std::int32_t records)
{
    const std::string digits = std::to_string(records);
    std::string label;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where a multiple of three digits remains: 32767 gets one before index 2,
        // giving 32,767.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            label += ',';
        label += digits[i];
    }
    return label;
}

} // namespace quillmoor::bench
