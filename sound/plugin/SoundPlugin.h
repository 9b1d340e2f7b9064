/*
 * Gives the program its sound functions through one Qt plugin object, which passes each call on to
 * the member or function that does the work. Commentary goes through the pipeline, which reports
 * to the listener later; analysing and writing a sound hand their result straight back.
 */
#pragma once

#include "AudioSinkOutput.h"
#include "CommentaryPipeline.h"
#include "EffectPlayer.h"
#include "SoundBackend.h"

#include <QObject>

namespace quillmoor::sound {

// The plugin's one object: the buttons' sounds and commentary playing.
class SoundPlugin final : public QObject, public SoundBackend
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QUILLMOOR_SOUND_BACKEND_IID)
    Q_INTERFACES(quillmoor::SoundBackend)

public:
    void playEffect(const QString &absolutePath) override { m_effects.play(absolutePath); }
    void playCommentary(const QString &folder, int number, CommentaryListener listener) override
    {
        m_commentary.play(folder, number, std::move(listener));
    }
    void stopCommentary() override { m_commentary.stop(); }
    sound::SoundAnalysis analyseSound(const std::filesystem::path &input, const std::filesystem::path &folder,
                                      const sound::AddSoundOptions &options,
                                      std::span<const int> recordNumbers) override
    {
        return sound::analyseSoundFile(input, folder, options, recordNumbers);
    }
    // Takes the result of analyseSound(), so that call comes first.
    sound::AddResult writeSound(const sound::SoundAnalysis &analysis, const std::filesystem::path &folder) override
    {
        return sound::writeSound(analysis, folder);
    }

private:
    EffectPlayer m_effects;
    // Must stay declared before m_commentary, which keeps a reference to it and calls its stop()
    // on destruction: members are destroyed in reverse order, so the output outlives the pipeline.
    AudioSinkOutput m_output;
    CommentaryPipeline m_commentary{m_output};
};

} // namespace quillmoor::sound
