/*
 * Checks how a sound's peaks become one bar per pixel column, mirrored about the middle row. The
 * cases cover spreading and merging peaks, values out of range, and sizes that leave nothing to
 * draw.
 */
#include "WaveformLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using quillmoor::WaveformBar;
using quillmoor::waveformBars;

namespace {

TEST(WaveformLayout, EachColumnIsAsLoudAsTheLoudestPeakItCovers)
{
    const struct
    {
        const char *what;
        std::vector<float> peaks;
        int width;
        int height;
        // A bar is its column, top row and bottom row, both rows included. At height 11 the middle
        // is row 5 and a full peak reaches 5 rows each way, so 0.4 gives 2 rows: 3 to 7.
        std::vector<WaveformBar> bars;
    } cases[] = {
        {"fewer peaks than columns: each spreads", {0.0f, 1.0f}, 4, 11, {{0, 5, 5}, {1, 5, 5}, {2, 0, 10}, {3, 0, 10}}},
        {"more peaks than columns: the loudest", {0.2f, 1.0f, 0.0f, 0.4f}, 2, 11, {{0, 0, 10}, {1, 3, 7}}},
        {"out of range and not numbers", {2.0f, -1.0f, NAN}, 3, 11, {{0, 0, 10}, {1, 5, 5}, {2, 5, 5}}},
        {"an even height keeps to the pixels both sides have", {1.0f}, 1, 10, {{0, 0, 8}}},
        {"an uneven spread", {0.5f, 1.0f, 0.0f}, 2, 5, {{0, 1, 3}, {1, 0, 4}}},
        {"one pixel high", {1.0f}, 2, 1, {{0, 0, 0}, {1, 0, 0}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(waveformBars(c.peaks, c.width, c.height), c.bars);
    }
}

TEST(WaveformLayout, NothingIsDrawnOfNothingOrInNoRoom)
{
    const std::vector<float> peaks{0.5f};
    EXPECT_TRUE(waveformBars({}, 100, 50).empty());
    EXPECT_TRUE(waveformBars(peaks, 0, 50).empty());
    EXPECT_TRUE(waveformBars(peaks, 100, 0).empty());
    EXPECT_TRUE(waveformBars(peaks, -3, 50).empty());
}

TEST(WaveformLayout, EveryPeakOfAWideSoundIsSeenInANarrowPicture)
{
    // A single loud peak anywhere among many shows in its column.
    for (const std::size_t loud : {std::size_t(0), std::size_t(399), std::size_t(200)}) {
        // 400 peaks in 37 columns is about 10.8 each, so the column edges fall unevenly. Exactly
        // one full bar, rows 0 to 20, means the peak was neither lost nor counted twice.
        std::vector<float> peaks(400, 0.0f);
        peaks[loud] = 1.0f;
        const std::vector<WaveformBar> bars = waveformBars(peaks, 37, 21);
        ASSERT_EQ(bars.size(), 37u);
        int full = 0;
        for (const WaveformBar &bar : bars)
            full += bar.top == 0 && bar.bottom == 20;
        EXPECT_EQ(full, 1) << loud;
    }
}

} // namespace
