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

// Calls `visit` for every ID that has a name, with its names' text.
void forEach(const std::function<void(std::int16_t id, const QString &text)> &visit);

} // namespace TeamNames

} // namespace quillmoor
