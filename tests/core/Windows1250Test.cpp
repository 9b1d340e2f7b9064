/*
 * Checks the Windows-1250 conversion both ways: chosen bytes against known characters, then each
 * byte through decoding and back, with U+FFFD marking a byte that has no character.
 */
#include "Windows1250.h"

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

TEST(Windows1250, DecodesTheCentralEuropeanLetters)
{
    const struct { unsigned char byte; char16_t ch; } cases[] = {
        {0x41, u'A'}, {0x80, u'\u20AC'}, {0x8A, u'\u0160'}, {0xA5, u'\u0104'}, {0xAA, u'\u015E'},
        {0xB9, u'\u0105'}, {0xC3, u'\u0102'}, {0xC9, u'\u00C9'}, {0xD1, u'\u0143'},
        {0xF3, u'\u00F3'}, {0xFF, u'\u02D9'}, {0x81, u'\uFFFD'}, {0x98, u'\uFFFD'}};
    for (const auto &c : cases)
        EXPECT_EQ(windows1250ToUnicode(c.byte), c.ch) << int(c.byte);
}

TEST(Windows1250, EncodesBackEveryDefinedByteAndRefusesTheRest)
{
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop. Bytes such as 0x81 decode to U+FFFD and are skipped, having no character to encode
    // back.
    for (int byte = 0; byte < 256; ++byte) {
        const char16_t ch = windows1250ToUnicode(static_cast<unsigned char>(byte));
        if (ch == u'\uFFFD')
            continue;
        EXPECT_EQ(encodeWindows1250(std::u16string(1, ch)), std::string(1, char(byte))) << byte;
    }
    EXPECT_FALSE(encodeWindows1250(u"CORU\u00D1A")); // Ñ has no byte here
    EXPECT_FALSE(encodeWindows1250(u"\uFFFD"));
}

} // namespace
} // namespace quillmoor
