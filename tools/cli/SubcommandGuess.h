#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor::cli {

// The subcommand among `names` nearest to a mistyped `word` (a letter
// wrong, missing, added or two swapped, up to two such slips, or the start
// of only one name); nullopt when none is near.
std::optional<std::string> nearestSubcommand(std::string_view word, const std::vector<std::string> &names);

// The message for the first argument that is not an option, when it names
// no subcommand: `unknown command "shwo"; did you mean "show"?`; nullopt
// when it names one or there is none.
std::optional<std::string> unknownCommand(const std::vector<std::string> &arguments,
                                          const std::vector<std::string> &names);

} // namespace quillmoor::cli
