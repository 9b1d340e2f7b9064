/*
 * Builds expanded table files and their compressed containers for the command-line tests, and
 * takes them apart again. Rows pass through tableBytes to plain bytes and through
 * containerWithFlags into a zlib stream inside a container; inflated and rowsOf lead back from a
 * stream to rows. put and get keep the low-byte-first order the same both ways.
 */
#include "TableFixtures.h"

#include "CompressedFixtures.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace quillmoor::cli::test {

namespace {

// Nine 4-byte fields make the 36; a record is eight 2-byte and eight 4-byte fields, 16 + 32 = 48.
constexpr std::size_t HeaderSize = 36;
constexpr std::size_t RecordSize = 48;

void put(Bytes &bytes, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::int32_t get(const Bytes &bytes, std::size_t offset, int width)
{
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value |= std::uint32_t(bytes.at(offset + std::size_t(i))) << (8 * i);
    // Two bytes are sign-extended, so F0 FF reads as -16 and not as 65520.
    return width == 2 ? std::int16_t(value) : std::int32_t(value);
}

} // namespace

Bytes tableBytes(const std::vector<Row> &rows)
{
    Bytes bytes;
    const auto n = static_cast<std::uint32_t>(rows.size());
    for (const std::int32_t field : {1, 8, 32, std::int32_t(48 * n + 4), -16, 0, 0, 0, std::int32_t(n)})
        put(bytes, static_cast<std::uint32_t>(field), 4);
    for (const Row &row : rows) {
        // The 2-byte slots take the low 16 bits only: 70000 stands there as 4464, and whole in the
        // 4-byte slots.
        const auto carried = static_cast<std::int16_t>(row.carried);
        for (const std::int16_t field : {row.id, row.status, row.first, carried, row.second, carried, row.third, carried})
            put(bytes, static_cast<std::uint16_t>(field), 2);
        for (int i = 0; i < 8; ++i)
            put(bytes, static_cast<std::uint32_t>(row.carried), 4);
    }
    return bytes;
}

Bytes containerWithFlags(const Bytes &plain, const std::array<std::uint8_t, 3> &flags)
{
    const Bytes stream = zlibtool::test::zlibStream(plain, Z_DEFAULT_COMPRESSION);
    return zlibtool::test::container(flags, stream, static_cast<std::uint32_t>(stream.size()),
                                     static_cast<std::uint32_t>(plain.size()));
}

Bytes inflated(const Bytes &stream)
{
    // uncompress reads the capacity from size and leaves the real length there, so an expansion
    // above 1 MiB fails the expectation.
    Bytes plain(1 << 20);
    uLongf size = static_cast<uLongf>(plain.size());
    EXPECT_EQ(uncompress(plain.data(), &size, stream.data(), static_cast<uLong>(stream.size())), Z_OK);
    plain.resize(size);
    return plain;
}

std::vector<Row> rowsOf(const Bytes &table)
{
    std::vector<Row> rows;
    if (table.size() < HeaderSize)
        return rows;
    // Stops before a partial record at the end; the header's count is not consulted.
    for (std::size_t base = HeaderSize; base + RecordSize <= table.size(); base += RecordSize) {
        rows.push_back({std::int16_t(get(table, base, 2)), std::int16_t(get(table, base + 2, 2)),
                        std::int16_t(get(table, base + 4, 2)), std::int16_t(get(table, base + 8, 2)),
                        std::int16_t(get(table, base + 12, 2)), get(table, base + 16, 4)});
    }
    return rows;
}

} // namespace quillmoor::cli::test
