#pragma once

#include <QIcon>
#include <QPixmap>

namespace quillmoor {

// The program's pictures, built into it (drawn by art/draw_art.cpp).
namespace ProgramArt {

// The windows' icon, with images of 16, 32 and 48 pixels.
QIcon windowIcon();

// The main window's decorative picture, 265 x 184 pixels; a null pixmap if
// the resource is missing.
QPixmap decorativePicture();

} // namespace ProgramArt
} // namespace quillmoor
