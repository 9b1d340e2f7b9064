// Writes the seed corpus of every fuzz target: FOLDER/<target>/<seed>.
// The seeds are the cases that matter for each reader, built byte by byte
// here rather than with the code under test, so that the fuzzers start from
// every branch of the formats and not only from what the writers produce.
// Usage: fuzz_seeds FOLDER

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::string;

void putLE(Bytes &bytes, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// --- relink files: a 36-byte header of nine int32, then 48-byte records.

constexpr int HeaderFieldCount = 9;
constexpr int DataSizeField = 3;
constexpr int RecordCountField = 8;
constexpr std::int32_t CanonicalHeader[HeaderFieldCount] = {1, 8, 32, 0, -16, 0, 0, 0, 0};
constexpr int RecordSize = 48;
constexpr int Int16FieldCount = 8;
constexpr int Int32FieldCount = 8;

struct Header
{
    std::int32_t fields[HeaderFieldCount] = {};
};

Header canonicalHeader(int records)
{
    Header header;
    for (int i = 0; i < HeaderFieldCount; ++i)
        header.fields[i] = CanonicalHeader[i];
    header.fields[DataSizeField] = RecordSize * records + 4;
    header.fields[RecordCountField] = records;
    return header;
}

// Every field of every record distinct, negative ones included.
Bytes relinkFile(const Header &header, int records)
{
    Bytes bytes;
    for (std::int32_t field : header.fields)
        putLE(bytes, static_cast<std::uint32_t>(field), 4);
    for (int r = 0; r < records; ++r) {
        for (int f = 0; f < Int16FieldCount; ++f)
            putLE(bytes, static_cast<std::uint32_t>((r + 1) * 100 + f - (f % 2 ? 3000 : 0)), 2);
        for (int f = 0; f < Int32FieldCount; ++f)
            putLE(bytes, static_cast<std::uint32_t>((r + 1) * 100000 + f - (f % 3 ? 0 : 7000000)), 4);
    }
    return bytes;
}

Bytes relinkFile(int records)
{
    return relinkFile(canonicalHeader(records), records);
}

Bytes relinkWithDataSize(std::int32_t dataSize, int recordsPresent)
{
    Header header = canonicalHeader(recordsPresent);
    header.fields[DataSizeField] = dataSize;
    return relinkFile(header, recordsPresent);
}

// --- compressed files: a 16-byte container header, or a bare zlib stream.

constexpr std::string_view WrittenFlags{"\x00\x10\x01", 3};
constexpr std::string_view OtherFlags{"\x02\x00\x7F", 3};
constexpr std::string_view Magic{"\x57\x45\x53\x59\x53", 5};
constexpr std::size_t ExpandLimit = std::size_t(64) * 1024 * 1024;

Bytes zlibStream(const Bytes &plain, int level)
{
    uLongf size = compressBound(static_cast<uLong>(plain.size()));
    Bytes stream(size, '\0');
    if (compress2(reinterpret_cast<Bytef *>(stream.data()), &size, reinterpret_cast<const Bytef *>(plain.data()),
                  static_cast<uLong>(plain.size()), level)
        != Z_OK) {
        std::fprintf(stderr, "fuzz_seeds: zlib cannot compress\n");
        std::exit(1);
    }
    stream.resize(size);
    return stream;
}

Bytes container(std::string_view flags, const Bytes &stream, std::uint32_t streamLength, std::uint32_t expandedLength)
{
    Bytes bytes(flags);
    bytes += Magic;
    putLE(bytes, streamLength, 4);
    putLE(bytes, expandedLength, 4);
    return bytes + stream;
}

Bytes containerOf(const Bytes &plain)
{
    const Bytes stream = zlibStream(plain, Z_BEST_COMPRESSION);
    return container(WrittenFlags, stream, static_cast<std::uint32_t>(stream.size()),
                     static_cast<std::uint32_t>(plain.size()));
}

// --- writing

class SeedFolder
{
public:
    SeedFolder(const std::filesystem::path &root, std::string_view target) : m_folder(root / target)
    {
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }

    void add(std::string_view name, const Bytes &bytes) const
    {
        std::ofstream file(m_folder / name, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), std::streamsize(bytes.size()));
        file.close();
        if (file.fail()) {
            std::fprintf(stderr, "fuzz_seeds: cannot write %s\n", (m_folder / name).c_str());
            std::exit(1);
        }
    }

private:
    std::filesystem::path m_folder;
};

void writeRelinkSeeds(const std::filesystem::path &root)
{
    const SeedFolder seeds(root, "relink_file");
    seeds.add("one_record", relinkFile(1));
    seeds.add("three_records", relinkFile(3));
    seeds.add("bytes_after_the_records", relinkFile(2) + "tail!!!");
    Header disagreeing = canonicalHeader(2);
    disagreeing.fields[RecordCountField] = 5;
    seeds.add("record_count_disagrees", relinkFile(disagreeing, 2));
    seeds.add("data_size_72_gives_2", relinkWithDataSize(72, 2));
    seeds.add("data_size_120_gives_2", relinkWithDataSize(120, 2));
    seeds.add("data_size_24_gives_0", relinkWithDataSize(24, 1));
    seeds.add("ends_before_its_records", relinkWithDataSize(RecordSize * 3 + 4, 1));
    seeds.add("largest_data_size", relinkWithDataSize(0x7FFFFFFF, 1));
    for (int field = 0; field < HeaderFieldCount; ++field) {
        Header broken = canonicalHeader(1);
        broken.fields[field] = field == DataSizeField || field == RecordCountField ? -1 : broken.fields[field] + 1;
        seeds.add("bad_header_field_" + std::to_string(field), relinkFile(broken, 1));
    }
    seeds.add("shorter_than_a_header", relinkFile(1).substr(0, 20));
}

void writeTeamListSeeds(const std::filesystem::path &root, const std::filesystem::path &installedTeams)
{
    const SeedFolder seeds(root, "team_list");
    std::ifstream installed(installedTeams, std::ios::binary);
    const Bytes teams{std::istreambuf_iterator<char>(installed), std::istreambuf_iterator<char>()};
    if (teams.empty()) {
        std::fprintf(stderr, "fuzz_seeds: cannot read %s\n", installedTeams.c_str());
        std::exit(1);
    }
    seeds.add("installed", teams);
    seeds.add("comma", "AUSTRIA,BELGIUM\r\n");
    seeds.add("quoted_comma", "\"AUSTRIA,BELGIUM\"\r\n");
    seeds.add("blank_lines", "AUSTRIA\r\n\r\n\r\nBELGIUM\r\n");
    seeds.add("mixed_line_ends", "A\nB\rC\r\nD\n\r");
    seeds.add("windows_1250", "R.C. DEPORTIVO LA CORU\xD1" "A\r\n\xC3\xAA\x81\x98\r\n");
    seeds.add("unclosed_quote", "\"AUSTRIA,BELGIUM\r\nCROATIA");
    seeds.add("blanks_and_quotes", "  SPACED NAME \t,\t\"  QUOTED  \" after\r\nmid\"quote\r\n");
    Bytes everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte.push_back(static_cast<char>(byte));
    seeds.add("every_byte", everyByte);
}

void writeExpanderSeeds(const std::filesystem::path &root)
{
    const SeedFolder seeds(root, "expander");
    const Bytes table = relinkFile(12);
    const Bytes stream = zlibStream(table, Z_BEST_COMPRESSION);
    const auto streamSize = static_cast<std::uint32_t>(stream.size());
    const auto tableSize = static_cast<std::uint32_t>(table.size());
    seeds.add("container", containerOf(table));
    seeds.add("container_other_flags", container(OtherFlags, stream, streamSize, tableSize));
    seeds.add("container_empty_table", containerOf(Bytes()));
    seeds.add("container_bytes_after_stream", containerOf(table) + "padding");
    seeds.add("container_claims_one_byte_more", container(WrittenFlags, stream, streamSize, tableSize + 1));
    seeds.add("container_stream_longer_than_claimed", container(WrittenFlags, stream, streamSize - 4, tableSize));
    seeds.add("container_claims_the_limit", container(WrittenFlags, stream, streamSize, ExpandLimit));
    seeds.add("container_claims_above_the_limit", container(WrittenFlags, stream, streamSize, ExpandLimit + 1));
    seeds.add("header_cut_short", container(WrittenFlags, Bytes(), streamSize, tableSize).substr(0, 11));
    for (int level : {Z_NO_COMPRESSION, Z_BEST_SPEED, Z_BEST_COMPRESSION})
        seeds.add("bare_stream_level_" + std::to_string(level), zlibStream(table, level));
    seeds.add("bare_stream_cut_short", stream.substr(0, stream.size() / 2));
    // The largest output there can be, and a little more than that: the
    // refusal must come before memory grows past the limit.
    seeds.add("container_at_the_limit", containerOf(Bytes(ExpandLimit, '\0')));
    seeds.add("bare_stream_above_the_limit", zlibStream(Bytes(ExpandLimit + 1, '\0'), Z_BEST_COMPRESSION));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    writeRelinkSeeds(root);
    writeTeamListSeeds(root, QUILLMOOR_INSTALLED_TEAMS_CFG);
    writeExpanderSeeds(root);
    return 0;
}
