#pragma once

#include "PcmSink.h"

#include <functional>
#include <vector>

namespace quillmoor::test {

// Stands where the audio output would: keeps what it was given, and plays
// to the end only when told to.
class FakeSink final : public sound::PcmSink
{
public:
    sound::PcmFormat format() override { return deviceFormat; }

    QString start(std::vector<std::uint8_t> pcm, const sound::PcmFormat &format, std::function<void()> finished) override
    {
        ++starts;
        if (!refusal.isEmpty())
            return refusal;
        played = std::move(pcm);
        playedFormat = format;
        m_finished = std::move(finished);
        return {};
    }

    void stop() override
    {
        ++stops;
        m_finished = nullptr;
    }

    // The sound has played to its end.
    void finish()
    {
        if (auto finished = std::exchange(m_finished, nullptr))
            finished();
    }

    sound::PcmFormat deviceFormat{48000, 2, sound::SampleType::Float};
    QString refusal; // non-empty: start refuses with it
    int starts = 0;
    int stops = 0;
    std::vector<std::uint8_t> played;
    sound::PcmFormat playedFormat;

private:
    std::function<void()> m_finished;
};

} // namespace quillmoor::test
