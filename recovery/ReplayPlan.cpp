#include "ReplayPlan.h"

#include <map>

namespace quillmoor {

namespace journal {

std::vector<Step> undoSteps(std::span<const Step> steps)
{
    std::vector<Step> undo;
    for (const Step &step : steps) {
        if (undo.empty() || !step.continues) {
            undo.push_back(step);
            undo.back().continues = false;
            continue;
        }
        Step &run = undo.back();
        std::map<std::uint32_t, RelinkRecord> rows(run.rows.begin(), run.rows.end());
        std::erase_if(rows, [&step](const auto &row) { return row.first >= step.countAfter; });
        for (const auto &[row, record] : step.rows)
            rows[row] = record;
        run.timeMs = step.timeMs;
        run.countAfter = step.countAfter;
        run.rows.assign(rows.begin(), rows.end());
    }
    return undo;
}

} // namespace journal

} // namespace quillmoor
