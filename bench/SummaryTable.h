#pragma once

#include "ResultRow.h"

#include <ostream>
#include <string>
#include <vector>

namespace quillmoor::bench {

// The closing table of a benchmark run: each figure, its floor, both values,
// their ratio, the goal and whether it is met, in aligned plain-text columns.
class SummaryTable
{
public:
    void add(const ResultRow &row) { m_rows.push_back(row); }

    // Prints the table and a closing count of goals met.
    void print(std::ostream &out) const;

    // Returns how many rows meet their goal.
    std::size_t metCount() const;

    // "412 us", "12.3 ms", "1.25 s"; "48.0 MiB" for bytes.
    static std::string formatValue(double value, ResultRow::Unit unit);

private:
    std::vector<ResultRow> m_rows;
};

} // namespace quillmoor::bench
