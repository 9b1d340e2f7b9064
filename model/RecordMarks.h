#pragma once

#include "RelinkFormat.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quillmoor {

// What the table window marks on a record, worked out for the whole table
// at the first question and again after the table changed. Until then it
// holds nothing, so an open table that nobody asks about costs no memory.
class RecordMarks
{
public:
    enum Mark : unsigned {
        DuplicateId = 1,       // another record has the same ID
        UnknownId = 2,         // no team name gives the ID
        SharedFirstSound = 4,  // another team's record uses the first sound
        SharedSecondSound = 8, // ... or the second-name sound
    };

    // The table changed: the next question works the marks out again.
    void invalidate() { m_built = false; }
    // Whether anyone has asked since the table was opened.
    bool inUse() const { return m_inUse; }
    // Forgets everything, as after a new Open.
    void clear();

    unsigned marksOf(std::span<const RelinkRecord> records, std::size_t row);
    // How many records have `id`.
    std::uint32_t recordsWithId(std::span<const RelinkRecord> records, std::int16_t id);
    // An ID other than `ownId` whose record uses `sound` as its first or
    // second-name sound; nullopt when there is none.
    std::optional<std::int16_t> otherIdUsing(std::span<const RelinkRecord> records,
                                             std::int16_t sound, std::int16_t ownId);

private:
    void build(std::span<const RelinkRecord> records);

    bool m_built = false;
    bool m_inUse = false;
    std::vector<std::uint32_t> m_idCounts; // by ID + 32768
    // Every use of a sound: the sound in the upper half, the user's ID in
    // the lower, sorted, so the users of one sound stand together.
    std::vector<std::uint32_t> m_soundUses;
};

} // namespace quillmoor
