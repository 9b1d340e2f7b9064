#pragma once

#include "SoundAdding.h"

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

    // Adding a sound to a commentary folder, in the two steps of
    // SoundAdding.h: the analysis a preview shows, then the encoding and
    // the write. Blocking; a backend without encoding says Failed.
    virtual sound::SoundAnalysis analyseSound(const std::filesystem::path &input, const std::filesystem::path &folder,
                                              const sound::AddSoundOptions &options, std::span<const int> recordNumbers)
    {
        static_cast<void>(input), static_cast<void>(folder), static_cast<void>(options),
            static_cast<void>(recordNumbers);
        sound::SoundAnalysis failed;
        failed.outcome = sound::AddOutcome::Failed;
        return failed;
    }
    virtual sound::AddResult writeSound(const sound::SoundAnalysis &analysis, const std::filesystem::path &folder)
    {
        static_cast<void>(analysis), static_cast<void>(folder);
        return {sound::AddOutcome::Failed, {}, {}, {}};
    }
};

} // namespace quillmoor

#define QUILLMOOR_SOUND_BACKEND_IID "org.quillmoor.SoundBackend/2"
Q_DECLARE_INTERFACE(quillmoor::SoundBackend, QUILLMOOR_SOUND_BACKEND_IID)
