// The entry point of the sound commands' module (SoundModule.h).
#include "SoundModule.h"

#include "Catalogue.h"

extern "C" __attribute__((visibility("default"))) int quillmoorCliSoundCommand(
    const quillmoor::cli::SoundModuleCall *call)
{
    using namespace quillmoor::cli;
    setMessageLanguage(call->language);
    if (call->add)
        return runSoundAdd(*call->add, *call->output);
    return runSoundCheck(*call->checkFolder, *call->output);
}
