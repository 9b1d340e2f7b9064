#pragma once

// How the button settings fuzzer reads its input, shared with the seed
// writer (which has no Qt). Little-endian throughout.
//
//   width u8, height u8            the button's size before loading
//   then entries until the input ends:
//     key u8                       below KeyCount: StoredKeys[key], followed
//                                  by a u8 whose bits upper-case letters in
//                                  turn; otherwise a Text key follows
//     type u8                      a SettingType, modulo TypeCount
//     value                        by type, see SettingType
//
// Text is a u8 length and that many bytes of UTF-8 (invalid sequences
// allowed). Anything cut short reads as zero bytes.

#include <array>
#include <cstdint>
#include <string_view>

namespace quillmoor::fuzz {

inline constexpr std::array<std::string_view, 29> StoredKeys{
    "BackColor",  "ForeColor",     "ShowFocusRect",   "Caption",         "PicturePosition",
    "ButtonStyle", "Picture",      "PictureWidth",    "PictureHeight",   "PictureSize",
    "OriginalPicSizeW", "OriginalPicSizeH", "Font",   "PictureHover",    "MouseIcon",
    "Enabled",    "MousePointer",  "URL",             "XPColor_Pressed", "XPColor_Hover",
    "XPDefaultColors", "SoundOver", "SoundClick",     "DefCurHand",      "XPShowBorderAlways",
    "MaskColor",  "TransparentBG", "BEVEL",           "BEVELDEPTH",
};

enum class SettingType : std::uint8_t {
    Invalid,   // no value
    Bool,      // u8
    Int32,     // 4 bytes
    UInt32,    // 4 bytes
    Int64,     // 8 bytes
    UInt64,    // 8 bytes
    Double,    // 8 bytes, the bit pattern (NaN and infinities included)
    Text,      // Text
    Bytes,     // Text, kept as bytes
    Font,      // Text family, i32 point size in tenths, i32 pixel size, u8 weight,
               // u8 flags (bit 0 bold, 1 italic, 2 underline, 3 strikeout, 4 use pixel size)
    Picture,   // i16 kind, i32 natural width, i32 natural height (HIMETRIC), then an Image
    Image,     // u8 width, u8 height (each modulo MaxImageSide + 1), u8 ImageFormat
               // (modulo ImageFormatCount), then bytesPerLine bytes for each line;
               // Mono and Indexed8 images get a full grey colour table
    Color,     // 4 bytes: red, green, blue, alpha
    TextList,  // u8 count (modulo MaxListLength + 1), that many Text
    List,      // u8 count (modulo MaxListLength + 1), that many type-and-value pairs
    Count
};

inline constexpr int TypeCount = static_cast<int>(SettingType::Count);

// The pixel formats an Image may have, by index.
enum class ImageFormat : std::uint8_t {
    Invalid, Mono, Indexed8, RGB32, ARGB32, ARGB32Premultiplied, RGB16, Grayscale8, RGBA64, Alpha8,
    Count
};

inline constexpr int ImageFormatCount = static_cast<int>(ImageFormat::Count);

// Bits per pixel of each format; an Invalid image has no lines.
inline constexpr std::array<int, ImageFormatCount> ImageFormatDepth{0, 1, 8, 32, 32, 32, 16, 8, 64, 8};

// Each line of pixels is padded to whole 32-bit words.
constexpr int bytesPerLine(int width, ImageFormat format)
{
    return (width * ImageFormatDepth[static_cast<int>(format)] + 31) / 32 * 4;
}
inline constexpr int MaxImageSide = 64;
inline constexpr int MaxListLength = 4;
inline constexpr int MaxListDepth = 2;
inline constexpr std::uint8_t FontBold = 1, FontItalic = 2, FontUnderline = 4, FontStrikeOut = 8,
                              FontPixelSize = 16;

} // namespace quillmoor::fuzz
