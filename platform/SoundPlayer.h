#pragma once

#include "Seam.h"

class QString;

namespace quillmoor {

// Plays wave files without waiting for them.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    // Starts playing; silent when the file is missing, the sound plugin is
    // missing or there is no audio device. A relative path resolves against
    // the current directory.
    virtual void play(const QString &path) = 0;
};

using SoundSeam = Seam<SoundPlayer>;

void playSoundFile(const QString &path);

} // namespace quillmoor
