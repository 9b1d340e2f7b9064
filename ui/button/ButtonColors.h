#pragma once

#include <QColor>
#include <QPalette>

#include <array>
#include <cstdint>

namespace quillmoor {

// A stored colour: 0..0xFFFFFF is red + 256 * green + 65536 * blue; a value
// with bit 31 set names a system colour by its low 24 bits.
using ColorValue = std::int32_t;
// A colour ready for drawing, always in 0..0xFFFFFF.
using RgbColor = std::int32_t;

constexpr std::uint32_t SystemColorFlag = 0x8000'0000u;
constexpr RgbColor MaxRgb = 0xFF'FFFF;

constexpr ColorValue SystemColor(int index)
{
    return static_cast<ColorValue>(SystemColorFlag | static_cast<std::uint32_t>(index));
}

// Whether the value names a system colour, whose RGB comes from the palette.
constexpr bool IsSystemColor(ColorValue value)
{
    return value < 0 || value > MaxRgb;
}

// The system colour indexes the button uses.
namespace SysColor {
constexpr int Highlight = 13;
constexpr int ButtonFace = 15;
constexpr int ButtonShadow = 16;
constexpr int ButtonText = 18;
constexpr int Highlight3D = 20;
constexpr int DarkShadow3D = 21;
constexpr int Light3D = 22;
} // namespace SysColor

struct SystemColorRole
{
    int index = 0;
    QPalette::ColorRole role = QPalette::NoRole;
    QPalette::ColorGroup group = QPalette::Active;
};

// System colours follow the application's palette, and so the desktop theme:
// each index of the system colour query, by the nearest palette role. Index
// 25 names no colour; it and any index not listed give black.
constexpr std::array<SystemColorRole, 30> SystemColorTable{{
    {0, QPalette::Button},                               // scroll bar track
    {1, QPalette::Window},                               // desktop
    {2, QPalette::Highlight},                            // active title bar
    {3, QPalette::Highlight, QPalette::Inactive},        // inactive title bar
    {4, QPalette::Window},                               // menu
    {5, QPalette::Base},                                 // window (text area)
    {6, QPalette::Shadow},                               // window frame
    {7, QPalette::WindowText},                           // menu text
    {8, QPalette::Text},                                 // window text
    {9, QPalette::HighlightedText},                      // title bar text
    {10, QPalette::Button},                              // active border
    {11, QPalette::Button},                              // inactive border
    {12, QPalette::Dark},                                // workspace behind documents
    {SysColor::Highlight, QPalette::Highlight},
    {14, QPalette::HighlightedText},                     // selected text
    {SysColor::ButtonFace, QPalette::Button},
    {SysColor::ButtonShadow, QPalette::Dark},
    {17, QPalette::Text, QPalette::Disabled},            // grey text
    {SysColor::ButtonText, QPalette::ButtonText},
    {19, QPalette::HighlightedText, QPalette::Inactive}, // inactive title bar text
    {SysColor::Highlight3D, QPalette::Light},
    {SysColor::DarkShadow3D, QPalette::Shadow},
    {SysColor::Light3D, QPalette::Midlight},
    {23, QPalette::ToolTipText},                         // tooltip text
    {24, QPalette::ToolTipBase},                         // tooltip background
    {26, QPalette::Link},                                // hot-tracked item
    {27, QPalette::Highlight},                           // active title bar gradient
    {28, QPalette::Highlight, QPalette::Inactive},       // inactive title bar gradient
    {29, QPalette::Highlight},                           // flat menu selection
    {30, QPalette::Window},                              // flat menu bar
}};

// Exact: every channel must already lie in 0..255.
constexpr RgbColor Rgb(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}

// Rounds each channel to the nearest integer (halves to even) and caps it
// to 0..255.
RgbColor RgbCapped(double red, double green, double blue);

struct ColorChannels
{
    double red = 0;
    double green = 0;
    double blue = 0;
};

// Returns an RGB value unchanged; any other value gives the palette colour of
// system colour (value AND 0xFFFFFF), or black for an index the table lacks.
RgbColor TranslateColor(ColorValue value, const QPalette &palette);

// The three channels of an RGB colour.
ColorChannels SplitColor(RgbColor col);

// Moves red and green by d and blue by d scaled by blue / 192, each capped to
// 0..255.
RgbColor ShiftColor(RgbColor col, std::int32_t d);

QColor ToQColor(RgbColor col);
RgbColor FromQColor(const QColor &color);

} // namespace quillmoor
