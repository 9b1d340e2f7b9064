#pragma once

#include <functional>
#include <streambuf>
#include <string>

namespace quillmoor {

// A stream's UTF-8 text handed on as UTF-16, a line at a time and at each
// flush; a character whose bytes come in two writes is held until its last
// byte. Bytes that are no UTF-8 are handed on as U+FFFD.
class Utf16StreamBuffer : public std::streambuf
{
public:
    using Sink = std::function<void(const std::u16string &)>;

    explicit Utf16StreamBuffer(Sink sink);

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char *text, std::streamsize count) override;
    int sync() override;

private:
    // Hands on the pending bytes up to `end`, but for a character cut short.
    void handOn(std::size_t end);

    Sink m_sink;
    std::string m_pending;
};

// A program's standard output and standard error, where they are a Windows
// console, are written to it as UTF-16 (WriteConsoleW), so that names and
// messages show as they are whatever the console's code page; a pipe or a
// file still gets the UTF-8 bytes. Nothing changes elsewhere, where a
// terminal takes UTF-8. Called once, at the start, before anything is
// written to std::cout or std::cerr.
void writeConsolesAsUtf16();

} // namespace quillmoor
