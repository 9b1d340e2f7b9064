#pragma once

#include <QPointer>

class QSoundEffect;
class QString;

namespace quillmoor::sound {

// The buttons' short wave sounds.
class EffectPlayer
{
public:
    EffectPlayer() = default;
    ~EffectPlayer();
    EffectPlayer(const EffectPlayer &) = delete;
    EffectPlayer &operator=(const EffectPlayer &) = delete;

    // Starts playing; silent when the file cannot be played.
    void play(const QString &absolutePath);

private:
    // One effect kept alive, so that playing does not wait and a new click
    // cuts the previous sound short rather than piling them up.
    QPointer<QSoundEffect> m_effect;
};

} // namespace quillmoor::sound
