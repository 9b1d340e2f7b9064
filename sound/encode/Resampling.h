#pragma once

#include <span>
#include <vector>

namespace quillmoor::sound {

// Interleaved float samples at one rate and channel count.
struct FloatSound
{
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;

    std::size_t frames() const { return channels > 0 ? samples.size() / std::size_t(channels) : 0; }
    double seconds() const { return sampleRate > 0 ? double(frames()) / sampleRate : 0.0; }
};

// `sound` at `sampleRate` and `channels`, resampled and remixed by
// libswresample; an empty sound when the library refuses.
FloatSound resampled(const FloatSound &sound, int sampleRate, int channels);

} // namespace quillmoor::sound
