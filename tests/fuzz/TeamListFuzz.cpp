// The team list reader on arbitrary bytes. Besides never crashing, every
// item must be one that a list written one item a line could hold: only a
// quoted item may contain a comma or a line end, and a quoted item holds no
// quote. Writing the items out again that way must read back to the same
// items, so no byte of the file is lost or invented between items.

#include "FuzzCheck.h"

#include "TeamListFile.h"
#include "Windows1250.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

using quillmoor::fuzz::require;

bool isDelimiter(char16_t ch)
{
    return ch == u',' || ch == u'\r' || ch == u'\n';
}

bool isBlank(char16_t ch)
{
    return ch == u' ' || ch == u'\t';
}

// An item that only survives a rewrite inside quotes.
bool needsQuotes(std::u16string_view item)
{
    for (char16_t ch : item) {
        if (isDelimiter(ch))
            return true;
    }
    return !item.empty() && (isBlank(item.front()) || isBlank(item.back()));
}

// Some byte for each character, taken from the decoder itself, so that the
// rewrite can hold any character the reader produced (U+FFFD included).
class ByteOf
{
public:
    ByteOf()
    {
        for (int byte = 255; byte >= 0; --byte)
            m_bytes[quillmoor::windows1250ToUnicode(static_cast<unsigned char>(byte))] = static_cast<char>(byte);
    }

    char operator()(char16_t ch) const
    {
        const auto found = m_bytes.find(ch);
        require(found != m_bytes.end(), "every item character comes from a byte of the file");
        return found->second;
    }

private:
    std::unordered_map<char16_t, char> m_bytes;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::vector<std::u16string> items = quillmoor::parseTeamList(bytes);

    std::size_t characters = 0;
    for (const std::u16string &item : items)
        characters += item.size();
    require(characters <= size, "the items hold no more characters than the file has bytes");
    require(items.size() <= size, "every item uses up at least one byte of the file");

    static const ByteOf byteOf;
    std::string rewritten;
    for (const std::u16string &item : items) {
        require(item.empty() || item.front() != u'"', "no item starts with a quote");
        const bool quoted = needsQuotes(item);
        if (quoted) {
            require(item.find(u'"') == std::u16string::npos,
                    "an item holding a comma, a line end or outer blanks holds no quote");
            rewritten.push_back('"');
        }
        for (char16_t ch : item)
            rewritten.push_back(byteOf(ch));
        if (quoted)
            rewritten.push_back('"');
        rewritten += "\r\n";
    }
    require(quillmoor::parseTeamList(rewritten) == items, "the items written out one a line read back the same");
    return 0;
}
