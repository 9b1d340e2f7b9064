#pragma once

#include <QString>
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

// Keys whose code is not their own character, by their Windows virtual-key
// codes. Letters, digits and the space bar carry their upper-case character
// code. Punctuation keys have the codes of their places on a US keyboard,
// shifted or not; a shifted digit key gives its digit's code.
constexpr auto KeyCodeTable = std::to_array<KeyCodeEntry>({
    {Qt::Key_Backspace, 8},    {Qt::Key_Tab, 9},           {Qt::Key_Backtab, 9},
    {Qt::Key_Clear, 12},       {Qt::Key_Return, 13},       {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},       {Qt::Key_Control, 17},      {Qt::Key_Alt, 18},
    {Qt::Key_AltGr, 18},       {Qt::Key_Pause, 19},        {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},      {Qt::Key_PageUp, 33},       {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},         {Qt::Key_Home, 36},         {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},          {Qt::Key_Right, 39},        {Qt::Key_Down, 40},
    {Qt::Key_Select, 41},      {Qt::Key_Execute, 43},      {Qt::Key_Print, 44},
    {Qt::Key_SysReq, 44},      {Qt::Key_Insert, 45},       {Qt::Key_Delete, 46},
    {Qt::Key_Help, 47},        {Qt::Key_Meta, 91},         {Qt::Key_Super_L, 91},
    {Qt::Key_Super_R, 92},     {Qt::Key_Menu, 93},         {Qt::Key_Sleep, 95},
    {Qt::Key_F1, 112},         {Qt::Key_F2, 113},          {Qt::Key_F3, 114},
    {Qt::Key_F4, 115},         {Qt::Key_F5, 116},          {Qt::Key_F6, 117},
    {Qt::Key_F7, 118},         {Qt::Key_F8, 119},          {Qt::Key_F9, 120},
    {Qt::Key_F10, 121},        {Qt::Key_F11, 122},         {Qt::Key_F12, 123},
    {Qt::Key_F13, 124},        {Qt::Key_F14, 125},         {Qt::Key_F15, 126},
    {Qt::Key_F16, 127},        {Qt::Key_F17, 128},         {Qt::Key_F18, 129},
    {Qt::Key_F19, 130},        {Qt::Key_F20, 131},         {Qt::Key_F21, 132},
    {Qt::Key_F22, 133},        {Qt::Key_F23, 134},         {Qt::Key_F24, 135},
    {Qt::Key_NumLock, 144},    {Qt::Key_ScrollLock, 145},
    // Browser, volume, media and launch keys.
    {Qt::Key_Back, 166},       {Qt::Key_Forward, 167},     {Qt::Key_Refresh, 168},
    {Qt::Key_Stop, 169},       {Qt::Key_Search, 170},      {Qt::Key_Favorites, 171},
    {Qt::Key_HomePage, 172},   {Qt::Key_VolumeMute, 173},  {Qt::Key_VolumeDown, 174},
    {Qt::Key_VolumeUp, 175},   {Qt::Key_MediaNext, 176},   {Qt::Key_MediaPrevious, 177},
    {Qt::Key_MediaStop, 178},  {Qt::Key_MediaPlay, 179},   {Qt::Key_MediaTogglePlayPause, 179},
    {Qt::Key_LaunchMail, 180}, {Qt::Key_LaunchMedia, 181}, {Qt::Key_Launch0, 182},
    {Qt::Key_Launch1, 183},
    // Punctuation.
    {Qt::Key_Semicolon, 186},  {Qt::Key_Colon, 186},       {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},       {Qt::Key_Comma, 188},       {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},      {Qt::Key_Underscore, 189},  {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},    {Qt::Key_Slash, 191},       {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},  {Qt::Key_AsciiTilde, 192},  {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},  {Qt::Key_Backslash, 220},   {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},
    // Shifted digit keys.
    {Qt::Key_ParenRight, 48},  {Qt::Key_Exclam, 49},       {Qt::Key_At, 50},
    {Qt::Key_NumberSign, 51},  {Qt::Key_Dollar, 52},       {Qt::Key_Percent, 53},
    {Qt::Key_AsciiCircum, 54}, {Qt::Key_Ampersand, 55},    {Qt::Key_Asterisk, 56},
    {Qt::Key_ParenLeft, 57},
});

// Keys of the numeric keypad (reported with the keypad modifier) whose code
// differs from the main keyboard's; the keypad's other keys (Enter, and the
// arrows and the like with Num Lock off) share the main keyboard's codes.
constexpr std::int16_t KeypadZeroCode = 96;
constexpr auto KeypadCodeTable = std::to_array<KeyCodeEntry>({
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},   {Qt::Key_Comma, 110}, {Qt::Key_Slash, 111},
});

// The key's code, or 0 for a key the button has no code for.
std::int16_t KeyCodeOf(int key, Qt::KeyboardModifiers modifiers);
// The code a typed character is reported with: its Windows-1250 byte, or
// that of "?" when it has none. Only the text's first character counts.
std::int16_t CharacterCodeOf(const QString &text);
std::int16_t ShiftStateOf(Qt::KeyboardModifiers modifiers);
// One button, as a press or a release reports it; 0 for one without a code.
std::int16_t MouseButtonOf(Qt::MouseButton button);
// The buttons held, as a move reports them.
std::int16_t MouseButtonsOf(Qt::MouseButtons buttons);

} // namespace quillmoor
