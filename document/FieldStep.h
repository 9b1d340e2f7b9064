#pragma once

#include "PatchPlan.h"

#include <cstdint>

namespace quillmoor {

// One field of one record as an import or a paste sets it: what an undo
// step keeps of a change that can reach every record of a large table.
struct FieldStep
{
    std::int32_t row = 0;
    std::int16_t oldValue = 0;
    std::int16_t newValue = 0;
    PlannedField field = PlannedField::Status;

    bool operator==(const FieldStep &) const = default;
};

} // namespace quillmoor
