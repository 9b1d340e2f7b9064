#pragma once

#include "JournalFormat.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quillmoor {

namespace journal {

// `steps` with each typing run folded into one step.
std::vector<Step> undoSteps(std::span<const Step> steps);

} // namespace journal

} // namespace quillmoor
