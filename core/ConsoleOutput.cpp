#include "ConsoleOutput.h"

#include <algorithm>
#include <iostream>
#include <string_view>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace quillmoor {

namespace {

constexpr char16_t Replacement = u'\uFFFD';

// How many bytes the character led by `lead` has; 0 for no lead byte.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead >> 5) == 0x6)
        return 2;
    if ((lead >> 4) == 0xE)
        return 3;
    if ((lead >> 3) == 0x1E)
        return 4;
    return 0;
}

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

void appendUtf16(std::u16string &out, char32_t code)
{
    if (code < 0x10000) {
        out += char16_t(code);
        return;
    }
    code -= 0x10000;
    out += char16_t(0xD800 + (code >> 10));
    out += char16_t(0xDC00 + (code & 0x3FF));
}

// The UTF-16 of `bytes`; `held` is set to where a character cut short by
// the end starts (bytes.size() when none is).
std::u16string decoded(std::string_view bytes, std::size_t &held)
{
    static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    std::u16string out;
    out.reserve(bytes.size());
    held = bytes.size();
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t length = sequenceLength(static_cast<unsigned char>(bytes[i]));
        if (length == 0) {
            out += Replacement;
            ++i;
            continue;
        }
        const std::size_t present = std::min(length, bytes.size() - i);
        std::size_t good = 1;
        while (good < present && isContinuation(static_cast<unsigned char>(bytes[i + good])))
            ++good;
        if (good == present && present < length) {
            held = i;
            break;
        }
        const auto lead = static_cast<unsigned char>(bytes[i]);
        char32_t code = length == 1 ? char32_t(lead) : char32_t(lead & (0x7F >> length));
        for (std::size_t k = 1; k < good; ++k)
            code = (code << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
        if (good < length || code < Smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            out += Replacement;
            ++i;
            continue;
        }
        appendUtf16(out, code);
        i += length;
    }
    return out;
}

#ifdef _WIN32

void writeToConsole(HANDLE console, const std::u16string &text)
{
    // In pieces, as a console takes only so much at once; a piece never
    // ends between the two halves of a character.
    constexpr std::size_t Piece = 8192;
    std::size_t done = 0;
    while (done < text.size()) {
        std::size_t piece = std::min(Piece, text.size() - done);
        const char16_t last = text[done + piece - 1];
        if (piece > 1 && done + piece < text.size() && last >= 0xD800 && last <= 0xDBFF)
            --piece;
        DWORD written = 0;
        if (!WriteConsoleW(console, reinterpret_cast<const wchar_t *>(text.data() + done), DWORD(piece), &written,
                           nullptr)
            || written == 0)
            return;
        done += written;
    }
}

void writeAsUtf16WhereConsole(std::ostream &stream, DWORD which)
{
    HANDLE handle = GetStdHandle(which);
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr || !GetConsoleMode(handle, &mode))
        return;
    stream.flush();
    // Never destroyed: the standard streams are flushed once more after
    // the program's own objects are gone.
    stream.rdbuf(new Utf16StreamBuffer([handle](const std::u16string &text) { writeToConsole(handle, text); }));
}

#endif

} // namespace

Utf16StreamBuffer::Utf16StreamBuffer(Sink sink) : m_sink(std::move(sink)) {}

Utf16StreamBuffer::int_type Utf16StreamBuffer::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    xsputn(&byte, 1);
    return c;
}

std::streamsize Utf16StreamBuffer::xsputn(const char *text, std::streamsize count)
{
    const std::string_view added(text, std::size_t(count));
    m_pending.append(added);
    if (const std::size_t newline = added.rfind('\n'); newline != std::string_view::npos)
        handOn(m_pending.size() - added.size() + newline + 1);
    return count;
}

int Utf16StreamBuffer::sync()
{
    handOn(m_pending.size());
    return 0;
}

void Utf16StreamBuffer::handOn(std::size_t end)
{
    // A cut character can only be at the very end: `end` is that or just
    // after a line break.
    std::size_t held = end;
    const std::u16string text = decoded(std::string_view(m_pending).substr(0, end), held);
    if (!text.empty())
        m_sink(text);
    m_pending.erase(0, held);
}

void writeConsolesAsUtf16()
{
#ifdef _WIN32
    writeAsUtf16WhereConsole(std::cout, STD_OUTPUT_HANDLE);
    writeAsUtf16WhereConsole(std::cerr, STD_ERROR_HANDLE);
#endif
}

} // namespace quillmoor
