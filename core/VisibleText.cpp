/*
 * Rewrites text so that hidden or malformed content shows up as escapes. visibleText eats its
 * input from the front: ASCII is settled byte by byte, and anything higher goes to sequenceAt,
 * whose result decides between a byte escape, a code point escape and a plain copy.
 */
#include "VisibleText.h"

#include <cstdint>
#include <cstdio>

namespace quillmoor {

namespace {

bool invisible(std::uint32_t c)
{
    return (c >= 0x80 && c <= 0x9F) || c == 0xAD || c == 0x061C || c == 0x180E || (c >= 0x200B && c <= 0x200F)
        || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF
        || (c >= 0xFFF9 && c <= 0xFFFB);
}

// The length of the well-formed UTF-8 sequence at the start of `text` and
// its code point; 0 when it is not one.
std::size_t sequenceAt(std::string_view text, std::uint32_t &code)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    std::uint32_t min = 0;
    // C0 and C1 are left out as leads because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // `min` catches overlong forms that the lead byte lets through: E0 80 80 decodes to 0, below
    // 0x800, and is refused.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

// `format` must take exactly one unsigned value, and its result must fit in 15 characters or it is
// cut short.
void appendEscape(std::string &out, const char *format, unsigned value)
{
    char escape[16];
    std::snprintf(escape, sizeof escape, format, value);
    out += escape;
}

} // namespace

std::string visibleText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text[0]);
        if (byte < 0x80) {
            if (byte == 0)
                out += "\\0";
            else if (byte < 0x20 || byte == 0x7F)
                appendEscape(out, "\\x%02X", byte);
            else
                out += char(byte);
            text.remove_prefix(1);
            continue;
        }
        std::uint32_t code = 0;
        const std::size_t length = sequenceAt(text, code);
        // Only one byte is dropped, so that reading picks up again at the very next one: E2
        // followed by "A" gives \xE2 and then a plain A.
        if (length == 0) {
            appendEscape(out, "\\x%02X", byte);
            text.remove_prefix(1);
        } else {
            if (invisible(code))
                appendEscape(out, "\\u%04X", code);
            else
                out.append(text.substr(0, length));
            text.remove_prefix(length);
        }
    }
    return out;
}

} // namespace quillmoor
