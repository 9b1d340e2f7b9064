/*
 * Seven fixed colours and the QPalette made of them, so that a button test can name the colour it
 * expects whatever theme the desktop has.
 */
#pragma once

#include "ButtonColors.h"

#include <QPalette>

namespace quillmoor::test {

// The theme every button test runs under.
constexpr RgbColor HighlightRgb = Rgb(0, 0, 128);
constexpr RgbColor ButtonRgb = Rgb(212, 208, 200);
constexpr RgbColor DarkRgb = Rgb(128, 128, 128);
constexpr RgbColor ButtonTextRgb = Rgb(0, 0, 0);
constexpr RgbColor LightRgb = Rgb(255, 255, 255);
constexpr RgbColor ShadowRgb = Rgb(64, 64, 64);
constexpr RgbColor MidlightRgb = Rgb(223, 223, 223);

inline QPalette TestPalette()
{
    // setColor() without a colour group sets active, inactive and disabled alike, so a disabled
    // button finds the same seven colours here.
    QPalette palette;
    palette.setColor(QPalette::Highlight, ToQColor(HighlightRgb));
    palette.setColor(QPalette::Button, ToQColor(ButtonRgb));
    palette.setColor(QPalette::Dark, ToQColor(DarkRgb));
    palette.setColor(QPalette::ButtonText, ToQColor(ButtonTextRgb));
    palette.setColor(QPalette::Light, ToQColor(LightRgb));
    palette.setColor(QPalette::Shadow, ToQColor(ShadowRgb));
    palette.setColor(QPalette::Midlight, ToQColor(MidlightRgb));
    return palette;
}

} // namespace quillmoor::test
