#include "TeamLookup.h"

#include "TeamTable.h"

#include <algorithm>

namespace quillmoor {

std::optional<std::int16_t> teamIdFor(std::u16string_view name)
{
    // Names that stand twice carry the same ID: the first row will do.
    for (const TeamRow &row : TeamTable) {
        if (row.name == name)
            return row.id;
    }
    return std::nullopt;
}

std::vector<std::u16string_view> teamNamesFor(std::int16_t id)
{
    std::vector<std::u16string_view> names;
    for (const TeamRow &row : TeamTable) {
        if (row.id == id && std::find(names.begin(), names.end(), row.name) == names.end())
            names.push_back(row.name);
    }
    return names;
}

} // namespace quillmoor
