/*
 * Keeps one looked-up ID for each list entry, in list order, so that a record's ID leads back to a
 * row without another name lookup.
 */
#include "TeamRows.h"

#include "TeamLookup.h"

#include <algorithm>

namespace quillmoor {

void TeamRows::append(const std::vector<std::u16string> &names)
{
    m_ids.reserve(m_ids.size() + names.size());
    for (const std::u16string &name : names)
        m_ids.push_back(teamIdFor(name));
}

int TeamRows::rowFor(std::int16_t id, int selectedRow) const
{
    const auto gives = [id](const std::optional<std::int16_t> &entry) { return entry == id; };
    // With IDs 5, 7, 7 and row 2 selected, ID 7 stays on row 2; with row 0 selected the search
    // gives row 1.
    if (selectedRow >= 0 && std::size_t(selectedRow) < m_ids.size() && gives(m_ids[std::size_t(selectedRow)]))
        return selectedRow;
    const auto found = std::find_if(m_ids.begin(), m_ids.end(), gives);
    return found == m_ids.end() ? -1 : int(found - m_ids.begin());
}

} // namespace quillmoor
