#pragma once

#include <array>
#include <string_view>

namespace quillmoor::test {

// A CSV patch for each way core refuses one, so that a test can hold a list
// of reasons to what core says.
inline constexpr std::array<std::string_view, 13> PatchOfEachFault{
    "id\n1\"2\n",                 // a quote inside a cell
    "id\n\"1\n",                  // a quoted cell not closed
    "id\n\"1\"2\n",               // text after the closing quote
    "status\n0\n",                // no id column
    "id,status\n,1\n",            // a row without an id
    "\xFF\xFEi",                  // cut UTF-16
    "\n\n",                       // no header row
    "id,ID\n1,1\n",               // a column twice
    "id,status\n1,x\n",           // a status that is no number or word
    "id,first_sound\n1,99999\n",  // a sound beyond 16 bits
    "id\n1.5\n",                  // an id that is no whole number
    "id\n0\n",                    // an id out of range
    "id\n1,2\n",                  // more cells than the header
};

} // namespace quillmoor::test
