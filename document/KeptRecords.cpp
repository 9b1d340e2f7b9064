#include "KeptRecords.h"

#include <algorithm>

namespace quillmoor {

namespace {

// The map is folded into the array once it holds this many, or an eighth of
// the array: each record is moved a few times at most, and a lookup stays a
// search of the array and of a small map.
constexpr std::size_t FoldAtLeast = 4096;

} // namespace

std::vector<KeptRecords::Entry>::const_iterator KeptRecords::lowerBound(std::int32_t row) const
{
    return std::lower_bound(m_sorted.begin(), m_sorted.end(), row,
                            [](const Entry &entry, std::int32_t r) { return entry.row < r; });
}

void KeptRecords::keep(std::int32_t row, const RelinkRecord &record)
{
    if (m_sorted.empty() || m_sorted.back().row < row) {
        if (!m_recent.contains(row))
            m_sorted.push_back({row, record});
        return;
    }
    if (const auto at = lowerBound(row); at != m_sorted.end() && at->row == row)
        return;
    m_recent.try_emplace(row, record);
    if (m_recent.size() >= std::max(FoldAtLeast, m_sorted.size() / 8))
        fold();
}

const RelinkRecord *KeptRecords::find(std::int32_t row) const
{
    if (const auto at = lowerBound(row); at != m_sorted.end() && at->row == row)
        return &at->record;
    const auto recent = m_recent.find(row);
    return recent != m_recent.end() ? &recent->second : nullptr;
}

void KeptRecords::erase(std::int32_t row)
{
    if (m_recent.erase(row) > 0)
        return;
    // Rows leave from the table's end, which is the array's end too.
    if (const auto at = lowerBound(row); at != m_sorted.end() && at->row == row)
        m_sorted.erase(at);
}

void KeptRecords::clear()
{
    m_sorted = {};
    m_recent.clear();
}

void KeptRecords::fold()
{
    std::vector<Entry> merged;
    merged.reserve(m_sorted.size() + m_recent.size());
    forEach([&merged](std::int32_t row, const RelinkRecord &record) { merged.push_back({row, record}); });
    m_sorted = std::move(merged);
    m_recent.clear();
}

} // namespace quillmoor
