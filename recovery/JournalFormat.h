#pragma once

#include "RelinkFormat.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace quillmoor {

// The journal of a window's unsaved edits, as it lies on disk: a fixed
// opening, then frames of a length, a CRC-32 and a payload. The first frame
// names the file the edits belong to, as it was when opened; each further
// frame is one step: the table's record count after it and the records it
// wrote. A frame cut short by a crash, or whose check fails at the end of
// the journal, is dropped; a bad frame before the end makes the journal
// damaged, never replayed in part.
namespace journal {

inline constexpr std::uint32_t Version = 1;
// A journal larger than this is not read.
inline constexpr std::size_t MaxBytes = 64u << 20;
// No table holds more records than this.
inline constexpr std::uint32_t MaxRecords = 1u << 24;

struct Header
{
    std::int64_t createdMs = 0;
    std::string sourcePath; // UTF-8
    std::string fileName;   // UTF-8, as the window names it
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    // A digest of the table as opened (or last saved), and that table: what
    // the steps go onto, kept so that they can be restored even when the
    // file is gone.
    std::vector<std::uint8_t> checksum;
    std::vector<RelinkRecord> base;

    bool operator==(const Header &) const = default;
};

struct Step
{
    std::int64_t timeMs = 0;
    // The step goes on the one before (a typing run that merges).
    bool continues = false;
    std::uint32_t countAfter = 0;
    // Table rows and their records after the step.
    std::vector<std::pair<std::uint32_t, RelinkRecord>> rows;

    bool operator==(const Step &) const = default;
};

enum class State {
    Complete,  // every frame read
    CutShort,  // the last frame was cut short and dropped
    Damaged,   // a frame before the end is bad, or the steps do not fit
    Newer,     // written by a version that this one cannot read
    NotJournal,
    TooLarge,
};

struct Contents
{
    State state = State::NotJournal;
    Header header;
    std::vector<Step> steps;
};

// What a start says of a journal before the user chooses: all of it is
// checked as read() does, but neither its table nor its steps are kept.
struct Summary
{
    State state = State::NotJournal;
    Header header; // without its table
    // Steps that do not go on the one before: the user's changes. A
    // journal with none has nothing to restore.
    std::size_t changes = 0;
    std::int64_t lastTimeMs = 0;
};

// The opening and the header frame: what a new journal starts with.
std::vector<std::uint8_t> encodeStart(const Header &header);
// The same but for its last bytes, the header's table: given already
// deflated (a zlib stream of `count` records in the file's layout, in
// blocks) in place of header.base, it is written next, as it is, so that it
// is never copied.
std::vector<std::uint8_t> encodeStartBefore(const Header &header, std::uint32_t count,
                                            std::span<const std::vector<std::uint8_t>> packed);
// One step's frame, to be appended.
std::vector<std::uint8_t> encodeStep(const Step &step);

Contents read(std::span<const std::uint8_t> bytes);
Summary summarize(std::span<const std::uint8_t> bytes);
// What summarize() says of the journal read() gave `contents`.
Summary summaryOf(const Contents &contents);

// The records of `opened` after `steps` (read() found them fitting its
// header's table; onto another table, rows past its end are added).
std::vector<RelinkRecord> replay(std::vector<RelinkRecord> opened, std::span<const Step> steps);

} // namespace journal

} // namespace quillmoor
