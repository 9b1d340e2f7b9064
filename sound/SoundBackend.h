#pragma once

#include <QtPlugin>

#include <functional>

class QString;

namespace quillmoor {

enum class CommentaryStatus {
    Playing,  // decoded and handed to the audio output
    Finished, // played to its end
    Failed,   // with a message for the user
};

// Told, on the thread that asked, how one play went: Playing then perhaps
// Finished, or Failed. A later play or a stop ends the earlier play's news.
using CommentaryListener = std::function<void(CommentaryStatus, const QString &message)>;

// What the sound plugin offers the program. The program loads the plugin
// the first time a sound plays, so that start-up does not pay for the audio
// and decoding libraries.
class SoundBackend
{
public:
    virtual ~SoundBackend() = default;

    // Plays a short wave file without waiting; silent when it cannot.
    virtual void playEffect(const QString &absolutePath) = 0;

    // Plays the commentary sound that `number` names in `folder`, stopping
    // the one that was playing; returns at once.
    virtual void playCommentary(const QString &folder, int number, CommentaryListener listener) = 0;
    virtual void stopCommentary() = 0;
};

} // namespace quillmoor

#define QUILLMOOR_SOUND_BACKEND_IID "org.quillmoor.SoundBackend/1"
Q_DECLARE_INTERFACE(quillmoor::SoundBackend, QUILLMOOR_SOUND_BACKEND_IID)
