#pragma once

#include "PcmSink.h"

#include <QPointer>

class QAudioSink;

namespace quillmoor::sound {

// Decoded commentary played through the system's default audio output.
class AudioSinkOutput final : public PcmSink
{
public:
    AudioSinkOutput() = default;
    ~AudioSinkOutput() override;
    AudioSinkOutput(const AudioSinkOutput &) = delete;
    AudioSinkOutput &operator=(const AudioSinkOutput &) = delete;

    PcmFormat format() override;
    QString start(std::vector<std::uint8_t> pcm, const PcmFormat &format, std::function<void()> finished) override;
    void stop() override;

private:
    // Holds the sound's buffer as its child.
    QPointer<QAudioSink> m_sink;
};

} // namespace quillmoor::sound
