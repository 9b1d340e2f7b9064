// Runs a sound command in its module (SoundModule.h), loaded from the
// plugins folder beside the program as the program's own file is found,
// through any link to it.
#include "SoundModuleRun.h"

#include "Catalogue.h"
#include "CliExit.h"
#include "Messages.h"

#include <filesystem>
#include <string>

#include <dlfcn.h>

namespace quillmoor::cli {

int runSoundCommand(const SoundModuleCall &call)
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path module = program.parent_path() / SoundModuleFolder / QUILLMOOR_CLI_SOUND_MODULE;
    // Never closed: FFmpeg's libraries are kept to the program's end.
    void *handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto entry =
        handle ? reinterpret_cast<SoundModuleFunction>(::dlsym(handle, SoundModuleEntry)) : SoundModuleFunction();
    if (!entry) {
        const char *reason = ::dlerror();
        reportError(call.output->errors, format(translate("quillmoor-cli", "the sound commands cannot be loaded: %1"),
                                                {reason ? reason : module.string()}));
        return ExitFailure;
    }
    return entry(&call);
}

} // namespace quillmoor::cli
