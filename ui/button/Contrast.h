#pragma once

#include "ButtonColors.h"

namespace quillmoor {

// The least contrast between text and what it is drawn on that keeps small
// text readable to most eyes with weak sight.
constexpr double LegibleContrast = 4.5;

// The colour's relative luminance, 0 for black to 1 for white, by the sRGB
// curve and the eye's weights of red, green and blue.
double RelativeLuminance(RgbColor col);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on
// white.
double ContrastRatio(RgbColor a, RgbColor b);

// `back` when `text` stands out from it by at least LegibleContrast;
// otherwise `back` mixed towards black or white, whichever lets `text` stand
// out more, by the least amount that reaches LegibleContrast (or all the
// way, when no mix does).
RgbColor LegibleBehind(RgbColor back, RgbColor text);

// The same for a face that runs from `back` to `back` shifted by `depth`
// (a gradient): the first colour from which the whole run keeps `text`
// legible.
RgbColor LegibleGradientStart(RgbColor back, int depth, RgbColor text);

} // namespace quillmoor
