#pragma once

#include <QString>

namespace quillmoor {

class SoundBackend;

// The plugin's file name, without the system's suffix for libraries.
inline constexpr char SoundPluginName[] = "quillmoor_sound";
// Where the installed program keeps it, beside itself.
inline constexpr char SoundPluginFolder[] = "plugins";

// Loads the sound plugin from `folder`; nullptr with `error` set when it is
// missing or is not this program's plugin. The plugin then stays loaded
// until the application object goes, which takes its backend along.
SoundBackend *loadSoundPlugin(const QString &folder, QString &error);

// The plugin beside the program, loaded on the first call; a failure is
// remembered for the rest of the run, so a missing plugin costs one look.
SoundBackend *soundPlugin(QString &error);

} // namespace quillmoor
