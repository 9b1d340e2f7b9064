/*
 * Edits a sound in place and measures it. Levels in decibels are relative to a full scale of 1.0
 * and become factors through one conversion, and the peak behind both trimming and headroom is
 * taken over all channels together. Trimming and fading work in whole frames, one sample for each
 * channel, so that the channels stay aligned.
 */
#include "SoundShaping.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quillmoor::sound {

namespace {

constexpr double PeakCeilingDb = -0.5;

// Amplitude, not power: -40 dB gives 0.01 and -6 dB about 0.5.
double gainOf(double decibels)
{
    return std::pow(10.0, decibels / 20.0);
}

float peakOf(const FloatSound &sound)
{
    float peak = 0.0f;
    for (float sample : sound.samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

} // namespace

void trimSilence(FloatSound &sound)
{
    const std::size_t channels = std::size_t(std::max(sound.channels, 1));
    const float peak = peakOf(sound);
    // A peak of 0.1 gives 0.001, under the fixed -50 dB (about 0.0032), so 0.001 is used; a peak
    // of 1.0 gives 0.01, and the fixed one holds.
    const auto threshold = std::min(float(gainOf(SilenceThresholdDb)), peak * float(gainOf(-SilenceBelowPeakDb)));
    const auto isSound = [&](float sample) { return std::abs(sample) > threshold; };
    const auto first = std::find_if(sound.samples.begin(), sound.samples.end(), isSound);
    // An empty sound leaves here as well, so the `size() - 1` below cannot wrap.
    if (first == sound.samples.end() || peak < float(gainOf(SilentPeakDb))) {
        sound.samples.clear();
        return;
    }
    const auto last = std::find_if(sound.samples.rbegin(), sound.samples.rend(), isSound);
    const std::size_t firstFrame = std::size_t(first - sound.samples.begin()) / channels;
    // The reverse distance counts from the end: with 10 stereo samples and a distance of 3, the
    // index is 6 and the frame 3.
    const std::size_t lastFrame = (sound.samples.size() - 1 - std::size_t(last - sound.samples.rbegin())) / channels;
    const auto before = std::size_t(TrimMarginBefore * sound.sampleRate);
    const auto after = std::size_t(TrimMarginAfter * sound.sampleRate);
    const std::size_t begin = firstFrame > before ? firstFrame - before : 0;
    const std::size_t end = std::min(sound.frames(), lastFrame + 1 + after);
    // The tail goes first, since `begin` and `end` both count from the uncut start.
    sound.samples.erase(sound.samples.begin() + std::ptrdiff_t(end * channels), sound.samples.end());
    sound.samples.erase(sound.samples.begin(), sound.samples.begin() + std::ptrdiff_t(begin * channels));
}

void applyGain(FloatSound &sound, double decibels)
{
    const auto gain = float(gainOf(decibels));
    for (float &sample : sound.samples)
        sample *= gain;
}

double headroomDb(const FloatSound &sound)
{
    const float peak = peakOf(sound);
    if (peak <= 0.0f)
        return std::numeric_limits<double>::infinity();
    return PeakCeilingDb - 20.0 * std::log10(double(peak));
}

void fadeEnds(FloatSound &sound)
{
    const std::size_t channels = std::size_t(std::max(sound.channels, 1));
    const std::size_t frames = sound.frames();
    // At most half the sound, so that the ramps do not overlap. A length of 0 skips the loop and
    // its division.
    const std::size_t length = std::min(frames / 2, std::size_t(FadeSeconds * sound.sampleRate));
    for (std::size_t i = 0; i < length; ++i) {
        const float gain = float(i) / float(length);
        for (std::size_t c = 0; c < channels; ++c) {
            sound.samples[i * channels + c] *= gain;
            sound.samples[(frames - 1 - i) * channels + c] *= gain;
        }
    }
}

std::vector<float> waveformPeaks(const FloatSound &sound, int columns)
{
    const std::size_t frames = sound.frames();
    const std::size_t count = std::min(frames, std::size_t(std::max(columns, 0)));
    std::vector<float> peaks(count, 0.0f);
    const std::size_t channels = std::size_t(std::max(sound.channels, 1));
    for (std::size_t frame = 0; frame < frames && count > 0; ++frame) {
        // Spreads the frames evenly: with 1000 frames in 400 columns, frame 999 falls in column
        // 399. There are never more columns than frames, so none is left without one.
        float &peak = peaks[frame * count / frames];
        for (std::size_t c = 0; c < channels; ++c)
            peak = std::max(peak, std::min(1.0f, std::abs(sound.samples[frame * channels + c])));
    }
    return peaks;
}

} // namespace quillmoor::sound
