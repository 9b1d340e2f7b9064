#include "SoundPlayer.h"

#include "SoundBackend.h"
#include "SoundPluginLoader.h"

#include <QDir>
#include <QFileInfo>

namespace quillmoor {

namespace {

// The sound plugin plays the file; it is loaded at the first click with a
// sound to play, and without it the buttons are silent.
class PluginSoundPlayer final : public SoundPlayer
{
public:
    void play(const QString &path) override
    {
        const QFileInfo file(QDir::current(), path);
        if (!file.isFile())
            return;
        QString error;
        if (SoundBackend *backend = soundPlugin(error))
            backend->playEffect(file.absoluteFilePath());
    }
};

} // namespace

template <>
SoundPlayer &Seam<SoundPlayer>::real()
{
    static PluginSoundPlayer player;
    return player;
}

void playSoundFile(const QString &path)
{
    SoundSeam::current().play(path);
}

} // namespace quillmoor
