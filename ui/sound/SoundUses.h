#pragma once

#include "SoundUsage.h"

#include <vector>

namespace quillmoor {

class RecordTable;

// The sound values of every record of `table`: its first sound and its
// second-name sound (the third value is an ID, not a sound).
std::vector<sound::SoundUse> soundUsesOf(const RecordTable &table);

} // namespace quillmoor
