#include "SoundPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QPointer>
#include <QUrl>

namespace quillmoor {

namespace {

class EffectSoundPlayer final : public SoundPlayer
{
public:
    void play(const QString &path) override
    {
        const QFileInfo file(QDir::current(), path);
        if (!file.isFile())
            return;
        // One effect kept alive, so that playing does not wait and a new
        // click cuts the previous sound short rather than piling them up.
        // The application owns it, so it goes before the audio backend does.
        if (!m_effect)
            m_effect = new QSoundEffect(QCoreApplication::instance());
        const QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
        if (m_effect->source() != url)
            m_effect->setSource(url);
        m_effect->play();
    }

private:
    QPointer<QSoundEffect> m_effect;
};

} // namespace

template <>
SoundPlayer &Seam<SoundPlayer>::real()
{
    static EffectSoundPlayer player;
    return player;
}

void playSoundFile(const QString &path)
{
    SoundSeam::current().play(path);
}

} // namespace quillmoor
