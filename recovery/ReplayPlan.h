#pragma once

#include "JournalFormat.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quillmoor {

namespace journal {

// A journal's steps go onto the table they were made on by position. Onto
// any other table they go as what the user did: the fields a step changed,
// on the record of the same ID (the n-th of that ID where IDs repeat), the
// records it added after the table's own, the records it took off the end
// taken off again. A step that cannot go so is left out whole.
struct Misfit
{
    enum class Kind {
        RecordGone, // the record a step changes or takes off is not in the table
        IdTaken,    // a record added has an ID the table has a record of already
        NotLast,    // the record a step takes off is not at the table's end
    };
    Kind kind = Kind::RecordGone;
    std::int16_t id = 0;
    // Which undo step, counted from 0, a typing run being one.
    std::size_t step = 0;

    bool operator==(const Misfit &) const = default;
};

struct ReplayPlan
{
    // The steps that fit, in the table's own rows, one for each undo step.
    std::vector<Step> steps;
    // What does not fit, in the order of the steps.
    std::vector<Misfit> misfits;
};

// The steps a journal made on `base`, planned onto `table`; onto `base`
// itself, `steps` as they are.
ReplayPlan planOnto(std::span<const RelinkRecord> table, std::span<const RelinkRecord> base,
                    std::span<const Step> steps);

// `steps` with each typing run folded into one step.
std::vector<Step> undoSteps(std::span<const Step> steps);

} // namespace journal

} // namespace quillmoor
