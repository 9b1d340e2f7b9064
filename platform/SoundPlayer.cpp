#include "SoundPlayer.h"

#include "SoundBackend.h"
#include "SoundPluginLoader.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#include <mmsystem.h>
#endif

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

#ifdef Q_OS_WIN
// On Windows the system's own call plays the buttons' short sounds, without
// the plugin; a second sound stops the first, and no device means silence.
class SystemSoundPlayer final : public SoundPlayer
{
public:
    void play(const QString &path) override
    {
        const QFileInfo file(QDir::current(), path);
        if (!file.isFile())
            return;
        const QString native = QDir::toNativeSeparators(file.absoluteFilePath());
        PlaySoundW(reinterpret_cast<const wchar_t *>(native.utf16()), nullptr,
                   SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
    }
};
#endif

} // namespace

template <>
SoundPlayer &Seam<SoundPlayer>::real()
{
#ifdef Q_OS_WIN
    static SystemSoundPlayer player;
#else
    static PluginSoundPlayer player;
#endif
    return player;
}

void playSoundFile(const QString &path)
{
    SoundSeam::current().play(path);
}

} // namespace quillmoor
