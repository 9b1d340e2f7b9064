#pragma once

namespace quillmoor::cli {

inline constexpr int ExitSuccess = 0;
// Also `diff`'s answer when the tables differ.
inline constexpr int ExitFailure = 1;
inline constexpr int ExitUsage = 2;
// `merge`: conflicts are left that no rule settles.
inline constexpr int ExitConflicts = 3;

} // namespace quillmoor::cli
