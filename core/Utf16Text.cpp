/*
 * Recognises UTF-16 in raw bytes and converts it to UTF-8. utf16OrderOf settles the byte order,
 * from a mark or from a sample of the leading bytes, and its answer is the `order` that
 * utf8FromUtf16 takes. The conversion then goes unit by unit, joins surrogate pairs and gives up
 * at the first malformed one.
 */
#include "Utf16Text.h"

#include <algorithm>
#include <cstdint>

namespace quillmoor {

namespace {

// How many leading bytes the zero-byte pattern is looked for in.
constexpr std::size_t PatternBytes = 64;

std::uint16_t unitAt(std::string_view bytes, std::size_t i, Utf16Order order)
{
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    return order == Utf16Order::LittleEndian ? std::uint16_t(first | (second << 8))
                                             : std::uint16_t((first << 8) | second);
}

// Surrogates are not tested for here: the caller has joined or refused them already. U+0105, for
// example, takes the two-byte branch and becomes C4 85.
void appendUtf8(std::string &out, std::uint32_t code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

} // namespace

Utf16Order utf16OrderOf(std::string_view bytes)
{
    if (bytes.starts_with("\xFF\xFE"))
        return Utf16Order::LittleEndian;
    if (bytes.starts_with("\xFE\xFF"))
        return Utf16Order::BigEndian;
    // ASCII text in UTF-16: a zero in every unit's high byte, and never a
    // zero pair. UTF-8 text has no zero bytes at all.
    const std::size_t units = std::min(bytes.size(), PatternBytes) / 2;
    if (units < 2)
        return Utf16Order::None;
    bool evenZero = true;
    bool oddZero = true;
    for (std::size_t i = 0; i < units; ++i) {
        const bool even = bytes[2 * i] == 0;
        const bool odd = bytes[2 * i + 1] == 0;
        // Exactly one byte of each sampled pair must be zero. Two zeros are a NUL character, and
        // no zero is a character beyond U+00FF or no UTF-16 at all; either ends the guess.
        if (even == odd)
            return Utf16Order::None;
        evenZero = evenZero && even;
        oddZero = oddZero && odd;
    }
    // "AB" as 41 00 42 00 has its zeros at the odd places, so the low byte comes first.
    if (oddZero)
        return Utf16Order::LittleEndian;
    if (evenZero)
        return Utf16Order::BigEndian;
    return Utf16Order::None;
}

std::optional<std::string> utf8FromUtf16(std::string_view bytes, Utf16Order order)
{
    if (order == Utf16Order::None || bytes.size() % 2 != 0)
        return std::nullopt;
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    if (bytes.size() >= 2 && unitAt(bytes, 0, order) == 0xFEFF)
        i = 2;
    for (; i < bytes.size(); i += 2) {
        std::uint32_t code = unitAt(bytes, i, order);
        if (code >= 0xDC00 && code <= 0xDFFF)
            return std::nullopt;
        if (code >= 0xD800 && code <= 0xDBFF) {
            // A high surrogate as the last unit has no partner to read.
            if (i + 3 >= bytes.size())
                return std::nullopt;
            const std::uint16_t low = unitAt(bytes, i + 2, order);
            if (low < 0xDC00 || low > 0xDFFF)
                return std::nullopt;
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        appendUtf8(out, code);
    }
    return out;
}

} // namespace quillmoor
