#pragma once

#include "SoundCommands.h"

#include <string_view>

namespace quillmoor::cli {

// The sound commands need FFmpeg, and FFmpeg brings over a hundred shared
// libraries whose loading took most of a run of the other commands. Where
// the system loads libraries by name, the sound commands are therefore a
// module of their own, plugins/quillmoor_cli_sound beside the program,
// loaded only when one of them runs.
inline constexpr char SoundModuleFolder[] = "plugins";
inline constexpr char SoundModuleName[] = "quillmoor_cli_sound";
inline constexpr char SoundModuleEntry[] = "quillmoorCliSoundCommand";

// One call of the module: the command to run (`add` set for `sound add`,
// else `checkFolder` for `sound check`), in the language of the program's
// messages, which the module's own copy of the catalogue does not know.
struct SoundModuleCall
{
    std::string_view language;
    const SoundAddOptions *add = nullptr;
    const std::string *checkFolder = nullptr;
    const Output *output = nullptr;
};

// The module's entry point: the command's exit code.
using SoundModuleFunction = int (*)(const SoundModuleCall *call);

} // namespace quillmoor::cli
