#pragma once

#include "SoundUsage.h"

#include <vector>

namespace quillmoor {

class Baza;

// The sound values of every record of `table`: its first sound and its
// second-name sound (the third value is an ID, not a sound).
std::vector<sound::SoundUse> soundUsesOf(const Baza &table);

} // namespace quillmoor
