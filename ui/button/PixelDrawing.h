#pragma once

#include "ButtonColors.h"
#include "EdgeRect.h"

class QImage;
class QPalette;

namespace quillmoor {

// Pixel-exact drawing on a button image, without antialiasing, in logical
// pixels: each one painted is a solid block of the image's device pixels
// (see DevicePixels.h). Whatever falls outside the image is dropped.

// Paints from (x1, y1) up to, but not including, (x2, y2).
void DrawLine(QImage &image, int x1, int y1, int x2, int y2, RgbColor col);

// Fills the rectangle, or frames it one pixel wide: rows top and bottom - 1,
// columns left and right - 1. An empty rectangle paints nothing.
void DrawRect(QImage &image, const EdgeRect &rect, ColorValue value, bool fill,
              const QPalette &palette);

// Inverts every other pixel of the rectangle's outline, so that drawing it
// twice restores the image.
void DrawFocusRect(QImage &image, const EdgeRect &rect);

} // namespace quillmoor
