#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace quillmoor {

// The built-in team table's names by ID, as the table window shows them:
// every name of an ID, in table order, joined as in the CSV's team cell.
// Worked out once; a look-up costs no scan of the table.
namespace TeamNames {

// The names of `id`; empty when no team name gives it.
const QString &textFor(std::int16_t id);

// The place of `id`'s names in a case-insensitive order of every ID's
// names: IDs whose names compare equal share a place, and an ID without
// names has place 0, before all others. A sort by team name compares these
// rather than the texts.
int orderOf(std::int16_t id);

// Calls `visit` for every ID that has a name, with its names' text.
void forEach(const std::function<void(std::int16_t id, const QString &text)> &visit);

} // namespace TeamNames

} // namespace quillmoor
