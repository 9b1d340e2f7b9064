// Runs a sound command where the program links the sound commands itself
// (SoundModule.h): Windows, whose program is linked whole.
#include "SoundModuleRun.h"

extern "C" int quillmoorCliSoundCommand(const quillmoor::cli::SoundModuleCall *call);

namespace quillmoor::cli {

int runSoundCommand(const SoundModuleCall &call)
{
    return quillmoorCliSoundCommand(&call);
}

} // namespace quillmoor::cli
