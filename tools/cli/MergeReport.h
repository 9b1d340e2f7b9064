#pragma once

#include "RelinkMerge.h"

#include <string>
#include <vector>

namespace quillmoor::cli {

// How a merge is told: the same words in every language, like all of the
// companion's output.

// One line for each conflict, settled or not, naming the record, the
// field, the values of the base and of each mod taking part, and the value
// taken and why, or "unsettled":
//   record 2 (ID 5): first_sound: base 300, a.bin 301, b.bin 302 -> 301 (conflict, --prefer a.bin)
std::string conflictLines(const MergeResult &result, const std::vector<std::string> &modNames);

// "NAME: 3 records changed, 1 added, 0 dropped, 2 conflicts settled".
std::string mergeSummary(const MergeResult &result, const std::string &name);

// The report as CSV (RFC 4180, CR LF): a header row, then one row for each
// cell some mod touches, in the order of the rows, the record's own cell
// first (for a record dropped or added); of an added record, only the
// fields that are given a value other than 0 or conflict. Columns: record (its number in the base, empty for an added one),
// id, field ("record" for the record's own cell), base, one column per mod
// headed by its name, taken (empty for a conflict left) and why.
std::string mergeReportCsv(const MergeResult &result, const std::vector<std::string> &modNames);

} // namespace quillmoor::cli
