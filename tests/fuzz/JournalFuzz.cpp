// The journal reader on arbitrary bytes, once as they are and once with
// every frame's check made right, so that the frames' contents are fuzzed
// and not only their checks. A journal found damaged or not a journal keeps
// no steps; one that is read holds steps that fit its table, replays to the
// count its last step gives, and, written again, reads back the same and
// complete.

#include "FuzzCheck.h"

#include "JournalFormat.h"

#include <zlib.h>

#include <cstdint>
#include <span>
#include <vector>

namespace {

using namespace quillmoor;
using quillmoor::fuzz::require;

constexpr std::size_t StartSize = 12; // the opening and the version
constexpr std::size_t FrameHead = 8;  // length, then CRC-32
// Writing a journal again compresses its table: larger ones are only read.
constexpr std::size_t MaxRoundTripRecords = 4096;

std::uint32_t readLE32(const std::uint8_t *bytes)
{
    return std::uint32_t(bytes[0]) | (std::uint32_t(bytes[1]) << 8) | (std::uint32_t(bytes[2]) << 16)
         | (std::uint32_t(bytes[3]) << 24);
}

void writeLE32(std::uint8_t *bytes, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = std::uint8_t(value >> (8 * i));
}

std::vector<std::uint8_t> withFramesChecked(std::span<const std::uint8_t> input)
{
    std::vector<std::uint8_t> bytes(input.begin(), input.end());
    std::size_t at = StartSize;
    while (at + FrameHead <= bytes.size()) {
        const std::size_t size = readLE32(bytes.data() + at);
        if (size > bytes.size() - at - FrameHead)
            break;
        const std::uint8_t *payload = bytes.data() + at + FrameHead;
        writeLE32(bytes.data() + at + 4, std::uint32_t(crc32(0L, payload, uInt(size))));
        at += FrameHead + size;
    }
    return bytes;
}

void check(std::span<const std::uint8_t> bytes)
{
    const journal::Contents contents = journal::read(bytes);
    if (contents.state != journal::State::Complete && contents.state != journal::State::CutShort) {
        require(contents.steps.empty(), "a journal not read keeps no steps");
        return;
    }
    std::size_t count = contents.header.base.size();
    for (const journal::Step &step : contents.steps) {
        require(step.countAfter <= journal::MaxRecords, "a step stays within the largest table");
        for (const auto &row : step.rows)
            require(row.first < step.countAfter, "a step writes rows of the table it leaves");
        count = step.countAfter;
    }
    require(journal::replay(contents.header.base, contents.steps).size() == count,
            "the steps replay to the count the last one gives");

    if (contents.header.base.size() > MaxRoundTripRecords)
        return;
    std::vector<std::uint8_t> written = journal::encodeStart(contents.header);
    for (const journal::Step &step : contents.steps) {
        const std::vector<std::uint8_t> frame = journal::encodeStep(step);
        written.insert(written.end(), frame.begin(), frame.end());
    }
    const journal::Contents again = journal::read(written);
    require(again.state == journal::State::Complete, "a journal written again is complete");
    require(again.header == contents.header && again.steps == contents.steps,
            "a journal written again reads back the same");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::span bytes(data, size);
    check(bytes);
    check(withFramesChecked(bytes));
    return 0;
}
