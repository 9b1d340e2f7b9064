/*
 * Measures the integrated loudness of interleaved samples. Each channel is filtered and its power
 * gathered into 100 ms steps; the steps are joined into overlapping blocks, and the blocks pass
 * through two gates, the second set from the mean of those that passed the first. Averages are
 * taken over linear power, and decibels serve only for the gates and the result.
 */
#include "LoudnessMeter.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace quillmoor::sound {

namespace {

constexpr double AbsoluteGate = -70.0;
constexpr double RelativeGate = -10.0;

// z1 and z2 carry the filter's memory from one sample to the next, so each channel needs a fresh
// filter and its samples in order. The coefficients are those left after dividing by a0.
struct Biquad
{
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;

    double run(double x)
    {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two stages of the K-weighting, designed for `rate` from the analogue
// prototypes that give BS.1770's published 48 kHz coefficients.
Biquad highShelf(int rate)
{
    const double f0 = 1681.974450955533;
    const double gain = 3.999843853973347;
    const double q = 0.7071752369554196;
    // The tangent makes up for the frequency warping of the bilinear transform, so the corner
    // stays at f0 whatever the rate.
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double vh = std::pow(10.0, gain / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    Biquad filter;
    filter.b0 = (vh + vb * k / q + k * k) / a0;
    filter.b1 = 2.0 * (k * k - vh) / a0;
    filter.b2 = (vh - vb * k / q + k * k) / a0;
    filter.a1 = 2.0 * (k * k - 1.0) / a0;
    filter.a2 = (1.0 - k / q + k * k) / a0;
    return filter;
}

Biquad highPass(int rate)
{
    const double f0 = 38.13547087602444;
    const double q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double a0 = 1.0 + k / q + k * k;
    Biquad filter;
    // These sum to 0, so a constant offset in the samples adds nothing to the loudness once the
    // filter has settled.
    filter.b0 = 1.0;
    filter.b1 = -2.0;
    filter.b2 = 1.0;
    filter.a1 = 2.0 * (k * k - 1.0) / a0;
    filter.a2 = (1.0 - k / q + k * k) / a0;
    return filter;
}

// `meanSquare` must be above 0 for a finite result: 0.01 gives -20.691.
double loudnessOf(double meanSquare)
{
    return -0.691 + 10.0 * std::log10(meanSquare);
}

} // namespace

std::optional<double> integratedLoudness(std::span<const float> samples, int channels, int sampleRate)
{
    if (channels <= 0 || sampleRate <= 0)
        return std::nullopt;
    const std::size_t frames = samples.size() / std::size_t(channels);
    if (frames == 0)
        return std::nullopt;

    // The weighted power of each 100 ms step, summed over the channels.
    const std::size_t step = std::max<std::size_t>(1, std::size_t(sampleRate) / 10);
    // Rounded up to hold a partial last step: at 48 kHz a step is 4800 frames, so 10,000 frames
    // need three.
    std::vector<double> stepPower((frames + step - 1) / step, 0.0);
    for (int channel = 0; channel < channels; ++channel) {
        Biquad shelf = highShelf(sampleRate);
        Biquad pass = highPass(sampleRate);
        for (std::size_t frame = 0; frame < frames; ++frame) {
            const double y = pass.run(shelf.run(samples[frame * std::size_t(channels) + std::size_t(channel)]));
            stepPower[frame / step] += y * y;
        }
    }

    // Blocks of four steps, overlapping by three; one block of all there is
    // for a sound shorter than that.
    std::vector<double> blocks;
    // The second test catches a partial fourth step: 19,000 frames at 48 kHz fill four entries but
    // fall short of 19,200, so they are averaged over their real length.
    if (stepPower.size() < 4 || frames < 4 * step) {
        double sum = 0.0;
        for (double power : stepPower)
            sum += power;
        blocks.push_back(sum / double(frames));
    } else {
        // Only complete steps are used, and a partial one at the end is left out. One second has
        // ten steps and so gives seven blocks.
        for (std::size_t first = 0; first + 4 <= frames / step; ++first)
            blocks.push_back((stepPower[first] + stepPower[first + 1] + stepPower[first + 2] + stepPower[first + 3])
                             / double(4 * step));
    }

    const auto gatedMean = [&](double gate, double &mean) {
        double sum = 0.0;
        std::size_t count = 0;
        for (double power : blocks) {
            if (power > 0.0 && loudnessOf(power) > gate) {
                sum += power;
                ++count;
            }
        }
        mean = count ? sum / double(count) : 0.0;
        return count > 0;
    };
    double mean = 0.0;
    if (!gatedMean(AbsoluteGate, mean))
        return std::nullopt;
    // The gate is worked out from the first mean before the call overwrites it: a first mean of
    // -20 LUFS sets the gate at -30.
    if (!gatedMean(loudnessOf(mean) + RelativeGate, mean))
        return std::nullopt;
    return loudnessOf(mean);
}

} // namespace quillmoor::sound
