/*
 * Keeps the relink records in memory and guards the changes made to them. recordAt and editValues
 * pull a stray index into range through clampIndex, while setRecord refuses one. Reading and
 * writing go to the codec, and value edits go through editValuesOf, so the other-sounds ID keeps
 * up with the first sound.
 */
#include "RecordTable.h"

#include "NumberText.h"
#include "RelinkCodec.h"

#include <limits>

namespace quillmoor {

std::optional<std::int16_t> typedNewId(std::u16string_view typed)
{
    const auto number = parseNumber(typed);
    if (!number)
        return std::nullopt;
    const auto a = roundToInt16(*number - 1.0);
    // *a is the ID less one, so 32767 is refused: adding one would leave the 16-bit range. Typed 0
    // gives -1 and is refused too.
    if (!a || *a < 0 || *a == std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(*a + 1);
}

std::int32_t RecordTable::clampIndex(std::int32_t index) const
{
    if (m_records.empty())
        return -1;
    if (index < 0)
        return 0;
    return index > Count() - 1 ? Count() - 1 : index;
}

RelinkRecord RecordTable::recordAt(std::int32_t index) const
{
    const std::int32_t i = clampIndex(index);
    return i < 0 ? RelinkRecord{} : m_records[static_cast<std::size_t>(i)];
}

LoadError RecordTable::load(const std::filesystem::path &path)
{
    return readRelinkFile(path, m_records);
}

bool RecordTable::save(const std::filesystem::path &path) const
{
    return writeRelinkFile(path, m_records);
}

bool RecordTable::editValues(std::int32_t index, std::int16_t Pole, std::int16_t FirstValue, std::int16_t TwoValue)
{
    const std::int32_t i = clampIndex(index);
    if (i < 0)
        return false;
    editValuesOf(m_records[static_cast<std::size_t>(i)], Pole, FirstValue, TwoValue);
    return true;
}

std::int16_t RecordTable::appendRecord(std::int16_t id)
{
    if (!canAppend(id))
        return 0;
    m_records.push_back(RelinkRecord{.ID = id});
    return id;
}

bool RecordTable::removeLastRecord()
{
    // appendRecord refuses an empty table, so removing the only record would leave nothing to
    // append to.
    if (m_records.size() <= 1)
        return false;
    m_records.pop_back();
    return true;
}

bool RecordTable::setRecord(std::int32_t index, const RelinkRecord &record)
{
    if (index < 0 || index >= Count())
        return false;
    m_records[static_cast<std::size_t>(index)] = record;
    return true;
}

} // namespace quillmoor
