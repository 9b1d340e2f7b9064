#pragma once

#include "RelinkFormat.h"

#include <cstddef>
#include <string>

namespace quillmoor::cli {

// How records are named in the program's output: numbered from 1 in table
// order, with their ID.

// "record 5 (ID 21)" for position 4.
std::string recordLabel(std::size_t position, const RelinkRecord &record);

// "Nationals" for 0, "Club" for 1, "Club (7)" for any other stored value.
std::string statusWord(std::int16_t status);

} // namespace quillmoor::cli
