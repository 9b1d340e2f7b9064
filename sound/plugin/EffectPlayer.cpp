/*
 * Plays a wave file through one QSoundEffect, made on the first play and reused for later ones.
 */
#include "EffectPlayer.h"

#include <QSoundEffect>
#include <QUrl>

namespace quillmoor::sound {

EffectPlayer::~EffectPlayer()
{
    delete m_effect.data();
}

void EffectPlayer::play(const QString &absolutePath)
{
    if (!m_effect)
        m_effect = new QSoundEffect;
    const QUrl url = QUrl::fromLocalFile(absolutePath);
    // The same file again keeps the source already loaded.
    if (m_effect->source() != url)
        m_effect->setSource(url);
    m_effect->play();
}

} // namespace quillmoor::sound
