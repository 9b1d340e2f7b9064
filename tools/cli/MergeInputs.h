#pragma once

#include "Commands.h"
#include "TableFile.h"

#include <optional>
#include <string>
#include <vector>

namespace quillmoor::cli {

// What a merge reads: the base, a relink table in any of its forms, and
// each mod, a table or a CSV patch (told apart by content), a patch being
// the table it makes of the base.
struct MergeInputs
{
    TableFile base;
    std::vector<std::string> modNames; // as messages and the report name them
    std::vector<std::vector<RelinkRecord>> mods;
};

// Reads every input, reporting each one refused on `errors`: what is no
// table and no patch, a table whose records are not a relink table's size,
// and a patch naming a column of no field. Returns nullopt when any was
// refused.
std::optional<MergeInputs> readMergeInputs(const std::string &base, const std::vector<std::string> &mods,
                                           std::ostream &errors);

// The why of a table's header that does not give 48-byte records; none for
// one that does.
std::optional<std::string> recordSizeFault(const RelinkHeader &header);

} // namespace quillmoor::cli
