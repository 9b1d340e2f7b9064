#pragma once

#include "ToolCommand.h"

#include <ostream>
#include <string_view>

namespace quillmoor::zlibtool {

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitFailure = 1;
inline constexpr int ExitUsage = 2;

inline constexpr std::string_view UsageText =
    "usage: zlibtool FILE (compress into FILE.zlib) | zlibtool FILE -d (expand into FILE.unzlib)";

// Carries out one command. The new output appears only when complete, in
// the place of an earlier run's, which a failed run leaves as it was. On failure writes exactly one
// line naming the problem (and, for a failed read or write, the system's
// own reason) to `errors`.
// Returns ExitSuccess, or ExitFailure when anything went wrong.
int runTool(const ToolCommand &command, std::ostream &errors);

// Writes the usage line to `errors`. Returns ExitUsage.
int reportUsage(std::ostream &errors);

} // namespace quillmoor::zlibtool
