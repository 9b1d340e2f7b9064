#include "InputCodes.h"

#include <algorithm>

namespace quillmoor {

std::int16_t KeyCodeOf(int key)
{
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)
        || key == Qt::Key_Space)
        return static_cast<std::int16_t>(key);
    const auto entry = std::find_if(KeyCodeTable.begin(), KeyCodeTable.end(),
                                    [key](const KeyCodeEntry &e) { return e.key == key; });
    return entry == KeyCodeTable.end() ? std::int16_t{0} : entry->code;
}

std::int16_t ShiftStateOf(Qt::KeyboardModifiers modifiers)
{
    std::int16_t state = 0;
    if (modifiers & Qt::ShiftModifier)
        state |= ShiftBit::Shift;
    if (modifiers & Qt::ControlModifier)
        state |= ShiftBit::Ctrl;
    if (modifiers & Qt::AltModifier)
        state |= ShiftBit::Alt;
    return state;
}

std::int16_t MouseButtonOf(Qt::MouseButton button)
{
    return MouseButtonsOf(button);
}

std::int16_t MouseButtonsOf(Qt::MouseButtons buttons)
{
    std::int16_t state = 0;
    if (buttons & Qt::LeftButton)
        state |= MouseBit::Left;
    if (buttons & Qt::RightButton)
        state |= MouseBit::Right;
    if (buttons & Qt::MiddleButton)
        state |= MouseBit::Middle;
    return state;
}

} // namespace quillmoor
