#pragma once

#include "SoundModule.h"

namespace quillmoor::cli {

// Runs the sound command of `call`, loading the sound commands' module
// where they are one; its exit code.
int runSoundCommand(const SoundModuleCall &call);

} // namespace quillmoor::cli
