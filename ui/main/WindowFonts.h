#pragma once

#include <QFont>

namespace quillmoor {

// The fonts the windows ask for. The families are the ones the layout was
// measured with; where they are not installed, metric-compatible ones stand
// in (see installFontSubstitutes).
namespace WindowFonts {

inline constexpr qreal PointSize = 8.25;

// Registers the stand-ins for the families below; call once before any
// window is built. Returns nothing and cannot fail.
void installFontSubstitutes();

// The windows' default font: MS Sans Serif 8.25.
QFont defaultFont();
// Arial 8.25 bold.
QFont arialBold();
// Arial 8.25 italic, regular weight.
QFont arialItalic();
// Arial 8.25 bold italic.
QFont arialBoldItalic();

} // namespace WindowFonts
} // namespace quillmoor
