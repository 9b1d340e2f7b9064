#pragma once

#include "RelinkFormat.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace quillmoor {

// Records of a table as they were, kept by row for the rows changed since:
// as compact as a step that changes every record of a large table allows.
// A row beyond the array's last (as a step of many records keeps them, in
// rising order) goes straight to its end; others wait in a small ordered
// map until it is worth folding them in.
class KeptRecords
{
public:
    // Keeps `record` for `row` unless the row holds one already.
    void keep(std::int32_t row, const RelinkRecord &record);
    // The record kept for `row`, or null.
    const RelinkRecord *find(std::int32_t row) const;
    void erase(std::int32_t row);
    void clear();
    // Room for `more` rows kept in rising order beyond the last, made at
    // once rather than by doubling.
    void reserve(std::size_t more) { m_sorted.reserve(m_sorted.size() + more); }
    bool empty() const { return m_sorted.empty() && m_recent.empty(); }
    std::size_t size() const { return m_sorted.size() + m_recent.size(); }

    // Calls `visit(row, record)` for each kept record, by row.
    template <typename Visit>
    void forEach(Visit visit) const
    {
        auto recent = m_recent.begin();
        for (const Entry &entry : m_sorted) {
            for (; recent != m_recent.end() && recent->first < entry.row; ++recent)
                visit(recent->first, recent->second);
            visit(entry.row, entry.record);
        }
        for (; recent != m_recent.end(); ++recent)
            visit(recent->first, recent->second);
    }

private:
    struct Entry
    {
        std::int32_t row;
        RelinkRecord record;
    };

    std::vector<Entry>::const_iterator lowerBound(std::int32_t row) const;
    void fold();

    std::vector<Entry> m_sorted;
    std::map<std::int32_t, RelinkRecord> m_recent;
};

} // namespace quillmoor
