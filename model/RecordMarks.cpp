/*
 * Finds records whose ID or sounds clash with others. The first question builds two indexes over
 * all records, a count per ID and a sorted list of sound uses, and later questions are answered
 * from them. They are not refreshed when records change: clear() must be called then, and the next
 * question builds them again.
 */
#include "RecordMarks.h"

#include "TeamNames.h"

#include <algorithm>

namespace quillmoor {

namespace {

std::size_t idSlot(std::int16_t id)
{
    // Shifts the signed range to 0..65535: -32768 gets slot 0 and 32767 the last. The sum is made
    // in 32 bits, where it cannot overflow.
    return std::size_t(std::int32_t(id) + 32768);
}

std::uint32_t soundUse(std::int16_t sound, std::int16_t id)
{
    // The sound takes the high half, so sorting groups uses by sound: sound 2 used by ID 5 is
    // 0x00020005. Going through uint16_t keeps the sign bits of a negative ID out of the sound's
    // half.
    return (std::uint32_t(std::uint16_t(sound)) << 16) | std::uint16_t(id);
}

std::int16_t userOf(std::uint32_t use)
{
    return std::int16_t(std::uint16_t(use & 0xFFFF));
}

} // namespace

void RecordMarks::clear()
{
    m_built = false;
    m_inUse = false;
    m_idCounts = {};
    m_soundUses = {};
}

void RecordMarks::build(std::span<const RelinkRecord> records)
{
    m_inUse = true;
    m_built = true;
    m_idCounts.assign(65536, 0);
    m_soundUses.clear();
    m_soundUses.reserve(records.size() * 2);
    for (const RelinkRecord &record : records) {
        ++m_idCounts[idSlot(record.ID)];
        // Both sounds go into one list, so a first sound also clashes with another ID's second
        // sound.
        m_soundUses.push_back(soundUse(record.FirstValue, record.ID));
        m_soundUses.push_back(soundUse(record.TwoValue, record.ID));
    }
    std::sort(m_soundUses.begin(), m_soundUses.end());
}

std::uint32_t RecordMarks::recordsWithId(std::span<const RelinkRecord> records, std::int16_t id)
{
    if (!m_built)
        build(records);
    return m_idCounts[idSlot(id)];
}

std::optional<std::int16_t> RecordMarks::otherIdUsing(std::span<const RelinkRecord> records,
                                                      std::int16_t sound, std::int16_t ownId)
{
    if (!m_built)
        build(records);
    const std::uint32_t lowest = soundUse(sound, 0);
    // The range holds every possible ID for the sound: for sound 2, 0x00020000 to 0x0002FFFF.
    const auto first = std::lower_bound(m_soundUses.begin(), m_soundUses.end(), lowest);
    const auto last = std::upper_bound(first, m_soundUses.end(), lowest | 0xFFFF);
    // The uses of one user stand together: a user other than ownId, if
    // any, stands at one end.
    if (first == last)
        return std::nullopt;
    if (userOf(*first) != ownId)
        return userOf(*first);
    // With users 5, 5 and 9 and ownId 5, the first is the own ID and the last gives 9.
    if (userOf(*(last - 1)) != ownId)
        return userOf(*(last - 1));
    return std::nullopt;
}

unsigned RecordMarks::marksOf(std::span<const RelinkRecord> records, std::size_t row)
{
    if (row >= records.size())
        return 0;
    const RelinkRecord &record = records[row];
    unsigned marks = 0;
    // The record counts itself, so a unique ID has a count of 1.
    if (recordsWithId(records, record.ID) > 1)
        marks |= DuplicateId;
    if (TeamNames::textFor(record.ID).isEmpty())
        marks |= UnknownId;
    // Uses are compared by ID: records that share an ID, or one record with the same sound twice,
    // do not mark each other.
    if (otherIdUsing(records, record.FirstValue, record.ID))
        marks |= SharedFirstSound;
    if (otherIdUsing(records, record.TwoValue, record.ID))
        marks |= SharedSecondSound;
    return marks;
}

} // namespace quillmoor
