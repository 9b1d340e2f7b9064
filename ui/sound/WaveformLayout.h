#pragma once

#include <span>
#include <vector>

namespace quillmoor {

// One pixel column of a waveform picture: a vertical line from `top` to
// `bottom`, both inclusive.
struct WaveformBar
{
    int x = 0;
    int top = 0;
    int bottom = 0;
    friend bool operator==(const WaveformBar &, const WaveformBar &) = default;
};

// The bars that draw `peaks` (each 0 to 1, as the analysis gives them) in a
// picture `width` by `height` pixels: the peaks spread over the width, each
// column as loud as the loudest peak it covers, mirrored about the middle
// line, which even silence draws. None for an empty picture or no peaks.
std::vector<WaveformBar> waveformBars(std::span<const float> peaks, int width, int height);

} // namespace quillmoor
