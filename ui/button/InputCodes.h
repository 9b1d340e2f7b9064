#pragma once

#include <Qt>

#include <array>
#include <cstdint>

namespace quillmoor {

// The numbers the button's events carry for keys, modifier keys and mouse
// buttons.
namespace ShiftBit {
constexpr std::int16_t Shift = 1;
constexpr std::int16_t Ctrl = 2;
constexpr std::int16_t Alt = 4;
} // namespace ShiftBit

namespace MouseBit {
constexpr std::int16_t Left = 1;
constexpr std::int16_t Right = 2;
constexpr std::int16_t Middle = 4;
} // namespace MouseBit

constexpr std::int16_t SpaceKeyCode = 32;

struct KeyCodeEntry
{
    Qt::Key key = Qt::Key_unknown;
    std::int16_t code = 0;
};

// Keys whose code is not their own character. Letters, digits and the space
// bar carry their upper-case character code.
constexpr std::array<KeyCodeEntry, 40> KeyCodeTable{{
    {Qt::Key_Backspace, 8},   {Qt::Key_Tab, 9},        {Qt::Key_Backtab, 9},
    {Qt::Key_Clear, 12},      {Qt::Key_Return, 13},    {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},      {Qt::Key_Control, 17},   {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},      {Qt::Key_CapsLock, 20},  {Qt::Key_Escape, 27},
    {Qt::Key_PageUp, 33},     {Qt::Key_PageDown, 34},  {Qt::Key_End, 35},
    {Qt::Key_Home, 36},       {Qt::Key_Left, 37},      {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},      {Qt::Key_Down, 40},      {Qt::Key_Print, 44},
    {Qt::Key_Insert, 45},     {Qt::Key_Delete, 46},    {Qt::Key_Help, 47},
    {Qt::Key_F1, 112},        {Qt::Key_F2, 113},       {Qt::Key_F3, 114},
    {Qt::Key_F4, 115},        {Qt::Key_F5, 116},       {Qt::Key_F6, 117},
    {Qt::Key_F7, 118},        {Qt::Key_F8, 119},       {Qt::Key_F9, 120},
    {Qt::Key_F10, 121},       {Qt::Key_F11, 122},      {Qt::Key_F12, 123},
    {Qt::Key_NumLock, 144},   {Qt::Key_ScrollLock, 145}, {Qt::Key_Menu, 93},
    {Qt::Key_Meta, 91},
}};

// The key's code, or 0 for a key the button has no code for.
std::int16_t KeyCodeOf(int key);
std::int16_t ShiftStateOf(Qt::KeyboardModifiers modifiers);
// One button, as a press or a release reports it; 0 for one without a code.
std::int16_t MouseButtonOf(Qt::MouseButton button);
// The buttons held, as a move reports them.
std::int16_t MouseButtonsOf(Qt::MouseButtons buttons);

} // namespace quillmoor
