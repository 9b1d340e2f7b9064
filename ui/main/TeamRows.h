#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillmoor {

// The team list's entries by the ID the team table gives each name, worked
// out once when the list is filled: which entry names the record on show.
class TeamRows
{
public:
    // Entries appended to the list, in order.
    void append(const std::vector<std::u16string> &names);
    void clear() { m_ids.clear(); }

    // The entry to select for a record of `id`: `selectedRow` when its name
    // gives `id` (the user picked that one of several names of one ID),
    // otherwise the first such entry from the top; -1 when no entry does.
    int rowFor(std::int16_t id, int selectedRow) const;

private:
    std::vector<std::optional<std::int16_t>> m_ids;
};

} // namespace quillmoor
