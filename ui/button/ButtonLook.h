#pragma once

#include "ButtonColors.h"
#include "ButtonPicture.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <cstdint>

namespace quillmoor {

// Button styles.
namespace Style {
constexpr std::int32_t Raised = 0;
constexpr std::int32_t Flat = 1;
constexpr std::int32_t ColourChanging = 2;
constexpr std::int32_t XP = 3;
constexpr std::int32_t Borderless = 4;
} // namespace Style

// Where the picture goes relative to the caption.
namespace PicturePlace {
constexpr std::int32_t Above = 0;
constexpr std::int32_t Left = 1;
constexpr std::int32_t Right = 2;
constexpr std::int32_t Below = 3;
} // namespace PicturePlace

constexpr std::int16_t DefaultBevel = 1;
constexpr std::int16_t DefaultBevelDepth = 8;
constexpr std::int32_t DefaultPictureSide = 32;

// Everything one repaint reads: the visible properties, the input state and
// what the host says, taken at the moment of the repaint.
struct ButtonLook
{
    std::int32_t buttonStyle = Style::ColourChanging;
    ColorValue backColor = SystemColor(SysColor::ButtonFace);
    ColorValue foreColor = SystemColor(SysColor::ButtonText);
    bool transparentBG = false;
    bool xpDefaultColors = true;
    ColorValue xpColorPressed = SystemColor(SysColor::Highlight3D);
    ColorValue xpColorHover = SystemColor(SysColor::Light3D);
    bool xpShowBorderAlways = false;
    bool showFocusRect = true;
    std::int16_t bevel = DefaultBevel;
    std::int16_t bevelDepth = DefaultBevelDepth;
    ColorValue maskColor = 0;

    QString caption;
    PictureRef picture;
    std::int32_t picturePosition = PicturePlace::Left;
    std::int32_t pictureWidth = DefaultPictureSide;
    std::int32_t pictureHeight = DefaultPictureSide;
    // The natural size the picture is drawn from, as stored with the button.
    std::int32_t originalPicSizeW = DefaultPictureSide;
    std::int32_t originalPicSizeH = DefaultPictureSide;

    bool enabled = true;
    bool hasFocus = false;
    bool isPressed = false;
    bool isOver = false;
    bool userMode = true;
    bool isDefault = false;

    // The parent's background picture (null when it has none) and where the
    // button sits on it, for a transparent background.
    QImage parentPicture;
    QPoint positionInParent;
};

} // namespace quillmoor
