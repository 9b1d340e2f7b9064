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
    std::int16_t bevel = 1;
    std::int16_t bevelDepth = 8;
    ColorValue maskColor = 0;

    QString caption;
    PictureRef picture;
    std::int32_t picturePosition = PicturePlace::Left;
    std::int32_t pictureWidth = 32;
    std::int32_t pictureHeight = 32;
    // The natural size the picture is drawn from, as stored with the button.
    std::int32_t originalPicSizeW = 32;
    std::int32_t originalPicSizeH = 32;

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
