#include "WaveformLayout.h"

#include <algorithm>
#include <cmath>

namespace quillmoor {

std::vector<WaveformBar> waveformBars(std::span<const float> peaks, int width, int height)
{
    std::vector<WaveformBar> bars;
    if (peaks.empty() || width <= 0 || height <= 0)
        return bars;
    const int middle = (height - 1) / 2;
    // Below the middle line there may be a pixel more than above it.
    const int reach = std::min(middle, height - 1 - middle);
    bars.reserve(std::size_t(width));
    const std::size_t count = peaks.size();
    for (int x = 0; x < width; ++x) {
        // The peaks whose share of the width begins in this column, and at
        // least one, so that a narrow sound still fills the picture.
        const std::size_t first = std::min(count - 1, std::size_t(x) * count / std::size_t(width));
        const std::size_t last = std::max(first + 1, (std::size_t(x) + 1) * count / std::size_t(width));
        float loudest = 0.0f;
        for (std::size_t i = first; i < last; ++i)
            loudest = std::max(loudest, std::isfinite(peaks[i]) ? peaks[i] : 0.0f);
        const int half = int(std::lround(double(std::clamp(loudest, 0.0f, 1.0f)) * reach));
        bars.push_back({x, middle - half, middle + half});
    }
    return bars;
}

} // namespace quillmoor
