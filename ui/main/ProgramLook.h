#pragma once

namespace quillmoor {

// The look the windows were laid out for: the classic style, with frame
// captions on the frame's line, the fonts' stand-ins and the program's icon.
namespace ProgramLook {

// Call once, after the QApplication exists and before any window is built.
// Cannot fail: a missing style leaves Qt's default one.
void apply();

} // namespace ProgramLook
} // namespace quillmoor
