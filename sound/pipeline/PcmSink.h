#pragma once

#include "PcmFormat.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace quillmoor::sound {

// Where decoded commentary goes: the audio output, or a fake in tests.
class PcmSink
{
public:
    virtual ~PcmSink() = default;

    // The format to decode to; invalid when there is no output device.
    virtual PcmFormat format() = 0;

    // Starts playing `pcm`, in `format`, in place of whatever was playing,
    // and returns at once: an empty text, or why it cannot play. Calls
    // `finished` on this thread once the sound has played to its end.
    virtual QString start(std::vector<std::uint8_t> pcm, const PcmFormat &format, std::function<void()> finished) = 0;

    // Silences the sound now; its `finished` never comes.
    virtual void stop() = 0;
};

} // namespace quillmoor::sound
