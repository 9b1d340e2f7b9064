#pragma once

#include "PatchPlan.h"

#include <cstdint>

namespace quillmoor {

// One field of one record as an import or a paste sets it: what an undo
// step keeps of a change that can reach every record of a large table, in
// eight bytes. A table holds far fewer than 2^30 records (the tool expands
// at most 64 MiB).
struct FieldStep
{
    FieldStep(std::int32_t r, PlannedField f, std::int16_t before, std::int16_t after)
        : row(std::uint32_t(r)), field(std::uint32_t(f)), oldValue(before), newValue(after)
    {
    }

    std::int32_t at() const { return std::int32_t(row); }
    PlannedField plannedField() const { return PlannedField(field); }

    std::uint32_t row : 30;
    std::uint32_t field : 2;
    std::int16_t oldValue;
    std::int16_t newValue;
};

static_assert(sizeof(FieldStep) == 8);

} // namespace quillmoor
