/*
 * Turns a journal into bytes and back, and refuses bytes that do not hold together. Writer and
 * Reader handle single values, both low byte first; headerOf and stepOf read the fields in the
 * order the encoders write them, so either side must change with the other. walk() is the one pass
 * over the frames that both read() and summarize() run, carrying the table's record count from
 * step to step to check that each fits the one before. replay() relies on those checks and makes
 * none itself.
 */
#include "JournalFormat.h"

#include "LittleEndian.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace quillmoor {

namespace journal {

namespace {

constexpr std::array<std::uint8_t, 8> Opening{'Q', 'M', 'J', 'O', 'U', 'R', 'N', '\n'};
constexpr std::size_t StartSize = Opening.size() + 4;
constexpr std::size_t FrameHead = 8;
enum Kind : std::uint8_t { HeaderKind = 1, StepKind = 2 };

class Writer
{
public:
    void u8(std::uint8_t value) { m_bytes.push_back(value); }
    void u32(std::uint32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            m_bytes.push_back(std::uint8_t(value >> shift));
    }
    void u64(std::uint64_t value)
    {
        u32(std::uint32_t(value));
        u32(std::uint32_t(value >> 32));
    }
    void bytes(std::span<const std::uint8_t> data)
    {
        u32(std::uint32_t(data.size()));
        m_bytes.insert(m_bytes.end(), data.begin(), data.end());
    }
    void text(const std::string &value)
    {
        bytes({reinterpret_cast<const std::uint8_t *>(value.data()), value.size()});
    }
    void record(const RelinkRecord &record)
    {
        // An offset, not a pointer, since the resize may move the buffer.
        const std::size_t at = m_bytes.size();
        m_bytes.resize(at + relink::RecordSize);
        relink::encodeRecord(record, m_bytes.data() + at);
    }
    std::vector<std::uint8_t> &result() { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

// Once a read runs past the end, m_ok stays false and every later read gives an empty value
// without moving on. So a caller can read a whole run of fields and ask ok() once, before it
// relies on them.
class Reader
{
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
    bool ok() const { return m_ok; }
    bool atEnd() const { return m_at == m_bytes.size(); }
    std::uint8_t u8() { return take(1) ? m_bytes[m_at - 1] : 0; }
    std::uint32_t u32()
    {
        if (!take(4))
            return 0;
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | m_bytes[m_at - 4 + std::size_t(i)];
        return value;
    }
    std::uint64_t u64()
    {
        // A statement of its own, since two reads in one expression could run in either order.
        const std::uint64_t low = u32();
        return low | (std::uint64_t(u32()) << 32);
    }
    std::vector<std::uint8_t> bytes()
    {
        // The size is checked against the bytes left before any memory is taken for it.
        const std::uint32_t size = u32();
        if (!take(size))
            return {};
        return {m_bytes.begin() + std::ptrdiff_t(m_at - size), m_bytes.begin() + std::ptrdiff_t(m_at)};
    }
    std::string text()
    {
        const std::vector<std::uint8_t> data = bytes();
        return {data.begin(), data.end()};
    }
    RelinkRecord record()
    {
        if (!take(relink::RecordSize))
            return {};
        return relink::decodeRecord(m_bytes.data() + m_at - relink::RecordSize);
    }

private:
    bool take(std::size_t count)
    {
        // m_at never passes the end, so the subtraction cannot wrap, as m_at + count could.
        if (!m_ok || m_bytes.size() - m_at < count) {
            m_ok = false;
            return false;
        }
        m_at += count;
        return true;
    }

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
    bool m_ok = true;
};

std::uint32_t crcOf(std::span<const std::uint8_t> payload)
{
    return std::uint32_t(crc32(0L, payload.data(), uInt(payload.size())));
}

std::vector<std::uint8_t> framed(std::vector<std::uint8_t> payload)
{
    Writer frame;
    // The length counts the payload alone: 30 bytes of payload make a frame of 38.
    frame.u32(std::uint32_t(payload.size()));
    frame.u32(crcOf(payload));
    std::vector<std::uint8_t> &bytes = frame.result();
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

// Deflate writes no fewer than two bits for 258 bytes: no table is larger
// than this many times its packed bytes.
constexpr std::uint64_t MaxDeflateRatio = 1032;

// The header, and the count of its table's records; the records themselves
// only when `keepTable`, though the table is unpacked either way to check it.
std::optional<Header> headerOf(std::span<const std::uint8_t> payload, bool keepTable, std::uint32_t &count)
{
    Reader in(payload);
    if (in.u8() != HeaderKind)
        return std::nullopt;
    Header header;
    header.createdMs = std::int64_t(in.u64());
    header.sourcePath = in.text();
    header.fileName = in.text();
    header.device = in.u64();
    header.inode = in.u64();
    header.size = std::int64_t(in.u64());
    header.modifiedNs = std::int64_t(in.u64());
    header.checksum = in.bytes();
    count = in.u32();
    const std::vector<std::uint8_t> packed = in.bytes();
    // A count the packed bytes cannot hold is never given memory.
    if (!in.ok() || !in.atEnd() || count > MaxRecords
        || std::uint64_t(count) * relink::RecordSize > packed.size() * MaxDeflateRatio)
        return std::nullopt;
    std::vector<std::uint8_t> table(std::size_t(count) * relink::RecordSize);
    // The room going in, the length unpacked coming out. A table longer than `count` records fails
    // in uncompress, a shorter one at the comparison.
    uLongf size = uLongf(table.size());
    if (count > 0 && (uncompress(table.data(), &size, packed.data(), uLong(packed.size())) != Z_OK
                      || size != table.size()))
        return std::nullopt;
    if (keepTable) {
        header.base.resize(count);
        for (std::uint32_t i = 0; i < count; ++i)
            header.base[i] = relink::decodeRecord(table.data() + std::size_t(i) * relink::RecordSize);
    }
    return header;
}

std::optional<Step> stepOf(std::span<const std::uint8_t> payload)
{
    Reader in(payload);
    if (in.u8() != StepKind)
        return std::nullopt;
    Step step;
    step.timeMs = std::int64_t(in.u64());
    step.continues = in.u8() != 0;
    step.countAfter = in.u32();
    const std::uint32_t rows = in.u32();
    // Checked before the reserve, so that a row count the payload cannot hold reserves nothing.
    if (!in.ok() || step.countAfter > MaxRecords || rows > step.countAfter
        || std::size_t(rows) * (4 + relink::RecordSize) > payload.size())
        return std::nullopt;
    step.rows.reserve(rows);
    for (std::uint32_t i = 0; i < rows; ++i) {
        const std::uint32_t row = in.u32();
        const RelinkRecord record = in.record();
        // replay() indexes by row without a check and relies on this one.
        if (row >= step.countAfter)
            return std::nullopt;
        step.rows.emplace_back(row, record);
    }
    // A read that failed in the loop gave empty values and shows only here; bytes left over are
    // refused too.
    if (!in.ok() || !in.atEnd())
        return std::nullopt;
    return step;
}

} // namespace

std::vector<std::uint8_t> encodeStart(const Header &header)
{
    std::vector<std::uint8_t> table(header.base.size() * relink::RecordSize);
    for (std::size_t i = 0; i < header.base.size(); ++i)
        relink::encodeRecord(header.base[i], table.data() + i * relink::RecordSize);
    uLongf packedSize = compressBound(uLong(table.size()));
    std::vector<std::uint8_t> packed(packedSize);
    // On failure the table is left without bytes, which headerOf refuses when there are records.
    if (compress2(packed.data(), &packedSize, table.data(), uLong(table.size()), Z_BEST_SPEED) != Z_OK)
        packedSize = 0;
    packed.resize(packedSize);
    // This only measures and checksums the block, so the block has to be appended afterwards to
    // complete the frame.
    std::vector<std::uint8_t> bytes = encodeStartBefore(header, std::uint32_t(header.base.size()), {&packed, 1});
    bytes.insert(bytes.end(), packed.begin(), packed.end());
    return bytes;
}

std::vector<std::uint8_t> encodeStartBefore(const Header &header, std::uint32_t count,
                                            std::span<const std::vector<std::uint8_t>> packed)
{
    std::size_t packedSize = 0;
    for (const std::vector<std::uint8_t> &block : packed)
        packedSize += block.size();
    Writer out;
    for (std::uint8_t byte : Opening)
        out.u8(byte);
    out.u32(Version);
    out.u32(0); // the frame's head, filled in below
    out.u32(0);
    out.u8(HeaderKind);
    out.u64(std::uint64_t(header.createdMs));
    out.text(header.sourcePath);
    out.text(header.fileName);
    out.u64(header.device);
    out.u64(header.inode);
    out.u64(std::uint64_t(header.size));
    out.u64(std::uint64_t(header.modifiedNs));
    out.bytes(header.checksum);
    out.u32(count);
    // The length of all blocks together, so that headerOf reads them as one field.
    out.u32(std::uint32_t(packedSize));

    std::vector<std::uint8_t> &bytes = out.result();
    // A view into `bytes`, which must not grow while it is used; the copy below overwrites the
    // head's eight bytes in place.
    const std::span<const std::uint8_t> before(bytes.data() + StartSize + FrameHead, bytes.size() - StartSize - FrameHead);
    // The CRC goes on from block to block and comes out as it would over the joined payload.
    auto crc = crcOf(before);
    for (const std::vector<std::uint8_t> &block : packed) {
        // zlib takes no bytes at all for a request of the starting value.
        if (!block.empty())
            crc = std::uint32_t(crc32(crc, block.data(), uInt(block.size())));
    }
    Writer head;
    // Counts the blocks too, though they are not in the result: with 100 bytes here and 50 in
    // blocks the length is 150, and the journal reads as cut short until those 50 follow.
    head.u32(std::uint32_t(before.size() + packedSize));
    head.u32(crc);
    std::copy(head.result().begin(), head.result().end(), bytes.begin() + std::ptrdiff_t(StartSize));
    return std::move(bytes);
}

std::vector<std::uint8_t> encodeStep(const Step &step)
{
    Writer payload;
    payload.u8(StepKind);
    payload.u64(std::uint64_t(step.timeMs));
    payload.u8(step.continues ? 1 : 0);
    payload.u32(step.countAfter);
    payload.u32(std::uint32_t(step.rows.size()));
    for (const auto &[row, record] : step.rows) {
        payload.u32(row);
        payload.record(record);
    }
    return framed(std::move(payload.result()));
}

namespace {

// Reads the frames of `bytes` into `header` and hands each step to
// `taken`; the journal's state.
template <typename Taken>
State walk(std::span<const std::uint8_t> bytes, bool keepTable, Header &header, Taken taken)
{
    if (bytes.size() > MaxBytes)
        return State::TooLarge;
    // Asked before the version, so that a foreign file is not taken for a newer journal.
    if (bytes.size() < StartSize || !std::equal(Opening.begin(), Opening.end(), bytes.begin()))
        return State::NotJournal;
    Reader start(bytes.subspan(Opening.size(), 4));
    // Any other version counts as newer, a lower number too.
    if (start.u32() != Version)
        return State::Newer;

    std::size_t at = StartSize;
    bool haveHeader = false;
    State state = State::Complete;
    std::uint32_t count = 0;
    while (at < bytes.size()) {
        const std::size_t left = bytes.size() - at;
        Reader head(bytes.subspan(at, std::min(left, FrameHead)));
        const std::uint32_t size = head.u32();
        const std::uint32_t crc = head.u32();
        // The frame reaches the end of the journal or past it. With 20 bytes left, 12 remain after
        // the head: a size of 12 is a whole last frame, 13 one cut short. A head of under eight
        // bytes fails the reader first, which keeps a wrapped left - FrameHead from being used.
        const bool last = !head.ok() || left - FrameHead <= size;
        if (!head.ok() || left - FrameHead < size) {
            // A frame the crash cut short: what came before stands.
            state = State::CutShort;
            break;
        }
        const std::span<const std::uint8_t> payload = bytes.subspan(at + FrameHead, size);
        at += FrameHead + size;
        // By now `last` means that the frame ends exactly where the journal does.
        if (crcOf(payload) != crc) {
            state = last ? State::CutShort : State::Damaged;
            break;
        }
        if (!haveHeader) {
            std::optional<Header> read = headerOf(payload, keepTable, count);
            if (!read)
                return State::Damaged;
            header = std::move(*read);
            haveHeader = true;
            continue;
        }
        std::optional<Step> step = stepOf(payload);
        if (!step)
            return State::Damaged;
        // A step adds records only at the end, and gives each new one its values.
        const bool fits = step->countAfter <= count
                       || std::count_if(step->rows.begin(), step->rows.end(),
                                        [count](const auto &row) { return row.first >= count; })
                              == std::ptrdiff_t(step->countAfter - count);
        // With 10 records before and 12 after, exactly two of the step's rows must be 10 or above;
        // stepOf has already refused any at 12 or above. A step that shrinks the table or keeps
        // its size passes without the count.
        if (!fits)
            return State::Damaged;
        count = step->countAfter;
        // Steps are handed on before later frames are checked, so callers must drop them when the
        // result is Damaged.
        taken(std::move(*step));
    }
    // An opening with no frame behind it never enters the loop and would otherwise be Complete.
    if (!haveHeader && state != State::Damaged)
        state = State::CutShort;
    return state;
}

} // namespace

Contents read(std::span<const std::uint8_t> bytes)
{
    Contents contents;
    contents.state = walk(bytes, true, contents.header,
                          [&contents](Step &&step) { contents.steps.push_back(std::move(step)); });
    if (contents.state == State::Damaged)
        contents.steps.clear();
    return contents;
}

namespace {

void tally(Summary &summary, const Step &step)
{
    // The first step counts even if it is marked as continuing, as in undoSteps: steps marked
    // false, true, true, false make 2 changes.
    if (!step.continues || summary.changes == 0)
        ++summary.changes;
    summary.lastTimeMs = step.timeMs;
}

} // namespace

Summary summarize(std::span<const std::uint8_t> bytes)
{
    Summary summary;
    // Each step is tallied and let go, so the steps of a long journal are not all in memory at
    // once.
    summary.state = walk(bytes, false, summary.header, [&summary](Step &&step) { tally(summary, step); });
    if (summary.state == State::Damaged) {
        summary.changes = 0;
        summary.lastTimeMs = 0;
    }
    return summary;
}

Summary summaryOf(const Contents &contents)
{
    const Header &header = contents.header;
    Summary summary;
    summary.state = contents.state;
    // All but the table, which would be a copy of it.
    summary.header = Header{header.createdMs, header.sourcePath, header.fileName, header.device, header.inode,
                            header.size,      header.modifiedNs, header.checksum, {}};
    // read() left a damaged journal no steps, so the tally gives the same zeros that summarize()
    // sets.
    for (const Step &step : contents.steps)
        tally(summary, step);
    return summary;
}

std::vector<RelinkRecord> replay(std::vector<RelinkRecord> opened, std::span<const Step> steps)
{
    for (const Step &step : steps) {
        // Resized before the rows are written, since these may lie in the new part. A smaller
        // count drops records from the end.
        opened.resize(step.countAfter);
        for (const auto &[row, record] : step.rows)
            opened[row] = record;
    }
    return opened;
}

} // namespace journal

} // namespace quillmoor
