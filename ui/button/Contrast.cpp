/*
 * Measures how far two colours stand apart in luminance and, where text would be hard to read,
 * moves the colour behind it towards black or white. LegibleBehind and LegibleGradientStart each
 * hand LeastMix a test, and it walks the mixes in order until one passes. Colours keep red in the
 * lowest byte; no state is held between calls.
 */
#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace quillmoor {

namespace {

constexpr int ChannelMax = 255;
// Mixing steps out of ChannelMax: fine enough for the least mix that helps.
constexpr int MixSteps = ChannelMax;

double Linear(int channel)
{
    const double c = channel / double(ChannelMax);
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int Red(RgbColor col) { return col & ChannelMax; }
int Green(RgbColor col) { return (col >> 8) & ChannelMax; }
int Blue(RgbColor col) { return (col >> 16) & ChannelMax; }

RgbColor Mix(RgbColor from, RgbColor to, int step)
{
    // Adding half of MixSteps makes a rising channel round to nearest: 100 towards 255 at step 51
    // gives 100 + (7905 + 127) / 255 = 131.
    auto channel = [step](int a, int b) { return a + ((b - a) * step + MixSteps / 2) / MixSteps; };
    return Rgb(channel(Red(from), Red(to)), channel(Green(from), Green(to)),
               channel(Blue(from), Blue(to)));
}

// Towards black when the text is the lighter one could be against black,
// else towards white.
RgbColor FartherEnd(RgbColor text)
{
    return ContrastRatio(text, 0) >= ContrastRatio(text, MaxRgb) ? 0 : MaxRgb;
}

// Tries back unmixed, then ever larger steps, so the first fit is the smallest change; the end
// colour is returned untested.
template <class Fits>
RgbColor LeastMix(RgbColor back, RgbColor text, Fits fits)
{
    if (fits(back))
        return back;
    const RgbColor end = FartherEnd(text);
    for (int step = 1; step < MixSteps; ++step) {
        const RgbColor mixed = Mix(back, end, step);
        if (fits(mixed))
            return mixed;
    }
    return end;
}

} // namespace

double RelativeLuminance(RgbColor col)
{
    return 0.2126 * Linear(Red(col)) + 0.7152 * Linear(Green(col)) + 0.0722 * Linear(Blue(col));
}

double ContrastRatio(RgbColor a, RgbColor b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

RgbColor LegibleBehind(RgbColor back, RgbColor text)
{
    return LeastMix(back, text, [text](RgbColor c) { return ContrastRatio(c, text) >= LegibleContrast; });
}

RgbColor LegibleGradientStart(RgbColor back, int depth, RgbColor text)
{
    return LeastMix(back, text, [text, depth](RgbColor c) {
        return ContrastRatio(c, text) >= LegibleContrast
               && ContrastRatio(ShiftColor(c, depth), text) >= LegibleContrast;
    });
}

} // namespace quillmoor
