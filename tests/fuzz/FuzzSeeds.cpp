// Writes the seed corpus of every fuzz target: FOLDER/<target>/<seed>.
// The seeds are the cases that matter for each reader, built byte by byte
// here rather than with the code under test, so that the fuzzers start from
// every branch of the formats and not only from what the writers produce.
// Usage: fuzz_seeds FOLDER

#include "ButtonSettingsCoding.h"

#include <zlib.h>

#include <algorithm>
#include <array>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Bytes = std::string;

// Appends the low `width` bytes of the value, lowest first: 0x0102 in two bytes gives 02 01.
// Callers cast negative numbers to unsigned, which keeps their two's complement bytes, so -16 in
// four bytes gives F0 FF FF FF. The width must be four at most, since shifting a 32-bit value by
// 32 or more is undefined.
void putLE(Bytes &bytes, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// --- relink files: a 36-byte header of nine int32, then 48-byte records.

constexpr int HeaderFieldCount = 9;
// Indexes into the header's fields, not byte offsets: field 3 starts at byte 12 and field 8 at
// byte 32.
constexpr int DataSizeField = 3;
constexpr int RecordCountField = 8;
// The zeros at DataSizeField and RecordCountField are filled in by canonicalHeader; the other
// seven values are written as they stand.
constexpr std::int32_t CanonicalHeader[HeaderFieldCount] = {1, 8, 32, 0, -16, 0, 0, 0, 0};
// Eight 16-bit fields and eight 32-bit ones: 8 * 2 + 8 * 4 = 48. The three constants must change
// together, because the journal seeds cut records out of a generated table by this size.
constexpr int RecordSize = 48;
constexpr int Int16FieldCount = 8;
constexpr int Int32FieldCount = 8;

// Kept as numbers until relinkFile writes it, so that a seed can spoil one field and leave the
// rest canonical.
struct Header
{
    std::int32_t fields[HeaderFieldCount] = {};
};

// The header that agrees with a table of this many records. The data size counts the records and
// four bytes more: 52 for one record, 148 for three.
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
    // The header goes out as given, whatever `records` says, which is how a seed gets a header
    // that disagrees with what follows it.
    for (std::int32_t field : header.fields)
        putLE(bytes, static_cast<std::uint32_t>(field), 4);
    for (int r = 0; r < records; ++r) {
        // The hundreds tell the record and the units the field, and odd fields go 3000 lower: the
        // first record starts 100, -2899, 102, -2897. The first field of record r is thus (r + 1)
        // * 100, the number by which the CSV seeds address it.
        for (int f = 0; f < Int16FieldCount; ++f)
            putLE(bytes, static_cast<std::uint32_t>((r + 1) * 100 + f - (f % 2 ? 3000 : 0)), 2);
        // Here it is each third field that goes negative: the first record starts -6900000,
        // 100001, 100002, -6899997.
        for (int f = 0; f < Int32FieldCount; ++f)
            putLE(bytes, static_cast<std::uint32_t>((r + 1) * 100000 + f - (f % 3 ? 0 : 7000000)), 4);
    }
    return bytes;
}

Bytes relinkFile(int records)
{
    return relinkFile(canonicalHeader(records), records);
}

// Changes the data size alone; the record count field still tells the number of records that are
// really there.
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
// 64 MiB, or 67108864 bytes. It is stated here apart from the tool's own limit, so the seeds
// around the limit hit its edge only while the two agree.
constexpr std::size_t ExpandLimit = std::size_t(64) * 1024 * 1024;

Bytes zlibStream(const Bytes &plain, int level)
{
    // compressBound gives the worst case, so the buffer suffices for data that does not shrink.
    // compress2 takes `size` as the room there is and leaves in it the bytes used, hence the
    // resize afterwards.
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

// Three bytes of flags, five of magic and two lengths of four make the 16-byte header. Neither
// length is compared with the stream, which is appended whole, so a seed can claim more or less
// than there is.
Bytes container(std::string_view flags, const Bytes &stream, std::uint32_t streamLength, std::uint32_t expandedLength)
{
    Bytes bytes(flags);
    bytes += Magic;
    putLE(bytes, streamLength, 4);
    putLE(bytes, expandedLength, 4);
    return bytes + stream;
}

// A container whose two lengths are true. Empty input works as well: zlib still makes a short
// stream of it, so the stream length is not zero while the expanded length is.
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
    // Empties the target's folder first, so that a seed since renamed or dropped does not linger.
    // Whatever else was kept in that folder goes too, including inputs a fuzzer may have saved
    // there.
    SeedFolder(const std::filesystem::path &root, std::string_view target) : m_folder(root / target)
    {
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }

    void add(std::string_view name, const Bytes &bytes) const
    {
        // Binary mode keeps line ends as given. A name used twice in one folder would replace the
        // earlier seed without notice, so names must differ within a target.
        std::ofstream file(m_folder / name, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), std::streamsize(bytes.size()));
        // Closing before the check matters: buffered bytes may reach the disk only now, and a
        // failure to write them shows in fail() afterwards. A file that could not be opened is
        // caught by the same check.
        file.close();
        if (file.fail()) {
            std::fprintf(stderr, "fuzz_seeds: cannot write %s\n", (m_folder / name).c_str());
            std::exit(1);
        }
    }

private:
    std::filesystem::path m_folder;
};

// Well-formed tables first, then headers that disagree with the records behind them, then headers
// broken one field at a time.
void writeRelinkSeeds(const std::filesystem::path &root)
{
    const SeedFolder seeds(root, "relink_file");
    seeds.add("one_record", relinkFile(1));
    seeds.add("three_records", relinkFile(3));
    seeds.add("bytes_after_the_records", relinkFile(2) + "tail!!!");
    // The header claims five records, while its data size of 100 and the bytes behind it stand for
    // two.
    Header disagreeing = canonicalHeader(2);
    disagreeing.fields[RecordCountField] = 5;
    seeds.add("record_count_disagrees", relinkFile(disagreeing, 2));
    // 72, 120 and 24 are 1.5, 2.5 and 0.5 times the record size. By the seeds' names the count
    // expected is 2, 2 and 0, that is, a half goes to the even neighbour; rounding halves up would
    // give 2, 3 and 1.
    seeds.add("data_size_72_gives_2", relinkWithDataSize(72, 2));
    seeds.add("data_size_120_gives_2", relinkWithDataSize(120, 2));
    seeds.add("data_size_24_gives_0", relinkWithDataSize(24, 1));
    // The data size of 148 stands for three records and only one is present.
    seeds.add("ends_before_its_records", relinkWithDataSize(RecordSize * 3 + 4, 1));
    seeds.add("largest_data_size", relinkWithDataSize(0x7FFFFFFF, 1));
    for (int field = 0; field < HeaderFieldCount; ++field) {
        Header broken = canonicalHeader(1);
        // The two sizes become -1, a count that cannot be; the other fields miss their canonical
        // value by one, such as 2 for 1 in field 0 and -15 for -16 in field 4.
        broken.fields[field] = field == DataSizeField || field == RecordCountField ? -1 : broken.fields[field] + 1;
        seeds.add("bad_header_field_" + std::to_string(field), relinkFile(broken, 1));
    }
    // 20 of the 36 header bytes, so the cut falls between the fifth field and the sixth.
    seeds.add("shorter_than_a_header", relinkFile(1).substr(0, 20));
}

// Seeds the list reader with the installed list itself and with short texts for separators,
// quotes, line ends and encodings.
void writeTeamListSeeds(const std::filesystem::path &root, const std::filesystem::path &installedTeams)
{
    const SeedFolder seeds(root, "team_list");
    std::ifstream installed(installedTeams, std::ios::binary);
    const Bytes teams{std::istreambuf_iterator<char>(installed), std::istreambuf_iterator<char>()};
    // An unopened stream reads as nothing, so this one check covers a missing file, an unreadable
    // one and an empty one.
    if (teams.empty()) {
        std::fprintf(stderr, "fuzz_seeds: cannot read %s\n", installedTeams.c_str());
        std::exit(1);
    }
    seeds.add("installed", teams);
    seeds.add("comma", "AUSTRIA,BELGIUM\r\n");
    seeds.add("quoted_comma", "\"AUSTRIA,BELGIUM\"\r\n");
    seeds.add("blank_lines", "AUSTRIA\r\n\r\n\r\nBELGIUM\r\n");
    seeds.add("mixed_line_ends", "A\nB\rC\r\nD\n\r");
    // The literal is split after \xD1 because the A that follows is a hex digit and would be taken
    // into the escape. The bytes 81 and 98 stand for no character in Windows-1250.
    seeds.add("windows_1250", "R.C. DEPORTIVO LA CORU\xD1" "A\r\n\xC3\xAA\x81\x98\r\n");
    seeds.add("unclosed_quote", "\"AUSTRIA,BELGIUM\r\nCROATIA");
    seeds.add("blanks_and_quotes", "  SPACED NAME \t,\t\"  QUOTED  \" after\r\nmid\"quote\r\n");
    Bytes everyByte;
    // The counter is an int, since an 8-bit one would wrap to 0 after 255 and the loop would not
    // end.
    for (int byte = 0; byte < 256; ++byte)
        everyByte.push_back(static_cast<char>(byte));
    seeds.add("every_byte", everyByte);
}

// The same table of 12 records, 612 bytes, goes through most of these seeds, so that they differ
// in the wrapping and the lengths claimed rather than in the content.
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
    // The last four bytes of a zlib stream are its Adler-32 check, so the claimed length ends just
    // before that check although its bytes are in the file.
    seeds.add("container_stream_longer_than_claimed", container(WrittenFlags, stream, streamSize - 4, tableSize));
    seeds.add("container_claims_the_limit", container(WrittenFlags, stream, streamSize, ExpandLimit));
    seeds.add("container_claims_above_the_limit", container(WrittenFlags, stream, streamSize, ExpandLimit + 1));
    // Eleven bytes hold the flags, the magic and three of the four bytes of the stream length.
    seeds.add("header_cut_short", container(WrittenFlags, Bytes(), streamSize, tableSize).substr(0, 11));
    for (int level : {Z_NO_COMPRESSION, Z_BEST_SPEED, Z_BEST_COMPRESSION})
        seeds.add("bare_stream_level_" + std::to_string(level), zlibStream(table, level));
    seeds.add("bare_stream_cut_short", stream.substr(0, stream.size() / 2));
    // The largest output there can be, and a little more than that: the
    // refusal must come before memory grows past the limit.
    seeds.add("container_at_the_limit", containerOf(Bytes(ExpandLimit, '\0')));
    // A bare stream carries no expanded length, so nothing at its start tells that it goes one
    // byte over; that shows only while it is being expanded. The seed stays small because zlib
    // packs a run of zeros to about a thousandth.
    seeds.add("bare_stream_above_the_limit", zlibStream(Bytes(ExpandLimit + 1, '\0'), Z_BEST_COMPRESSION));
}


// --- button settings, in the coding of ButtonSettingsCoding.h.

using quillmoor::fuzz::ImageFormat;
using quillmoor::fuzz::SettingType;

// Builds one input by chained calls, each appending its setting to the bytes, so the order of
// calls is the order of settings. Nothing checks that a type suits its key, which is what lets a
// seed store a number where a text belongs. After key() the bytes of a value of that type must
// follow, or the coding goes out of step.
class SettingsSeed
{
public:
    SettingsSeed(std::uint8_t width, std::uint8_t height)
    {
        m_bytes.push_back(static_cast<char>(width));
        m_bytes.push_back(static_cast<char>(height));
    }

    // Which letters of the next stored key are upper case, in turn; the
    // main window's settings hold their keys in lower case.
    SettingsSeed &cased(std::uint8_t upperCaseBits)
    {
        m_upperCaseBits = upperCaseBits;
        return *this;
    }

    // A stored key takes two bytes, its index in StoredKeys and its case bits; another name takes
    // 0xFF, a length byte and its letters. The type byte follows in both cases. The marker stays
    // unambiguous only while StoredKeys has no index 255.
    SettingsSeed &key(std::string_view name, SettingType type)
    {
        const auto &keys = quillmoor::fuzz::StoredKeys;
        // The comparison is exact, so a name spelled in another case than in StoredKeys is written
        // out as an unknown key.
        const auto found = std::find(keys.begin(), keys.end(), name);
        if (found == keys.end()) {
            m_bytes.push_back(static_cast<char>(0xFF));
            text(name);
        } else {
            m_bytes.push_back(static_cast<char>(found - keys.begin()));
            m_bytes.push_back(static_cast<char>(m_upperCaseBits));
            // Cleared so that the bits serve one key only. An unknown key neither writes nor
            // clears them, so bits set before one would pass on to the next stored key.
            m_upperCaseBits = 0;
        }
        m_bytes.push_back(static_cast<char>(type));
        return *this;
    }

    SettingsSeed &boolean(std::string_view name, bool value)
    {
        key(name, SettingType::Bool).m_bytes.push_back(value ? 1 : 0);
        return *this;
    }

    // The type may be given apart from the value, so the same four bytes can be labelled
    // otherwise: -1 as UInt32 is stored as FF FF FF FF.
    SettingsSeed &int32(std::string_view name, std::int32_t value, SettingType type = SettingType::Int32)
    {
        putLE(key(name, type).m_bytes, static_cast<std::uint32_t>(value), 4);
        return *this;
    }

    // An Int64, UInt64 or Double (its bit pattern).
    SettingsSeed &wide(std::string_view name, std::uint64_t value, SettingType type)
    {
        key(name, type);
        // The low half goes first, so the two writes together make one little-endian number of
        // eight bytes.
        putLE(m_bytes, static_cast<std::uint32_t>(value), 4);
        putLE(m_bytes, static_cast<std::uint32_t>(value >> 32), 4);
        return *this;
    }

    // Text and Bytes share this layout, a length byte and the bytes, and differ only in the type
    // byte.
    SettingsSeed &string(std::string_view name, std::string_view value, SettingType type = SettingType::Text)
    {
        key(name, type).text(value);
        return *this;
    }

    // The family, the size in tenths of a point, the size in pixels, the weight and the flags, in
    // that order.
    SettingsSeed &font(std::string_view name, std::string_view family, std::int32_t pointTenths, std::uint8_t flags)
    {
        key(name, SettingType::Font).text(family);
        putLE(m_bytes, static_cast<std::uint32_t>(pointTenths), 4);
        // Pixels at 96 dots per inch, 4/3 of the points, in whole numbers throughout: 83 tenths
        // give 8 points, 8 * 4 is 32, and 32 / 3 is 10.
        putLE(m_bytes, static_cast<std::uint32_t>(pointTenths / 10 * 4 / 3), 4);
        // A quarter of the weight, since 700 and 400 do not fit in a byte: 175 for bold, 100
        // otherwise.
        m_bytes.push_back(static_cast<char>(flags & quillmoor::fuzz::FontBold ? 700 / 4 : 400 / 4));
        m_bytes.push_back(static_cast<char>(flags));
        return *this;
    }

    // A picture of `side` x `side` pixels in stripes of colours.
    SettingsSeed &picture(std::string_view name, std::int16_t kind, std::int32_t naturalW, std::int32_t naturalH,
                          std::uint8_t side, ImageFormat format)
    {
        key(name, SettingType::Picture);
        putLE(m_bytes, static_cast<std::uint16_t>(kind), 2);
        putLE(m_bytes, static_cast<std::uint32_t>(naturalW), 4);
        putLE(m_bytes, static_cast<std::uint32_t>(naturalH), 4);
        return image(side, format);
    }

    // Width, height, format and then the pixel lines. It writes no key, so it can complete a
    // picture or follow a key() of type Image directly.
    SettingsSeed &image(std::uint8_t side, ImageFormat format)
    {
        m_bytes.push_back(static_cast<char>(side));
        m_bytes.push_back(static_cast<char>(side));
        m_bytes.push_back(static_cast<char>(format));
        const int lineBytes = quillmoor::fuzz::bytesPerLine(side, format);
        // An invalid image has no pixel bytes, whatever its side.
        const int lines = format == ImageFormat::Invalid ? 0 : side;
        constexpr std::uint8_t Stripes[] = {0x00, 0xFF, 0xC0, 0x40, 0x20, 0x80};
        for (int y = 0; y < lines; ++y)
            for (int x = 0; x < lineBytes; ++x)
                m_bytes.push_back(static_cast<char>(Stripes[(x / 4 + y / 4) % std::size(Stripes)]));
        return *this;
    }

    SettingsSeed &noValue(std::string_view name)
    {
        key(name, SettingType::Invalid);
        return *this;
    }

    // Refers to the builder's own bytes. On a temporary, as in the calls below, it holds until the
    // end of the full expression, which is long enough for SeedFolder::add; keeping the reference
    // longer would leave it dangling.
    const Bytes &bytes() const { return m_bytes; }

private:
    // The length is a single byte, so a value may have 255 bytes at most; with a longer one the
    // stored length would no longer match the bytes after it.
    void text(std::string_view value)
    {
        m_bytes.push_back(static_cast<char>(value.size()));
        m_bytes += value;
    }

    // The button's width and height in one byte each, then the settings.
    Bytes m_bytes;
    std::uint8_t m_upperCaseBits = 0;
};

// Pixels of a picture at 96 dots per inch, in HIMETRIC.
constexpr std::int32_t himetric(int pixels)
{
    // An inch is 2540 HIMETRIC, and the division drops the fraction: 16 pixels give 40640 / 96 =
    // 423, and 24 give exactly 635.
    return pixels * 2540 / 96;
}

void writeButtonSeeds(const std::filesystem::path &root)
{
    using quillmoor::fuzz::FontBold;
    using quillmoor::fuzz::FontItalic;
    using quillmoor::fuzz::FontUnderline;
    constexpr std::int32_t XPStyle = 3;
    constexpr std::int32_t CustomPointer = 99;
    const SeedFolder seeds(root, "button_settings");
    seeds.add("nothing_stored", SettingsSeed(105, 25).bytes());
    seeds.add("save_button", SettingsSeed(105, 25)
                                 .string("Caption", "Save")
                                 .int32("ButtonStyle", XPStyle)
                                 .int32("OriginalPicSizeW", 0)
                                 .int32("OriginalPicSizeH", 0)
                                 .font("Font", "Arial", 83, FontBold)
                                 .int32("MousePointer", CustomPointer)
                                 .bytes());
    seeds.add("add_button", SettingsSeed(113, 17)
                                .string("Caption", "ADD NEW ID")
                                .int32("ButtonStyle", XPStyle)
                                .boolean("Enabled", false)
                                .font("Font", "MS Sans Serif", 83, 0)
                                .int32("MousePointer", CustomPointer)
                                .bytes());
    // The other settings vary with the style: style 1 has picture position 1, its own XP colours
    // and a transparent background, while style 4 comes back to position 0 and has the default
    // colours.
    for (std::int32_t style = 0; style <= 4; ++style) {
        seeds.add("style_" + std::to_string(style) + "_bitmap_above",
                  SettingsSeed(90, 70)
                      .string("Caption", "&Open && go")
                      .int32("ButtonStyle", style)
                      .int32("PicturePosition", style % 4)
                      .picture("Picture", 1, himetric(16), himetric(16), 16, ImageFormat::RGB32)
                      .int32("OriginalPicSizeW", 16)
                      .int32("OriginalPicSizeH", 16)
                      .int32("MaskColor", 0x2040C0)
                      .int32("BEVEL", 3, SettingType::Int32)
                      .int32("BEVELDEPTH", 20)
                      .boolean("XPDefaultColors", style % 2 == 0)
                      .int32("XPColor_Hover", 0x47A0E0)
                      .int32("XPColor_Pressed", 0x303030)
                      .boolean("XPShowBorderAlways", true)
                      .boolean("TransparentBG", style == 1)
                      .bytes());
    }
    seeds.add("icon_natural_size", SettingsSeed(120, 60)
                                       .string("Caption", "Icon")
                                       .picture("Picture", 3, himetric(24), himetric(24), 24, ImageFormat::ARGB32)
                                       .picture("PictureHover", 3, himetric(24), himetric(24), 24,
                                                ImageFormat::ARGB32Premultiplied)
                                       .int32("PictureSize", 2)
                                       .int32("OriginalPicSizeW", 24)
                                       .int32("OriginalPicSizeH", 24)
                                       .int32("PicturePosition", 2)
                                       .boolean("Enabled", false)
                                       .bytes());
    // The second "Picture" repeats a key already stored, this time as an invalid image with no
    // pixels.
    seeds.add("picture_of_each_format",
              SettingsSeed(100, 100)
                  .picture("Picture", 1, himetric(8), himetric(8), 8, ImageFormat::Mono)
                  .picture("PictureHover", 3, himetric(8), himetric(8), 8, ImageFormat::Indexed8)
                  .picture("MouseIcon", 3, himetric(8), himetric(8), 8, ImageFormat::Grayscale8)
                  .int32("MousePointer", CustomPointer)
                  .picture("Picture", 1, 0, 0, 0, ImageFormat::Invalid)
                  .bytes());
    // The lowest 32-bit number is written as -0x7FFFFFFF - 1 because 0x80000000 is an unsigned
    // literal, not an int to be negated. The mouse pointer of 70000 does not fit in 16 bits.
    seeds.add("extreme_numbers", SettingsSeed(255, 255)
                                     .int32("PictureWidth", 0x7FFFFFFF)
                                     .int32("PictureHeight", -0x7FFFFFFF - 1)
                                     .int32("OriginalPicSizeW", -1)
                                     .int32("OriginalPicSizeH", 0x7FFFFFFF)
                                     .picture("Picture", 1, 0x7FFFFFFF, -0x7FFFFFFF - 1, 4, ImageFormat::RGB16)
                                     .int32("BEVEL", 32767)
                                     .int32("BEVELDEPTH", -32768)
                                     .int32("ButtonStyle", -7)
                                     .int32("PicturePosition", 1000)
                                     .int32("PictureSize", 2)
                                     .int32("BackColor", -1, SettingType::UInt32)
                                     .wide("ForeColor", 0x8000000000000000ull, SettingType::Int64)
                                     .wide("MaskColor", 0xFFFFFFFFFFFFFFFFull, SettingType::UInt64)
                                     .int32("MousePointer", 70000)
                                     .bytes());
    // The Double is a NaN, with its exponent bits all set and its fraction not zero. The bare
    // image comes without the kind and natural size that picture() would write, and the bytes FF
    // and FE occur in no valid UTF-8.
    seeds.add("wrong_types", SettingsSeed(60, 20)
                                 .int32("Caption", 42)
                                 .string("ButtonStyle", "3")
                                 .wide("BackColor", 0x7FF8000000000001ull, SettingType::Double)
                                 .string("Font", "Arial")
                                 .key("PictureHover", SettingType::Image)
                                 .image(16, ImageFormat::RGB32)
                                 .string("Picture", "picture.bmp")
                                 .string("Enabled", "no")
                                 .string("ShowFocusRect", "", SettingType::Bytes)
                                 .font("SoundOver", "Arial", 100, FontItalic | FontUnderline)
                                 .noValue("SoundClick")
                                 .string("URL", "\xff\xfe bad utf-8", SettingType::Bytes)
                                 .bytes());
    // The bits 0xA5 go with "Caption" and 0xFF with "ButtonStyle", the first stored key after each
    // call.
    seeds.add("mixed_case_and_unknown_keys", SettingsSeed(80, 30)
                                                 .cased(0xA5)
                                                 .string("Caption", "Left")
                                                 .cased(0xFF)
                                                 .int32("ButtonStyle", 0)
                                                 .string("NotAStoredKey", "x")
                                                 .string("caption", "Last one wins")
                                                 .bytes());
}

// --- the command-line companion: two bytes giving the length of a table
// file in any form, then a CSV patch.

Bytes cliInput(const Bytes &file, std::string_view csv)
{
    Bytes bytes;
    putLE(bytes, static_cast<std::uint32_t>(file.size()), 2);
    return bytes + file + std::string(csv);
}

void writeCliSeeds(const std::filesystem::path &root)
{
    const SeedFolder seeds(root, "cli_inputs");
    const Bytes table = relinkFile(3);
    const Bytes stream = zlibStream(table, Z_BEST_COMPRESSION);
    // The ID 100 is that of the table's first record, while 3600 is not in the table, whose IDs
    // are 100, 200 and 300. The empty cells are columns given without a value.
    const std::string_view patch = "id,status,first_sound,second_name_sound\r\n100,club,5,6\r\n3600,,7,\r\n";
    seeds.add("container_and_patch", cliInput(containerOf(table), patch));
    seeds.add("other_flags_and_patch",
              cliInput(container(OtherFlags, stream, static_cast<std::uint32_t>(stream.size()),
                                 static_cast<std::uint32_t>(table.size())),
                       patch));
    seeds.add("bare_stream_and_patch", cliInput(stream, patch));
    seeds.add("expanded_and_patch", cliInput(table, patch));
    // What a spreadsheet may save: a UTF-8 byte order mark, semicolons between cells, a quoted
    // cell that reads A;"B", and a last line of empty cells only.
    seeds.add("spreadsheet_patch", cliInput(table, "\xEF\xBB\xBF" "Team;ID;Status;Other\n\"A;\"\"B\"\"\";200;Nationals;x\n;;;\n"));
    seeds.add("export_of_the_table", cliInput(table, "id,team,status,first_sound,second_name_sound,other_sounds_id\r\n"
                                                     "100,,-3000,102,-2996,106\r\n"));
    // 40000 is above 32767, the largest number a 16-bit field can hold.
    seeds.add("patch_refused", cliInput(table, "id,first_sound\n1,40000\n"));
    seeds.add("unclosed_quote", cliInput(table, "id\n\"1\n"));
    // The container is sound and its lengths are true; it is the table inside that lacks its last
    // byte, 179 instead of 180.
    seeds.add("truncated_table", cliInput(containerOf(table.substr(0, table.size() - 1)), patch));
    // The length is zero, so the CSV begins straight after the first two bytes.
    seeds.add("no_file", cliInput(Bytes(), patch));
}

// --- ADX sounds: the committed test sounds, made by ffmpeg, and variants of
// one of them cut or with a header field changed.

std::string readWhole(const std::filesystem::path &path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Overwrites bytes in place, highest first: 1000 in four bytes gives 00 00 03 E8. The whole range
// must already lie within the string, as nothing is appended.
void putBE(Bytes &bytes, std::size_t at, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes[at + std::size_t(i)] = static_cast<char>((value >> (8 * (width - 1 - i))) & 0xFF);
}

void writeAdxSeeds(const std::filesystem::path &root, const std::filesystem::path &sounds)
{
    const SeedFolder seeds(root, "adx_decode");
    for (const char *name : {"unnamed_1421.adx", "unnamed_512.adx", "UNNAMED_3000.ADX"}) {
        const Bytes sound = readWhole(sounds / name);
        // Besides a missing file this rules out one too short for the cuts below, which count on a
        // header of 36 bytes and a last block of 18.
        if (sound.size() < 64) {
            std::fprintf(stderr, "fuzz_seeds: cannot read %s\n", (sounds / name).c_str());
            std::exit(1);
        }
        seeds.add(name, sound);
    }
    // The stereo one is the largest: small variants of the first instead.
    const Bytes sound = readWhole(sounds / "unnamed_1421.adx");
    seeds.add("header_only", sound.substr(0, 36));
    // Four whole blocks of 18 bytes and seven bytes of a fifth, 115 bytes with the header.
    seeds.add("cut_in_a_block", sound.substr(0, 36 + 18 * 4 + 7));
    // The first 16 blocks joined to the file's last 18 bytes, so that the shortened sound still
    // ends as the whole one does.
    seeds.add("first_blocks", sound.substr(0, 36 + 18 * 16) + sound.substr(sound.size() - 18));
    Bytes stereo = sound;
    // Byte 7 of an ADX header is the number of channels. Only the claim changes; the blocks stay
    // as they were.
    stereo[7] = 2;
    seeds.add("claims_stereo", stereo);
    Bytes slow = sound;
    putBE(slow, 8, 1000, 4);
    seeds.add("rate_1000", slow);
    Bytes understated = slow;
    // Made from the slow variant, so the rate is 1000 here too. The field at 12 is the number of
    // samples, and 32 is what one block holds: two bytes of scale, then 16 bytes with two 4-bit
    // samples in each.
    putBE(understated, 12, 32, 4);
    seeds.add("understates_its_length", understated);
    Bytes far = sound;
    // The field at 2 is the start of the sound data less four, so this one points to byte 32771.
    putBE(far, 2, 0x7FFF, 2);
    seeds.add("data_past_the_end", far);
}


// --- journals of unsaved edits: an opening and a version, then frames of a
// length, a CRC-32 and a payload; the first payload names the file and holds
// its table compressed, each further one is a step.

Bytes frame(const Bytes &payload)
{
    Bytes bytes;
    putLE(bytes, static_cast<std::uint32_t>(payload.size()), 4);
    putLE(bytes, static_cast<std::uint32_t>(crc32(0L, reinterpret_cast<const Bytef *>(payload.data()),
                                                  static_cast<uInt>(payload.size()))),
          4);
    return bytes + payload;
}

void putLE64(Bytes &bytes, std::uint64_t value)
{
    putLE(bytes, static_cast<std::uint32_t>(value), 4);
    putLE(bytes, static_cast<std::uint32_t>(value >> 32), 4);
}

// The length has four bytes here, unlike the single one of the button settings.
void putSized(Bytes &bytes, std::string_view value)
{
    putLE(bytes, static_cast<std::uint32_t>(value.size()), 4);
    bytes += value;
}

// Eight bytes of opening and four of version, 12 in all. They stand outside the frames, so no CRC
// covers them.
Bytes journalOpening(std::uint32_t version = 1)
{
    Bytes bytes = "QMJOURN\n";
    putLE(bytes, version, 4);
    return bytes;
}

// The first payload, marked by the byte 1. The file size in it fits the table, 36 + 48 * 3 = 180
// for three records, so that the header agrees with itself.
Bytes journalHeader(int records)
{
    Bytes payload(1, '\x01');
    putLE64(payload, 1'700'000'000'000ull);
    putSized(payload, "/home/user/tables/Unnamed_1855.bin");
    putSized(payload, "Unnamed_1855.bin");
    putLE64(payload, 0x801);
    putLE64(payload, 123456789);
    putLE64(payload, std::uint64_t(36 + RecordSize * records));
    putLE64(payload, 1'700'000'000'123'456'789ull);
    putSized(payload, Bytes(32, '\xAB'));
    putLE(payload, static_cast<std::uint32_t>(records), 4);
    // The records are compressed without the table's 36-byte header. An empty table is stored with
    // length zero, not as the few bytes zlib makes of no input.
    putSized(payload, records == 0 ? Bytes() : zlibStream(relinkFile(records).substr(36), Z_BEST_SPEED));
    return frame(payload);
}

// A step: its time, whether it goes on the one before, the count after it,
// and its rows, each a position and one of relinkFile's records.
Bytes journalStep(std::uint64_t timeMs, bool continues, std::uint32_t countAfter,
                  const std::vector<std::pair<std::uint32_t, int>> &rows)
{
    // Eight records to choose from, so a row's second number must be 0 to 7. Their values differ
    // from record to record, which makes a wrongly placed one visible.
    const Bytes records = relinkFile(8).substr(36);
    Bytes payload(1, '\x02');
    putLE64(payload, timeMs);
    payload.push_back(continues ? 1 : 0);
    putLE(payload, countAfter, 4);
    putLE(payload, static_cast<std::uint32_t>(rows.size()), 4);
    for (const auto &[row, record] : rows) {
        putLE(payload, row, 4);
        payload += records.substr(std::size_t(record) * RecordSize, RecordSize);
    }
    return frame(payload);
}

// Nearly every seed starts from the same journal of three records, whose rows are 0 to 2.
void writeJournalSeeds(const std::filesystem::path &root)
{
    const SeedFolder seeds(root, "journal");
    const Bytes start = journalOpening() + journalHeader(3);
    // Row 1 is set to record 4 and then, as a continuation, to record 5; a fourth row is added as
    // row 3; the last step has no rows and takes the count back to 3.
    const Bytes edits = journalStep(1, false, 3, {{1, 4}}) + journalStep(2, true, 3, {{1, 5}})
                      + journalStep(3, false, 4, {{3, 6}}) + journalStep(4, false, 3, {});
    seeds.add("no_steps", start);
    seeds.add("empty_table", journalOpening() + journalHeader(0) + journalStep(1, false, 1, {{0, 2}}));
    seeds.add("edit_run_add_undo", start + edits);
    // The last step is 26 bytes long, 8 of frame and 18 of payload, so six remain: its length and
    // half of its CRC.
    seeds.add("cut_in_the_last_step", (start + edits).substr(0, start.size() + edits.size() - 20));
    Bytes badCheck = start + edits;
    // Byte 5 of the first step's frame lies in its CRC, after the four bytes of length. The length
    // stays right, and whole frames follow the bad one.
    badCheck[start.size() + 5] ^= 0x01;
    seeds.add("bad_check_before_the_end", badCheck);
    // The count grows from 3 to 5, but only row 3 comes with values and row 4 has none.
    seeds.add("add_without_its_values", start + journalStep(1, false, 5, {{3, 1}}));
    // A count of 3 allows rows 0 to 2, so row 3 is one past the end.
    seeds.add("row_past_its_count", start + journalStep(1, false, 3, {{3, 1}}));
    // The 12 bytes of opening, the 8 of the frame's length and CRC, and the first 20 of the
    // payload.
    seeds.add("header_cut_short", start.substr(0, 40));
    seeds.add("newer_version", journalOpening(2) + journalHeader(1));
    // Agrees with the opening for seven bytes and differs in the eighth, an A where the line feed
    // should be.
    seeds.add("not_a_journal", "QMJOURNAL but not one");
}

// --- the table window's CSV import: a record count, each record's ID,
// status, first and second-name sound (16 bits each), then the CSV file.

Bytes importInput(const std::vector<std::array<std::int16_t, 4>> &records, std::string_view csv)
{
    Bytes bytes(1, static_cast<char>(records.size()));
    for (const auto &record : records) {
        for (std::int16_t field : record)
            putLE(bytes, static_cast<std::uint16_t>(field), 2);
    }
    return bytes + std::string(csv);
}

// Starts with the byte order mark FF FE. The high byte is zero for each character, which is right
// for ASCII only.
Bytes utf16le(std::string_view ascii)
{
    Bytes bytes = "\xFF\xFE";
    for (char c : ascii) {
        bytes.push_back(c);
        bytes.push_back('\0');
    }
    return bytes;
}

void writeCsvImportSeeds(const std::filesystem::path &root)
{
    const SeedFolder seeds(root, "csv_import");
    // The ID 100 occurs twice, with status 0 and 1, so the ID alone does not tell which record is
    // meant. The last record has negative fields.
    const std::vector<std::array<std::int16_t, 4>> table = {
        {100, 0, 1500, 1600}, {3600, 1, 1400, 1450}, {100, 1, 7, 8}, {-5, 2, -1, 0}};
    // Of the IDs given, 100 and 3600 are in the table and 900 is not; 900 comes twice, once with a
    // status and once without.
    const std::string_view patch = "id,status,first_sound,second_name_sound\r\n"
                                   "100,club,5,6\r\n3600,,7,\r\n900,Nationals,1,2\r\n900,,3,\r\n";
    seeds.add("changes_and_adds", importInput(table, patch));
    seeds.add("no_table", importInput({}, patch));
    seeds.add("spreadsheet", importInput(table, "\xEF\xBB\xBF" "Team;ID;Status;Other\n\"A;\"\"B\"\"\";100;1;x\n;;;\n"));
    seeds.add("utf16", importInput(table, utf16le("ID,First_Sound\r\n3600,99\r\n")));
    seeds.add("export_of_the_table",
              importInput(table, "id,team,status,first_sound,second_name_sound,other_sounds_id\r\n"
                                 "100,,0,1500,1600,1500\r\n3600,,1,1400,1450,1400\r\n"));
    // Both rows name a pair of ID and status that the table already has and give no other value.
    seeds.add("changes_nothing", importInput(table, "id,status\n100,0\n100,1\n"));
    // One above 32767, the largest 16-bit ID.
    seeds.add("id_out_of_range", importInput(table, "id\n32768\n"));
    seeds.add("sound_out_of_range", importInput(table, "id,first_sound\n1,40000\n"));
    seeds.add("unknown_status", importInput(table, "id,status\n1,league\n"));
    seeds.add("no_id_column", importInput(table, "status,first_sound\n1,2\n"));
    // The two names differ in case only.
    seeds.add("column_twice", importInput(table, "id,status,STATUS\n1,2,3\n"));
    seeds.add("more_cells_than_columns", importInput(table, "id\n1,2\n"));
    seeds.add("unclosed_quote", importInput(table, "id\n\"1\n"));
    seeds.add("empty_file", importInput(table, ""));
}

// --- the program's settings file, as Qt writes it on Linux.

void writeProgramSettingsSeeds(const std::filesystem::path &root)
{
    const SeedFolder seeds(root, "program_settings");
    // Backslashes are doubled, so the file holds the text \0 as Qt writes it, not zero bytes. In
    // the first key %25 stands for a percent sign: once decoded it reads %2Ftables%2Frelink.bin,
    // which keeps the slashes of the path from being taken as Qt's group separators.
    seeds.add("as_written",
              "[CommentaryFolders]\n%252Ftables%252Frelink.bin=/sounds/commentary\n\n"
              "[Language]\nchoice=de\n\n"
              "[RecentFiles]\nfiles=/tables/a.bin, /tables/b \\\"quoted\\\".bin, \"/tables/with, comma.bin\"\n\n"
              "[TableWindow]\ncolumnWidths=60, 200, 80, 80, 80, 80\nlanguage=English\n"
              "geometry=@ByteArray(\\x1\\xd9\\xd0\\xcb\\0\\x3\\0\\0\\0\\0\\0\\0)\n"
              "state=@ByteArray(\\0\\0\\0\\xff\\0\\0\\0\\0\\xfd)\n");
    // Qt writes a list of one entry like a plain string, so it reads back as a string and not as a
    // list.
    seeds.add("one_recent_file", "[RecentFiles]\nfiles=/tables/a.bin\n");
    // Eleven entries, of which one is empty and one repeats /a, leaving nine different ones.
    seeds.add("recent_files_repeated_and_empty", "[RecentFiles]\nfiles=/a, , /a, /b, /c, /d, /e, /f, /g, /h, /i\n");
    // Qt marks typed values with @ and doubles it where a plain string begins with one, so the
    // value of "at" is the text "@not a form".
    seeds.add("typed_forms", "[General]\nbytes=@ByteArray(\\0\\x1)\nrect=@Rect(1 2 3 4)\nsize=@Size(-1 -1)\n"
                             "point=@Point(0 0)\nat=@@not a form\ninvalid=@Invalid()\n");
    seeds.add("unfinished_forms", "[TableWindow\ngeometry=@ByteArray(\\x1\nstate=@ByteArray(\\0\\0\\0\nkey=\"open quote\n"
                                  "line=goes on \\\n[RecentFiles]\nfiles=\n");
    seeds.add("odd_bytes", "[Recent\xff" "Files]\nfiles=/t\xe9" "ble.bin\n\x00\x01=\x02\r\n;comment\n#other\n=\n[]\n");
    seeds.add("keys_twice", "[RecentFiles]\nfiles=/a.bin\nFILES=/b.bin\nfiles=/c.bin\n[recentfiles]\nfiles=/d.bin\n");
}

} // namespace

// Each writer fills a folder of its own under the root, so their order does not matter. The two
// paths besides the root are macros that the build must define. A failure ends the program with 1
// at once and leaves the folders written before it; wrong usage gives 2 before anything is
// touched.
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
    writeButtonSeeds(root);
    writeCliSeeds(root);
    writeAdxSeeds(root, QUILLMOOR_TEST_SOUNDS);
    writeJournalSeeds(root);
    writeCsvImportSeeds(root);
    writeProgramSettingsSeeds(root);
    return 0;
}
