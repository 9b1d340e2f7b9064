#include "InputCodes.h"

#include <QString>

#include <gtest/gtest.h>

using namespace quillmoor;

TEST(KeyCodeOf, GivesEachKeyItsVirtualKeyCode)
{
    struct Case
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::int16_t code;
    };
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, 65},
        {Qt::Key_A, Qt::ShiftModifier, 65},
        {Qt::Key_7, Qt::NoModifier, 55},
        {Qt::Key_Space, Qt::NoModifier, 32},
        {Qt::Key_F12, Qt::NoModifier, 123},
        {Qt::Key_Super_L, Qt::NoModifier, 91},
        // The keypad's digits and operators have codes of their own.
        {Qt::Key_0, Qt::KeypadModifier, 96},
        {Qt::Key_9, Qt::KeypadModifier, 105},
        {Qt::Key_Asterisk, Qt::KeypadModifier, 106},
        {Qt::Key_Plus, Qt::KeypadModifier, 107},
        {Qt::Key_Minus, Qt::KeypadModifier, 109},
        {Qt::Key_Period, Qt::KeypadModifier, 110},
        {Qt::Key_Comma, Qt::KeypadModifier, 110},
        {Qt::Key_Slash, Qt::KeypadModifier | Qt::ShiftModifier, 111},
        // Its other keys share the main keyboard's.
        {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Home, Qt::KeypadModifier, 36},
        {Qt::Key_Clear, Qt::KeypadModifier, 12},
        {Qt::Key_Delete, Qt::KeypadModifier, 46},
        // Punctuation, by its key whether shifted or not.
        {Qt::Key_Semicolon, Qt::NoModifier, 186},
        {Qt::Key_Colon, Qt::ShiftModifier, 186},
        {Qt::Key_Plus, Qt::ShiftModifier, 187},
        {Qt::Key_Equal, Qt::NoModifier, 187},
        {Qt::Key_Comma, Qt::NoModifier, 188},
        {Qt::Key_Minus, Qt::NoModifier, 189},
        {Qt::Key_Period, Qt::NoModifier, 190},
        {Qt::Key_Slash, Qt::NoModifier, 191},
        {Qt::Key_QuoteLeft, Qt::NoModifier, 192},
        {Qt::Key_BracketLeft, Qt::NoModifier, 219},
        {Qt::Key_Bar, Qt::ShiftModifier, 220},
        {Qt::Key_BracketRight, Qt::NoModifier, 221},
        {Qt::Key_QuoteDbl, Qt::ShiftModifier, 222},
        {Qt::Key_Exclam, Qt::ShiftModifier, 49},
        {Qt::Key_Asterisk, Qt::ShiftModifier, 56},
        {Qt::Key_ParenRight, Qt::ShiftModifier, 48},
        // Keys with no code.
        {Qt::Key_Adiaeresis, Qt::NoModifier, 0},
        {Qt::Key_unknown, Qt::NoModifier, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(KeyCodeOf(c.key, c.modifiers), c.code)
            << std::hex << "key 0x" << c.key << " modifiers 0x" << c.modifiers.toInt();
}

TEST(CharacterCodeOf, GivesTheWindows1250ByteOrAQuestionMark)
{
    struct Case
    {
        const char16_t *text;
        std::int16_t code;
    };
    const Case cases[] = {
        {u"a", 97},
        {u"\u0001", 1},    // Ctrl+A
        {u"\u0105", 0xB9}, // a with ogonek
        {u"\u0141", 0xA3}, // L with stroke
        {u"\u015B", 0x9C}, // s with acute
        {u"\u20AC", 0x80}, // euro sign
        {u"\u00DF", 0xDF}, // sharp s, the same byte as its code
        {u"\u00F1", '?'},  // n with tilde: not in the code page
        {u"\U0001F600", '?'},
        {u"xy", 'x'},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CharacterCodeOf(QString::fromUtf16(c.text)), c.code) << QString::fromUtf16(c.text).toStdString();
}
