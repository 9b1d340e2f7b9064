/*
 * Turns Qt's keys, typed text, modifiers and mouse buttons into the 16-bit numbers the button's
 * events carry. Keys go through range checks and table lookups, text through the Windows-1250
 * encoder, and modifiers and buttons are gathered bit by bit. The functions keep no state, and
 * input without a code gets a fixed fallback or adds no bit.
 */
#include "InputCodes.h"

#include "Windows1250.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quillmoor {

namespace {

constexpr std::int16_t NoCodeKnown = 0;
constexpr std::int16_t Unencodable = '?';

std::optional<std::int16_t> Lookup(std::span<const KeyCodeEntry> table, int key)
{
    const auto entry = std::find_if(table.begin(), table.end(),
                                    [key](const KeyCodeEntry &e) { return e.key == key; });
    if (entry == table.end())
        return std::nullopt;
    return entry->code;
}

} // namespace

std::int16_t KeyCodeOf(int key, Qt::KeyboardModifiers modifiers)
{
    // Must precede the general checks, which would give keypad 5 the code 53 instead of 96 + 5 =
    // 101. Keypad keys not found here, such as Enter, fall through to them.
    if (modifiers & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return static_cast<std::int16_t>(KeypadZeroCode + (key - Qt::Key_0));
        if (const auto code = Lookup(KeypadCodeTable, key))
            return *code;
    }
    // Qt numbers these keys by their upper-case character codes, so the value passes unchanged.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)
        || key == Qt::Key_Space)
        return static_cast<std::int16_t>(key);
    return Lookup(KeyCodeTable, key).value_or(NoCodeKnown);
}

std::int16_t CharacterCodeOf(const QString &text)
{
    if (text.isEmpty())
        return Unencodable;
    // A character beyond the 16-bit range comes as two units; the first
    // alone, a surrogate, has no byte either.
    const char16_t unit = text.at(0).unicode();
    const std::optional<std::string> byte = encodeWindows1250(std::u16string_view(&unit, 1));
    if (!byte || byte->size() != 1)
        return Unencodable;
    // Going through unsigned char keeps bytes from 128 up positive: 0xE1 gives 225, not -31.
    return static_cast<std::int16_t>(static_cast<unsigned char>(byte->front()));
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
    // The single button converts to a one-flag set, so both functions share one mapping.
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
